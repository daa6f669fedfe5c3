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

ExactView ExactViewOnDemand(const std::array<Real, 8>& coefficients, const ExactFrame& frame,
                            const std::optional<std::array<Real, 2>>& range) {
  static ExactViewEntry* const entry = LoadModuleFunction<ExactViewEntry>(
      "grafici-study", kStudyInterface, kExactViewEntrySymbol, "Lo studio non è disponibile");
  ExactView view;
  if (!entry(coefficients, frame, range, view)) throw std::bad_alloc();
  return view;
}

}  // namespace grafici
