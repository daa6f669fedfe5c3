// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// F, F′ and F″ as formulas in the command line's syntax, and the factor
// cancelled to reduce F.

#include <flint/fmpz_poly.h>

#include "study/critical_points.h"
#include "study/function_study.h"
#include "study/reduce.h"
#include "study/roots_of_n_and_d.h"

namespace grafici::study {

// Sets s.function to the reduced N/D, both expanded, the denominator's
// leading coefficient positive ("(x^3 - x)/(x^2 - 4)", "x/2"); s.derivative
// and s.second_derivative to w/D² and v/D³ (NumeratorsOfDerivatives) in
// lowest terms, over the powers of D's irreducible factors that remain,
// those of one power multiplied together ("2*x*(x^2 + 12)/(x^2 - 4)^3");
// s.cancelled to the primitive part of f.divisor, empty when it is a
// constant. Requires: roots found for f, critical points for w and v; N/D
// not a constant.
void WriteFormulas(FunctionStudy& s, const ReducedFunction& f, const RootsOfNAndD& roots,
                   const fmpz_poly_t w, const fmpz_poly_t v, const CriticalPoints& critical);

// For a constant N/D: s.function as its value's fraction ("3", "-1/2") and
// s.cancelled.
void WriteConstantFormula(FunctionStudy& s, const ReducedFunction& f);

}  // namespace grafici::study
