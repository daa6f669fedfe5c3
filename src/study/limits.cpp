// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/limits.h"

#include <flint/fmpq.h>

#include "study/decimal_ten.h"
#include "study/flint_types.h"
#include "study/study_number.h"

namespace grafici::study {
// Reads the constant coefficients of Den, n and d, so F(0) = n(0)/d(0). For n = x + 2 and d = x −
// 4 this gives 2/(−4), which fmpq_set_fmpz_frac reduces to −1/2 with the sign on the numerator.
StudyNumber ValueAtZero(const ReducedFunction& f) {
  Fmpz n0, d0, den0;
  fmpz_poly_get_coeff_fmpz(den0.get(), f.den.get(), 0);
  // When 0 is a root of Den, 0 is outside the domain even where it is only a hole, so both texts
  // stay empty.
  if (fmpz_is_zero(den0.get())) return {};
  fmpz_poly_get_coeff_fmpz(n0.get(), f.n.get(), 0);
  fmpz_poly_get_coeff_fmpz(d0.get(), f.d.get(), 0);  // not 0: d divides den
  Fmpq value;
  fmpq_set_fmpz_frac(value.get(), n0.get(), d0.get());
  return NumberOf(value.get());
}

// Worked case: n = −x³ and d = x give sign −1, so high is −inf. The degree gap is 2, which is
// even, so low is −inf as well.
void LimitsAtInfinity(StudyNumber& low, StudyNumber& high, const ReducedFunction& f) {
  const slong n_degree = fmpz_poly_degree(f.n.get()), d_degree = fmpz_poly_degree(f.d.get());
  if (n_degree <= d_degree) {
    Fmpq value;  // 0 when n has the lower degree (or is 0)
    if (n_degree == d_degree) {
      fmpq_set_fmpz_frac(value.get(), fmpz_poly_lead(f.n.get()), fmpz_poly_lead(f.d.get()));
    }
    low = high = NumberOf(value.get());
    return;
  }
  const int sign = fmpz_sgn(fmpz_poly_lead(f.n.get())) * fmpz_sgn(fmpz_poly_lead(f.d.get()));
  high = Infinity(sign);
  // An odd degree gap flips the sign at −∞, because x^(deg n − deg d) changes sign there.
  low = Infinity((n_degree - d_degree) % 2 == 0 ? sign : -sign);
}

std::vector<FunctionStudy::PoleLimits> LimitsAtPoles(const RootsOfNAndD& roots,
                                                     const SignChart& signs) {
  std::vector<FunctionStudy::PoleLimits> limits;
  // One entry per root of d, in roots.d_roots's order. Each side takes the infinity of F's sign
  // just left (−1) or right (1) of the pole.
  for (const Root& r : roots.d_roots) {
    limits.push_back(
        {NumberOf(r.x), Infinity(signs.SignBeside(r.x, -1)), Infinity(signs.SignBeside(r.x, 1))});
  }
  return limits;
}

}  // namespace grafici::study
