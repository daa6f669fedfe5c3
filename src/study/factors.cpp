// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/factors.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace grafici::study {

// Splits an integer polynomial into irreducible factors with positive leading coefficients, then
// merges the real roots of every factor into one ascending list. Each root points back at its
// factor, and SignsRightOf walks that list from the right to give the sign just right of each
// root.
std::vector<Factor> FactorsOf(const fmpz_poly_t poly) {
  std::vector<Factor> factors;
  if (fmpz_poly_degree(poly) < 1) return factors;
  FmpzPolyFactor found;
  fmpz_poly_factor(found.get(), poly);
  for (slong i = 0; i < found.get()->num; ++i) {
    Factor f{FmpzPoly(), found.get()->exp[i]};
    fmpz_poly_set(f.poly.get(), found.get()->p + i);
    // Negating keeps every factor in one form, which the exact equality in Divides relies on.
    if (fmpz_sgn(fmpz_poly_lead(f.poly.get())) < 0) fmpz_poly_neg(f.poly.get(), f.poly.get());
    factors.push_back(std::move(f));  // may throw std::bad_alloc: `found` is cleared all the same
  }
  return factors;
}

bool Divides(const std::vector<Factor>& factors, const fmpz_poly_t irreducible) {
  return std::any_of(factors.begin(), factors.end(), [irreducible](const Factor& f) {
    return fmpz_poly_equal(f.poly.get(), irreducible);
  });
}

bool Before(const Root& a, const Root& b) { return Compare(a.x, b.x) < 0; }

std::vector<Root> RootsOf(const std::vector<Factor>& factors) {
  std::vector<Root> roots;
  for (const Factor& f : factors) {
    for (RealAlgebraic& x : RealAlgebraic::RealRootsOf(f.poly.get())) {
      roots.push_back({std::move(x), &f});
    }
  }
  std::sort(roots.begin(), roots.end(), Before);
  return roots;
}

std::vector<int> SignsRightOf(const std::vector<Root>& roots, int lead) {
  std::vector<int> signs(roots.size());
  int sign = lead;
  // Going left from the leading coefficient's sign, each odd multiplicity flips it: lead 1 with
  // multiplicities 2 then 1 gives signs -1, 1.
  for (std::size_t i = roots.size(); i-- > 0;) {
    signs[i] = sign;
    if (roots[i].factor->multiplicity % 2 != 0) sign = -sign;
  }
  return signs;
}

}  // namespace grafici::study
