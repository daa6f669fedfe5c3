// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// F's value at 0 and its limits at ±∞ and at its poles.

#include <string>
#include <vector>

#include "study/function_study.h"
#include "study/reduce.h"
#include "study/roots_of_n_and_d.h"
#include "study/sign_chart.h"

namespace grafici::study {

// F(0) as printed, or empty when Den(0) = 0.
StudyNumber ValueAtZero(const ReducedFunction& f);

// Sets low and high to F's limits at −∞ and +∞: the ratio of the leading
// coefficients when deg n = deg d, 0 when deg n < deg d, else the infinity
// of the sign of the leading coefficients' product, times (−1)^(deg n −
// deg d) at −∞.
void LimitsAtInfinity(StudyNumber& low, StudyNumber& high, const ReducedFunction& f);

// F's limits on either side of each pole, ascending: the infinity of F's
// sign there. Requires: roots and signs found for f.
std::vector<FunctionStudy::PoleLimits> LimitsAtPoles(const RootsOfNAndD& roots,
                                                     const SignChart& signs);

}  // namespace grafici::study
