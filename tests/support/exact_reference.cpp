// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/exact_reference.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>

#include <algorithm>
#include <cstddef>

#include "study/exact_real.h"
#include "study/flint_types.h"

namespace grafici::testing {
namespace {

using study::Fmpq;
using study::FmpqPoly;

void SetRational(fmpq_t out, Real value) { study::ExactRational(out, value); }

// The number of distinct roots of `p` (not 0) in the open interval (l, u), by
// Sturm's theorem on its squarefree part.
long RootsBetween(const fmpq_poly_t p, const fmpq_t l, const fmpq_t u) {
  FmpqPoly prime, common, square_free;
  fmpq_poly_derivative(prime.get(), p);
  fmpq_poly_gcd(common.get(), p, prime.get());
  fmpq_poly_div(square_free.get(), p, common.get());
  std::vector<FmpqPoly> chain(2);
  chain[0] = square_free;
  fmpq_poly_derivative(chain[1].get(), chain[0].get());
  while (!fmpq_poly_is_zero(chain.back().get())) {
    FmpqPoly next;
    fmpq_poly_rem(next.get(), chain[chain.size() - 2].get(), chain.back().get());
    fmpq_poly_neg(next.get(), next.get());
    chain.push_back(next);
  }
  const auto changes = [&chain](const fmpq_t x) {
    long count = 0;
    int last = 0;
    Fmpq value;
    for (const FmpqPoly& q : chain) {
      fmpq_poly_evaluate_fmpq(value.get(), q.get(), x);
      const int sign = fmpq_sgn(value.get());
      if (sign == 0) continue;
      if (last != 0 && sign != last) ++count;
      last = sign;
    }
    return count;
  };
  // Sturm counts the roots in (l, u]: leave out u when it is one.
  Fmpq at_u;
  fmpq_poly_evaluate_fmpq(at_u.get(), square_free.get(), u);
  return changes(l) - changes(u) - (fmpq_is_zero(at_u.get()) ? 1 : 0);
}

// F = Num/Den reduced, in rationals.
class Reference {
 public:
  explicit Reference(const std::array<Real, 8>& c) {
    Fmpq coefficient;
    for (int i = 0; i < 4; ++i) {
      SetRational(coefficient.get(), c[static_cast<std::size_t>(i)]);
      fmpq_poly_set_coeff_fmpq(n_.get(), 3 - i, coefficient.get());
      SetRational(coefficient.get(), c[static_cast<std::size_t>(i + 4)]);
      fmpq_poly_set_coeff_fmpq(d_.get(), 3 - i, coefficient.get());
    }
    FmpqPoly common;
    fmpq_poly_gcd(common.get(), n_.get(), d_.get());
    fmpq_poly_div(n_.get(), n_.get(), common.get());
    fmpq_poly_div(d_.get(), d_.get(), common.get());
  }

  // F(x) into `out`, false at a pole.
  bool Value(fmpq_t out, const fmpq_t x) const {
    Fmpq den;
    fmpq_poly_evaluate_fmpq(den.get(), d_.get(), x);
    if (fmpq_is_zero(den.get())) return false;
    fmpq_poly_evaluate_fmpq(out, n_.get(), x);
    fmpq_div(out, out, den.get());
    return true;
  }

  // Whether F = v somewhere strictly between l and u.
  bool Crosses(const fmpq_t v, const fmpq_t l, const fmpq_t u) const {
    FmpqPoly p;
    fmpq_poly_scalar_mul_fmpq(p.get(), d_.get(), v);
    fmpq_poly_sub(p.get(), n_.get(), p.get());
    if (fmpq_poly_is_zero(p.get())) return fmpq_cmp(l, u) < 0;
    return RootsBetween(p.get(), l, u) > 0;
  }

 private:
  FmpqPoly n_, d_;
};

// p0 + (p1 − p0)·(2·p2 − 2·from)/(2·(to − from)), for half-pixel p2/2.
void AtHalfPixel(fmpq_t out, Real w0, Real w1, long twice_pixel, long from, long to) {
  Fmpq start, end;
  SetRational(start.get(), w0);
  SetRational(end.get(), w1);
  fmpq_sub(out, end.get(), start.get());
  Fmpq fraction;
  fmpq_set_si(fraction.get(), twice_pixel - 2 * from, static_cast<ulong>(2 * (to - from)));
  fmpq_mul(out, out, fraction.get());
  fmpq_add(out, out, start.get());
}

}  // namespace

// painted[c − left][r − top], from the reference.
std::vector<std::vector<bool>> ReferencePixels(const std::array<Real, 8>& coefficients,
                                               const ExactFrame& f) {
  const Reference F(coefficients);
  Fmpq low, high;
  SetRational(low.get(), std::min(f.a, f.b));
  SetRational(high.get(), std::max(f.a, f.b));
  const long rows = f.bottom - f.top + 1;
  std::vector<std::vector<bool>> painted;
  for (long c = f.left; c <= f.right; ++c) {
    Fmpq l, u;
    AtHalfPixel(l.get(), f.a, f.b, 2 * c - 1, f.left, f.right);
    AtHalfPixel(u.get(), f.a, f.b, 2 * c + 1, f.left, f.right);
    if (fmpq_cmp(l.get(), u.get()) > 0) fmpq_swap(l.get(), u.get());
    if (fmpq_cmp(l.get(), low.get()) < 0) fmpq_set(l.get(), low.get());
    if (fmpq_cmp(u.get(), high.get()) > 0) fmpq_set(u.get(), high.get());
    // The row edges: edge[j] = Y(top + j − ½), from the top edge down.
    std::vector<Fmpq> edge(static_cast<std::size_t>(rows + 1));
    std::vector<bool> crossed(edge.size());
    for (std::size_t j = 0; j < edge.size(); ++j) {
      // Y(q) with q = top + j − ½: rows run from bottom (y0) up to top (y1).
      AtHalfPixel(edge[j].get(), f.y0, f.y1, 2 * (f.bottom - (f.top + static_cast<long>(j))) + 1, 0,
                  f.bottom - f.top);
      crossed[j] = F.Crosses(edge[j].get(), l.get(), u.get());
    }
    std::array<Fmpq, 2> ends;
    const std::array<bool, 2> defined{F.Value(ends[0].get(), l.get()),
                                      F.Value(ends[1].get(), u.get())};
    std::vector<bool> column(static_cast<std::size_t>(rows));
    for (std::size_t r = 0; r < column.size(); ++r) {
      bool on = crossed[r] || crossed[r + 1];
      for (std::size_t e = 0; e < 2; ++e) {
        on = on || (defined[e] && fmpq_cmp(ends[e].get(), edge[r + 1].get()) >= 0 &&
                    fmpq_cmp(ends[e].get(), edge[r].get()) <= 0);
      }
      column[r] = on;
    }
    painted.push_back(column);
  }
  return painted;
}

}  // namespace grafici::testing
