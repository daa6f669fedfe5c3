// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The study's fifth step: F's true inf and sup on [low, high].

#include <flint/fmpq.h>

#include <string>

#include "study/critical_points.h"
#include "study/function_study.h"
#include "study/reduce.h"
#include "study/roots_of_n_and_d.h"
#include "study/sign_chart.h"

namespace grafici::study {

// Sets inf and sup to those of F over the points of [low, high] where Den ≠
// 0: the value and every x where it is reached, ascending, none when it is
// only a limit at a hole, ±inf when F runs off to it at a pole in
// [low, high]; inf +inf and sup -inf when no point of the domain is there.
// Requires: low <= high; f not constant; roots, signs and critical points
// found for f.
void BoundsOn(FunctionStudy::Bound& inf, FunctionStudy::Bound& sup, const fmpq_t low,
              const fmpq_t high, const ReducedFunction& f, const RootsOfNAndD& roots,
              const SignChart& signs, const CriticalPoints& critical);

// The same for a constant F of value `constant` (as printed), reached at
// every point of the domain: one of them is given. Requires: low <= high; roots found for f.
void ConstantBoundsOn(FunctionStudy::Bound& inf, FunctionStudy::Bound& sup, const fmpq_t low,
                      const fmpq_t high, const StudyNumber& constant, const ReducedFunction& f,
                      const RootsOfNAndD& roots);

}  // namespace grafici::study
