// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_on_demand.h"

#include <new>

#include "modules/load_module.h"

namespace grafici {

FunctionStudy StudyOnDemand(const std::array<Real, 8>& coefficients, Real a, Real b,
                            StudyPositions positions, StudyForms forms) {
  // Loaded once, whichever thread asks first; a failure is tried again on
  // the next call.
  static StudyEntry* const entry = LoadModuleFunction<StudyEntry>(
      "grafici-study", kStudyInterface, kStudyEntrySymbol, "Lo studio non è disponibile");
  FunctionStudy study;
  if (!entry(coefficients, a, b, positions, forms, study)) throw std::bad_alloc();
  return study;
}

ExactColumns ExactColumnsOnDemand(const std::array<Real, 8>& coefficients,
                                  const ExactFrame& frame) {
  static ExactColumnsEntry* const entry = LoadModuleFunction<ExactColumnsEntry>(
      "grafici-study", kStudyInterface, kExactColumnsEntrySymbol, "Lo studio non è disponibile");
  ExactColumns columns;
  if (!entry(coefficients, frame, columns)) throw std::bad_alloc();
  return columns;
}

}  // namespace grafici
