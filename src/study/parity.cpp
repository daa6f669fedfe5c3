// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/parity.h"

#include <flint/fmpz_poly.h>

#include <vector>

#include "study/flint_types.h"

namespace grafici::study {
namespace {

// out = p(−x).
void Reflect(fmpz_poly_t out, const fmpz_poly_t p) {
  fmpz_poly_set(out, p);
  Fmpz c;
  for (slong i = 1; i < fmpz_poly_length(out); i += 2) {
    fmpz_poly_get_coeff_fmpz(c.get(), out, i);
    fmpz_neg(c.get(), c.get());
    fmpz_poly_set_coeff_fmpz(out, i, c.get());
  }
}

// Distinct irreducible factors have no root in common, so the real roots
// are symmetric exactly when the factors that have real roots are, each
// reflected (and made primitive with a positive leading coefficient) being
// one of them.
bool DomainIsSymmetric(const RootsOfNAndD& roots) {
  std::vector<const Factor*> with_roots;
  for (const auto* list : {&roots.d_roots, &roots.holes}) {
    for (const Root& r : *list) with_roots.push_back(r.factor);
  }
  FmpzPoly reflected;
  for (const Factor* factor : with_roots) {
    Reflect(reflected.get(), factor->poly.get());
    if (fmpz_sgn(fmpz_poly_lead(reflected.get())) < 0) {
      fmpz_poly_neg(reflected.get(), reflected.get());
    }
    bool found = false;
    for (const Factor* other : with_roots) {
      found = found || fmpz_poly_equal(reflected.get(), other->poly.get());
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

FunctionStudy::Parity ParityOf(const ReducedFunction& f, const RootsOfNAndD& roots) {
  using Parity = FunctionStudy::Parity;
  if (!DomainIsSymmetric(roots)) return Parity::kNone;
  FmpzPoly n_reflected, d_reflected, left, right;
  Reflect(n_reflected.get(), f.n.get());
  Reflect(d_reflected.get(), f.d.get());
  fmpz_poly_mul(left.get(), n_reflected.get(), f.d.get());
  fmpz_poly_mul(right.get(), f.n.get(), d_reflected.get());
  if (fmpz_poly_equal(left.get(), right.get())) return Parity::kEven;
  fmpz_poly_neg(right.get(), right.get());
  return fmpz_poly_equal(left.get(), right.get()) ? Parity::kOdd : Parity::kNone;
}

}  // namespace grafici::study
