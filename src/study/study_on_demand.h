// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/real.h"
#include "study/function_study.h"

namespace grafici {

// StudyInProcess, from the module grafici-study, loaded on the first call
// (ModuleFolders says where it is looked for): the program does not load
// FLINT until the user asks for a study. Throws ModuleError, with an
// Italian message, when the module cannot be had; else as StudyInProcess.
FunctionStudy StudyOnDemand(const std::array<Real, 8>& coefficients, Real a, Real b,
                            StudyPositions positions = StudyPositions::kWithout,
                            StudyForms forms = StudyForms::kWithout);

// The module's one entry point, StudyInProcess into `study`: false when it
// ran out of memory (no exception crosses the C entry point).
using StudyEntry = bool(const std::array<Real, 8>& coefficients, Real a, Real b,
                        StudyPositions positions, StudyForms forms, FunctionStudy& study);
inline constexpr char kStudyEntrySymbol[] = "GraficiStudyFunction";
// The number of StudyEntry's type and FunctionStudy's layout: one more at
// every change of either.
inline constexpr int kStudyInterface = 4;

}  // namespace grafici
