// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The study's first step: F = Num/Den as integer polynomials, reduced.

#include <flint/fmpq.h>
#include <flint/fmpz_poly.h>

#include <array>

#include "core/real.h"
#include "study/flint_types.h"

namespace grafici::study {

// Num and Den times the same positive constant, as integer polynomials;
// `divisor` their greatest common divisor (FLINT's: primitive, positive
// leading coefficient), and the reduced F = n/d with n = num/divisor,
// d = den/divisor.
struct ReducedFunction {
  FmpzPoly num, den, divisor, n, d;
};

// Sets out.num and out.den from the exact values of a', b', c', d', a'',
// b'', c'', d'' and returns true, with out.divisor, out.n and out.d set;
// returns false, and sets nothing else, when Den ≡ 0.
bool Reduce(ReducedFunction& out, const std::array<Real, 8>& coefficients);

// Sets low and high to the exact values of min(a, b) and max(a, b).
void ExactInterval(fmpq_t low, fmpq_t high, Real a, Real b);

}  // namespace grafici::study
