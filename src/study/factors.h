// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A polynomial as the study takes it apart: its irreducible factors over
// the integers and their real roots, each root knowing its factor.

#include <flint/fmpz_poly.h>

#include <vector>

#include "study/flint_types.h"
#include "study/real_algebraic.h"

namespace grafici::study {

// An irreducible factor over the integers, primitive with a positive leading
// coefficient, and its multiplicity.
struct Factor {
  FmpzPoly poly;
  slong multiplicity;
};

// Returns the irreducible factors of `poly` (FLINT's factorisation), none
// when its degree is below 1.
std::vector<Factor> FactorsOf(const fmpz_poly_t poly);

// Whether `irreducible` (made as a Factor's poly is) is one of `factors`.
bool Divides(const std::vector<Factor>& factors, const fmpz_poly_t irreducible);

// A real root and the factor it is a root of.
struct Root {
  RealAlgebraic x;
  const Factor* factor;
};

// Whether a's x is below b's, exactly.
bool Before(const Root& a, const Root& b);

// Returns the real roots of the product of `factors`, ascending. Each points
// into `factors`, which must outlive it and not be changed.
std::vector<Root> RootsOf(const std::vector<Factor>& factors);

// Returns the sign just right of each of `roots` (ascending, all the real
// roots) of a polynomial whose leading coefficient has the sign `lead`: a
// root of odd multiplicity flips it.
std::vector<int> SignsRightOf(const std::vector<Root>& roots, int lead);

}  // namespace grafici::study
