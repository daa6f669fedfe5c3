// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/reduce.h"

#include <flint/fmpq_poly.h>

#include <cstddef>

#include "study/exact_real.h"

namespace grafici::study {

bool Reduce(ReducedFunction& out, const std::array<Real, 8>& coefficients) {
  FmpqPoly n, d;
  Fmpq q;
  // Coefficient i goes to degree 3 − i, so entries 0–3 give Num from x³ down and entries 4–7 give
  // Den, each value taken exactly.
  for (int i = 0; i < 4; ++i) {
    ExactRational(q.get(), coefficients[static_cast<std::size_t>(i)]);
    fmpq_poly_set_coeff_fmpq(n.get(), 3 - i, q.get());
    ExactRational(q.get(), coefficients[static_cast<std::size_t>(4 + i)]);
    fmpq_poly_set_coeff_fmpq(d.get(), 3 - i, q.get());
  }
  // n = nn/dn, d = nd/dd, so F = (nn·dd)/(nd·dn).
  fmpq_poly_get_numerator(out.num.get(), n.get());
  fmpq_poly_get_numerator(out.den.get(), d.get());
  // Each numerator is multiplied by the other's denominator, so both gain the same positive
  // factor; e.g. n = x/2 and d = 1/3 give num = 3x and den = 2.
  fmpz_poly_scalar_mul_fmpz(out.num.get(), out.num.get(), fmpq_poly_denref(d.get()));
  fmpz_poly_scalar_mul_fmpz(out.den.get(), out.den.get(), fmpq_poly_denref(n.get()));
  // When Den ≡ 0, divisor, n and d are left untouched.
  if (fmpz_poly_is_zero(out.den.get())) return false;
  fmpz_poly_gcd(out.divisor.get(), out.num.get(), out.den.get());
  fmpz_poly_div(out.n.get(), out.num.get(), out.divisor.get());
  fmpz_poly_div(out.d.get(), out.den.get(), out.divisor.get());
  return true;
}

void ExactInterval(fmpq_t low, fmpq_t high, Real a, Real b) {
  ExactRational(low, a);
  ExactRational(high, b);
  // Swapping makes low ≤ high whichever of a and b is larger.
  if (fmpq_cmp(low, high) > 0) fmpq_swap(low, high);
}

}  // namespace grafici::study
