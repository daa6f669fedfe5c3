// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study module (grafici-study): the exact study of F with FLINT and Arb,
// loaded when the user first asks for a study (StudyOnDemand).
#include <new>
#include <type_traits>

#include "modules/module_version.h"
#include "study/function_study.h"
#include "study/study_apart.h"
#include "study/study_on_demand.h"

extern "C" __attribute__((visibility("default"))) const grafici::ModuleVersion GraficiModuleVersion{
    grafici::kProgramVersion, grafici::kStudyInterface};

extern "C" __attribute__((visibility("default"))) bool GraficiStudyFunction(
    const std::array<grafici::Real, 8>& coefficients, grafici::Real a, grafici::Real b,
    grafici::StudyPositions positions, grafici::StudyForms forms, grafici::FunctionStudy& study) {
  try {
    return grafici::StudyApart(coefficients, a, b, positions, forms, study);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

extern "C" __attribute__((visibility("default"))) bool GraficiExactView(
    const std::array<grafici::Real, 8>& coefficients, const grafici::ExactFrame& frame,
    const std::optional<std::array<grafici::Real, 2>>& range, grafici::ExactView& view) {
  try {
    return grafici::ExactViewApart(coefficients, frame, range, view);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The entry points have the types the loader expects.
static_assert(std::is_same_v<decltype(GraficiStudyFunction), grafici::StudyEntry>);
static_assert(std::is_same_v<decltype(GraficiExactView), grafici::ExactViewEntry>);
