// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/critical_points.h"

#include <cstddef>

namespace grafici::study {
namespace {

// 0 for the zero polynomial (v when F is linear).
int LeadingSign(const fmpz_poly_t p) {
  return fmpz_poly_is_zero(p) ? 0 : fmpz_sgn(fmpz_poly_lead(p));
}

}  // namespace

void FindCriticalPoints(CriticalPoints& out, const fmpz_poly_t w, const fmpz_poly_t v,
                        const RootsOfNAndD& roots) {
  out.w_factors = FactorsOf(w);
  out.w_roots = RootsOf(out.w_factors);
  // Signs over every root of w: one at a pole or a hole flips them too.
  out.w_after = SignsRightOf(out.w_roots, LeadingSign(w));
  for (std::size_t i = 0; i < out.w_roots.size(); ++i) {
    if (roots.IsPole(out.w_roots[i]) || roots.IsHole(out.w_roots[i])) continue;
    out.stationary.push_back(out.w_roots[i]);
    out.sign_after.push_back(out.w_after[i]);
  }
  out.v_factors = FactorsOf(v);
  out.v_roots = RootsOf(out.v_factors);
  out.v_after = SignsRightOf(out.v_roots, LeadingSign(v));
  for (const Root& r : out.v_roots) {
    if (r.factor->multiplicity % 2 == 0 || roots.IsPole(r) || roots.IsHole(r)) continue;
    out.inflections.push_back(r);
  }
}

}  // namespace grafici::study
