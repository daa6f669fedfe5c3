// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/sign_chart.h"

#include <algorithm>
#include <cstddef>

namespace grafici::study {

int SignChart::SignBeside(const RealAlgebraic& x, int side) const {
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    // The search compares exactly against each break; signs holds one more entry than breaks, so
    // the sign right of breaks[i] is signs[i+1].
    if (Compare(breaks[i].x, x) == 0) return signs[side < 0 ? i : i + 1];
  }
  return 0;  // not reached: x is one of the breaks
}

void ChartSigns(SignChart& out, const ReducedFunction& f, const RootsOfNAndD& roots) {
  out.breaks = roots.n_roots;
  out.breaks.insert(out.breaks.end(), roots.d_roots.begin(), roots.d_roots.end());
  std::sort(out.breaks.begin(), out.breaks.end(), Before);
  // F's sign at +∞ is the product of the signs of the leading coefficients: for N = -x²+1 and D =
  // 2x it is -1·1 = -1.
  const int at_infinity = fmpz_sgn(fmpz_poly_lead(f.n.get())) * fmpz_sgn(fmpz_poly_lead(f.d.get()));
  const std::vector<int> right = SignsRightOf(out.breaks, at_infinity);
  out.signs.assign(out.breaks.size() + 1, at_infinity);
  for (std::size_t i = 0; i < out.breaks.size(); ++i) {
    out.signs[i + 1] = right[i];
    // The sign left of a break is the sign right of it, flipped when the multiplicity is odd: a
    // single simple break with right sign +1 gives signs {-1, +1}.
    out.signs[i] = out.breaks[i].factor->multiplicity % 2 != 0 ? -right[i] : right[i];
  }
}

}  // namespace grafici::study
