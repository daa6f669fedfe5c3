// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/critical_points.h"

#include <cstddef>
#include <utility>

namespace grafici::study {

void FindCriticalPoints(CriticalPoints& out, const fmpz_poly_t w, const fmpz_poly_t v,
                        const RootsOfNAndD& roots) {
  out.w_factors = FactorsOf(w);
  std::vector<Root> w_roots = RootsOf(out.w_factors);
  // Signs over every root of w: one at a pole or a hole flips them too.
  const std::vector<int> after = SignsRightOf(w_roots, fmpz_sgn(fmpz_poly_lead(w)));
  for (std::size_t i = 0; i < w_roots.size(); ++i) {
    if (roots.IsPole(w_roots[i]) || roots.IsHole(w_roots[i])) continue;
    out.stationary.push_back(std::move(w_roots[i]));
    out.sign_after.push_back(after[i]);
  }
  out.v_factors = FactorsOf(v);
  for (Root& r : RootsOf(out.v_factors)) {
    if (r.factor->multiplicity % 2 == 0 || roots.IsPole(r) || roots.IsHole(r)) continue;
    out.inflections.push_back(std::move(r));
  }
}

}  // namespace grafici::study
