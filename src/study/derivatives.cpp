// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/derivatives.h"

#include "study/flint_types.h"

namespace grafici::study {
namespace {

// Sets out to x·y − z·w.
void CrossDifference(fmpz_poly_t out, const fmpz_poly_t x, const fmpz_poly_t y, const fmpz_poly_t z,
                     const fmpz_poly_t w) {
  // Both products go into temporaries before the subtraction, so out may be the same polynomial as
  // x, y, z or w.
  FmpzPoly left, right;
  fmpz_poly_mul(left.get(), x, y);
  fmpz_poly_mul(right.get(), z, w);
  fmpz_poly_sub(out, left.get(), right.get());
}

}  // namespace

void NumeratorsOfDerivatives(fmpz_poly_t w, fmpz_poly_t v, const ReducedFunction& f) {
  FmpzPoly n_prime, d_prime, w_prime, twice_d_prime;
  fmpz_poly_derivative(n_prime.get(), f.n.get());
  fmpz_poly_derivative(d_prime.get(), f.d.get());
  // w has to be set here before it is read below. For example, N = x and D = x² + 1 give w = 1·(x²
  // + 1) − x·2x = 1 − x².
  CrossDifference(w, n_prime.get(), f.d.get(), f.n.get(), d_prime.get());
  fmpz_poly_derivative(w_prime.get(), w);
  // Differentiating w/D² gives (W′D² − 2WDD′)/D⁴, and cancelling one D leaves W′D − 2WD′ over D³,
  // hence the doubled D′.
  fmpz_poly_scalar_mul_si(twice_d_prime.get(), d_prime.get(), 2);
  CrossDifference(v, w_prime.get(), f.d.get(), w, twice_d_prime.get());
}

}  // namespace grafici::study
