// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "core/real.h"
#include "study/exact_columns.h"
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
// The number of the entries' types and of FunctionStudy's and ExactView's
// layouts: one more at every change of any.
inline constexpr int kStudyInterface = 5;

// ExactViewInProcess from the same module, run apart as the study is.
// Throws ModuleError when the module cannot be had, std::bad_alloc when
// memory ran out.
ExactView ExactViewOnDemand(const std::array<Real, 8>& coefficients, const ExactFrame& frame,
                            const std::optional<std::array<Real, 2>>& range);

// The module's entry point for it: false when memory ran out.
using ExactViewEntry = bool(const std::array<Real, 8>& coefficients, const ExactFrame& frame,
                            const std::optional<std::array<Real, 2>>& range, ExactView& view);
inline constexpr char kExactViewEntrySymbol[] = "GraficiExactView";

}  // namespace grafici
