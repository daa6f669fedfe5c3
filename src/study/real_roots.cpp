// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/real_roots.h"

#include <arb_fmpz_poly.h>

#include <algorithm>
#include <utility>

namespace grafici::study {
namespace {

// Sign changes along the coefficients, zeros skipped.
slong SignVariations(const fmpz_poly_t p) {
  slong changes = 0;
  int last = 0;
  for (slong i = 0; i < fmpz_poly_length(p); ++i) {
    const int s = fmpz_sgn(fmpz_poly_get_coeff_ptr(p, i));
    if (s == 0) continue;
    if (last != 0 && s != last) ++changes;
    last = s;
  }
  return changes;
}

// An upper bound 2^e for the magnitude of every root (Cauchy's:
// 1 + max |c_i / c_n|).
slong RootBoundExponent(const fmpz_poly_t p) {
  const slong n = fmpz_poly_degree(p);
  const auto lead = static_cast<slong>(fmpz_bits(fmpz_poly_get_coeff_ptr(p, n)));
  slong most = 0;
  for (slong i = 0; i < n; ++i) {
    most = std::max(most, static_cast<slong>(fmpz_bits(fmpz_poly_get_coeff_ptr(p, i))) - lead + 1);
  }
  return most + 1;
}

// p(2^e · x), scaled to stay integral when e < 0 (a positive multiple).
void ScaleArgument(fmpz_poly_t out, const fmpz_poly_t p, slong e) {
  const slong n = fmpz_poly_degree(p);
  fmpz_poly_set(out, p);
  for (slong i = 0; i <= n; ++i) {
    fmpz* c = out->coeffs + i;
    const slong shift = e >= 0 ? e * i : -e * (n - i);
    fmpz_mul_2exp(c, c, static_cast<ulong>(shift));
  }
}

// Roots of q in (0, 1) by Descartes' rule: the variations of
// (x + 1)^n q(1 / (x + 1)).
slong DescartesBound(const fmpz_poly_t q) {
  FmpzPoly r;
  fmpz_poly_reverse(r.get(), q, fmpz_poly_length(q));
  Fmpz one;
  fmpz_one(one.get());
  fmpz_poly_taylor_shift(r.get(), r.get(), one.get());
  return SignVariations(r.get());
}

}  // namespace

RealRoots::RealRoots(const fmpz_poly_t poly) {
  fmpz_poly_set(poly_.get(), poly);
  // No root is nearer 0 than 2^-e, e the bound of the reversed polynomial's roots.
  FmpzPoly reversed;
  fmpz_poly_reverse(reversed.get(), poly, fmpz_poly_length(poly));
  const slong lower = -RootBoundExponent(reversed.get());
  FmpzPoly mirrored;  // p(−x)
  fmpz_poly_set(mirrored.get(), poly);
  for (slong i = 1; i < fmpz_poly_length(poly); i += 2) {
    fmpz_neg(mirrored.get()->coeffs + i, mirrored.get()->coeffs + i);
  }
  Isolate(mirrored.get(), true, lower);
  std::reverse(brackets_.begin(), brackets_.end());  // the negative ones came out descending
  Isolate(poly, false, lower);
}

void RealRoots::Isolate(const fmpz_poly_t p, bool negative, slong lower_exponent) {
  const slong k = RootBoundExponent(p);
  const slong n = fmpz_poly_degree(p);
  struct Piece {
    FmpzPoly q;  // its roots in (0, 1) are those of p in (c, c + 1) · 2^(k − d)
    Fmpz c;
    slong d;
  };
  std::vector<Piece> pending(1);
  ScaleArgument(pending[0].q.get(), p, k);
  pending[0].d = 0;
  std::vector<Bracket> found;
  while (!pending.empty()) {
    Piece piece = std::move(pending.back());
    pending.pop_back();
    const slong bound = DescartesBound(piece.q.get());
    if (bound == 0) continue;
    if (bound == 1) {
      Bracket b;
      arf_set_fmpz(b.low.get(), piece.c.get());
      arf_mul_2exp_si(b.low.get(), b.low.get(), k - piece.d);
      Fmpz next;
      fmpz_add_ui(next.get(), piece.c.get(), 1);
      arf_set_fmpz(b.high.get(), next.get());
      arf_mul_2exp_si(b.high.get(), b.high.get(), k - piece.d);
      if (arf_is_zero(b.low.get())) arf_set_si_2exp_si(b.low.get(), 1, lower_exponent);
      if (negative) {
        arf_neg(b.low.get(), b.low.get());
        arf_neg(b.high.get(), b.high.get());
        arf_swap(b.low.get(), b.high.get());
      }
      found.push_back(std::move(b));
      continue;
    }
    // Halves: 2^n q(x/2) on (0, 1/2), then shifted by one for (1/2, 1).
    Piece left, right;
    for (slong i = 0; i <= n; ++i) {
      fmpz* c = piece.q.get()->coeffs + i;
      fmpz_mul_2exp(c, c, static_cast<ulong>(n - i));
    }
    left.q = piece.q;
    Fmpz one;
    fmpz_one(one.get());
    fmpz_poly_taylor_shift(right.q.get(), piece.q.get(), one.get());
    fmpz_mul_2exp(left.c.get(), piece.c.get(), 1);
    fmpz_add_ui(right.c.get(), left.c.get(), 1);
    left.d = right.d = piece.d + 1;
    pending.push_back(std::move(right));
    pending.push_back(std::move(left));
  }
  // Ascending by the pieces' order: left before right, so already sorted.
  for (Bracket& b : found) {
    b.sign_low = SignAt(b.low.get());
    brackets_.push_back(std::move(b));
  }
}

int RealRoots::SignAt(const arf_t x) const {
  Arb point, value;
  arb_set_arf(point.get(), x);
  for (slong prec = 64;; prec *= 2) {
    arb_fmpz_poly_evaluate_arb(value.get(), poly_.get(), point.get(), prec);
    if (arb_is_positive(value.get())) return 1;
    if (arb_is_negative(value.get())) return -1;
  }
}

void RealRoots::Enclose(arb_t out, slong index, slong prec) {
  Bracket& b = brackets_[static_cast<std::size_t>(index)];
  Arf width, limit, middle;
  for (;;) {
    // Relative width: both ends have the same sign.
    arf_sub(width.get(), b.high.get(), b.low.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    const bool negative = arf_sgn(b.high.get()) < 0;
    arf_abs(limit.get(), negative ? b.high.get() : b.low.get());
    arf_mul_2exp_si(limit.get(), limit.get(), -prec);
    if (arf_cmp(width.get(), limit.get()) <= 0) break;
    // Far apart in magnitude: halve the exponent range first.
    const slong e_low = arf_abs_bound_lt_2exp_si(b.low.get());
    const slong e_high = arf_abs_bound_lt_2exp_si(b.high.get());
    if (e_low - e_high > 2 || e_high - e_low > 2) {
      arf_set_si_2exp_si(middle.get(), negative ? -1 : 1, (e_low + e_high) / 2);
    } else {
      arf_zero(middle.get());  // never inside: both ends have one sign
    }
    if (!(arf_cmp(b.low.get(), middle.get()) < 0 && arf_cmp(middle.get(), b.high.get()) < 0)) {
      arf_add(middle.get(), b.low.get(), b.high.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
      arf_mul_2exp_si(middle.get(), middle.get(), -1);
    }
    if (SignAt(middle.get()) == b.sign_low) {
      arf_swap(b.low.get(), middle.get());
    } else {
      arf_swap(b.high.get(), middle.get());
    }
  }
  arb_set_interval_arf(out, b.low.get(), b.high.get(), prec + 8);
}

}  // namespace grafici::study
