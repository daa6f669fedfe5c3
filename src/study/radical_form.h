// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "study/real_algebraic.h"

namespace grafici::study {

// The longest exact form kept, in characters.
inline constexpr std::size_t kLongestForm = 60;

// x's exact form in the command line's syntax (integers, /, sqrt(E),
// cbrt(E) for the real cube root, + - * and parentheses, no spaces), found
// from its irreducible polynomial P:
//  - a rational: p/q ("-1/3");
//  - P of degree 2: the quadratic formula, the square root freed of its
//    square factors ("1+sqrt(2)", "-sqrt(3)/3");
//  - P of degree 3 with one real root: Cardano's formula with real cube
//    roots ("-cbrt(4)/2");
//  - P of degree 4 that is a quadratic in (x − s)²: the square root of a
//    root of that quadratic, denested when the quadratic's roots have a
//    rational square product ("(sqrt(15)-sqrt(7))/2", not
//    "sqrt((11-sqrt(105))/2)").
// Of the forms that give P's real roots, x's is the one Arb's balls find
// alone beside x's own. Empty when x has none of these forms, when its form
// is longer than kLongestForm, or when P's coefficients have more than a
// few hundred bits (such forms would be far longer; they are not sought).
std::string RadicalForm(const RealAlgebraic& x);

}  // namespace grafici::study
