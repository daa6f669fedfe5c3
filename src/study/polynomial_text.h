// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Integer polynomials in x as the command line writes them, so that common
// algebra systems read them back: integers, x, + - * ^, `*` always written,
// spaces around binary + and - only ("x^3 - x", "-2*x^2 + 12", "x").

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <string>

namespace grafici::study {

// The integer in decimal digits ("-12").
std::string IntegerText(const fmpz_t n);

// The terms of p from the highest power down, none with a zero coefficient,
// no coefficient 1 before x; "0" for the zero polynomial.
std::string PolynomialText(const fmpz_poly_t p);

// How many nonzero terms p has: with more than one, p needs parentheses
// inside a product.
slong TermCount(const fmpz_poly_t p);

}  // namespace grafici::study
