// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where F grows and falls, and where it is convex and concave.

#include <flint/fmpz_poly.h>

#include "study/critical_points.h"
#include "study/function_study.h"
#include "study/reduce.h"
#include "study/roots_of_n_and_d.h"

namespace grafici::study {

// Sets s.increasing and s.decreasing to the maximal open intervals of the
// domain where F′ > 0 or F′ < 0 but at isolated points: the domain cut at
// the extrema (where F′ changes sign), poles and holes, each part taking
// F′'s sign (a stationary point where it keeps its sign cuts nothing: x³
// is increasing on the whole line). Likewise s.convex and s.concave with
// F″, cut at the inflections, poles and holes; none when F″ ≡ 0 (a linear
// F). w and v: the numerators of F′ and F″ (NumeratorsOfDerivatives).
// Requires: roots and critical points found for f, w and v.
void AddMonotonicityAndConcavity(FunctionStudy& s, const ReducedFunction& f,
                                 const RootsOfNAndD& roots, const fmpz_poly_t w,
                                 const fmpz_poly_t v, const CriticalPoints& critical);

}  // namespace grafici::study
