// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/root_isolation.h"

#include <arb_fmpz_poly.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace grafici::study {
namespace {

// Plain halvings of a bracket before it is searched for a cluster of roots.
constexpr slong kPlainHalvings = 8;
// Bracket ends this many binades apart are first split by exponent.
constexpr slong kFarBinades = 64;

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

// Sets q(x) = p(a + (b − a) x), scaled to integers: its roots in (0, 1)
// are those of p in (a, b).
void OnInterval(fmpz_poly_t q, const fmpz_poly_t p, const arf_t a, const arf_t b) {
  Arf width;
  arf_sub(width.get(), b, a, ARF_PREC_EXACT, ARF_RND_DOWN);
  Fmpz start, step, e_start, e_step;
  arf_get_fmpz_2exp(start.get(), e_start.get(), a);
  arf_get_fmpz_2exp(step.get(), e_step.get(), width.get());
  // Both as integers times 2^e.
  const slong e = std::min(fmpz_get_si(e_start.get()), fmpz_get_si(e_step.get()));
  fmpz_mul_2exp(start.get(), start.get(), static_cast<ulong>(fmpz_get_si(e_start.get()) - e));
  fmpz_mul_2exp(step.get(), step.get(), static_cast<ulong>(fmpz_get_si(e_step.get()) - e));
  FmpzPoly linear;
  ScaleArgument(q, p, e);
  fmpz_poly_set_coeff_fmpz(linear.get(), 0, start.get());
  fmpz_poly_set_coeff_fmpz(linear.get(), 1, step.get());
  fmpz_poly_compose(q, q, linear.get());
}

// The halves of q's (0, 1): 2^n q(x/2) on (0, 1/2) and the same shifted by
// one on (1/2, 1), additions and shifts only.
void Halves(fmpz_poly_t left, fmpz_poly_t right, const fmpz_poly_t q) {
  const slong n = fmpz_poly_degree(q);
  fmpz_poly_set(left, q);
  for (slong i = 0; i <= n; ++i) {
    fmpz* c = left->coeffs + i;
    fmpz_mul_2exp(c, c, static_cast<ulong>(n - i));
  }
  Fmpz one;
  fmpz_one(one.get());
  fmpz_poly_taylor_shift(right, left, one.get());
}

// At least the number of roots of q in (0, 1), and equal to it when that is
// 0 or 1 (Descartes' rule of signs): the sign variations of
// (x + 1)^n q(1 / (x + 1)).
slong DescartesBound(const fmpz_poly_t q) {
  FmpzPoly r;
  fmpz_poly_reverse(r.get(), q, fmpz_poly_length(q));
  Fmpz one;
  fmpz_one(one.get());
  fmpz_poly_taylor_shift(r.get(), r.get(), one.get());
  return SignVariations(r.get());
}

// The middle of a cluster of q's roots in (0, 1), roots nearer one another
// than to the rest: a simple root of q/q′, which Newton steps on q/q′,
// x − q·q′/(q′² − q·q″), reach fast from 1/2. Only a guess, to be checked
// by exact signs; false when the steps leave (0, 1).
bool ClusterMiddle(arf_t out, const fmpz_poly_t q) {
  // The values cancel as deeply as the cluster is narrow: the precision
  // grows while the steps come out blurred.
  const slong most = std::labs(fmpz_poly_max_bits(q)) + 64;
  slong working = 128;
  ArbPoly p, p1, p2;
  Arb x, v, v1, v2, top, bottom;
  Arf tiny;
  arb_set_d(x.get(), 0.5);
  const slong steps = 2 * static_cast<slong>(FLINT_BIT_COUNT(static_cast<ulong>(most))) + 16;
  for (slong i = 0, at = 0; i < steps; ++i) {
    if (at != working) {
      arb_poly_set_fmpz_poly(p.get(), q, working);
      arb_poly_derivative(p1.get(), p.get(), working);
      arb_poly_derivative(p2.get(), p1.get(), working);
      arf_set_si_2exp_si(tiny.get(), 1, 32 - working);
      at = working;
    }
    arb_poly_evaluate(v.get(), p.get(), x.get(), working);
    arb_poly_evaluate(v1.get(), p1.get(), x.get(), working);
    arb_poly_evaluate(v2.get(), p2.get(), x.get(), working);
    arb_mul(top.get(), v.get(), v1.get(), working);
    arb_mul(bottom.get(), v1.get(), v1.get(), working);
    arb_submul(bottom.get(), v.get(), v2.get(), working);
    arb_div(top.get(), top.get(), bottom.get(), working);
    if (arb_rel_accuracy_bits(top.get()) < 16 && working < most) {
      working = std::min(2 * working, most);
      continue;
    }
    if (!arf_is_finite(arb_midref(top.get()))) break;
    arf_sub(arb_midref(x.get()), arb_midref(x.get()), arb_midref(top.get()), working, ARF_RND_NEAR);
    mag_zero(arb_radref(x.get()));
    if (arf_sgn(arb_midref(x.get())) <= 0 || arf_cmp_si(arb_midref(x.get()), 1) >= 0) {
      return false;
    }
    if (arf_cmpabs(arb_midref(top.get()), tiny.get()) <= 0) break;
  }
  arf_set(out, arb_midref(x.get()));
  return true;
}

// Searches for clusters after 8, 16, 32, … fruitless halvings.
bool TimeForCluster(slong stalls) {
  return stalls >= kPlainHalvings && (stalls & (stalls - 1)) == 0;
}

}  // namespace

RootIsolation::RootIsolation(const fmpz_poly_t poly) {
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
  for (Bracket& b : brackets_) b.sign_low = SignAt(b.low.get());
}

void RootIsolation::Isolate(const fmpz_poly_t p, bool negative, slong lower_exponent) {
  // Intervals (a, b), 0 < a < b, from (2^lower, 2^upper): a stack whose top
  // is the leftmost, so brackets come out ascending. An interval spanning
  // several binades is split at a power of two in between, so that roots of
  // very different sizes part in a few steps; a narrow one at its middle.
  struct Range {
    Arf a, b;
    bool has_q = false;
    FmpzPoly q;        // p on (a, b) moved to (0, 1), when has_q
    slong stalls = 0;  // halvings in a row that left several roots
    slong gallop = 0;  // > 0: a cluster of roots near an end, as in Enclose
  };
  std::vector<Range> pending(1);
  arf_set_si_2exp_si(pending[0].a.get(), 1, lower_exponent);
  arf_set_si_2exp_si(pending[0].b.get(), 1, RootBoundExponent(p));
  Arf middle, width, piece;
  const auto push = [&pending](const arf_t a, const arf_t b, slong stalls, slong gallop) {
    Range r;
    arf_set(r.a.get(), a);
    arf_set(r.b.get(), b);
    r.stalls = stalls;
    r.gallop = gallop;
    pending.push_back(std::move(r));
  };
  while (!pending.empty()) {
    Range range = std::move(pending.back());
    pending.pop_back();
    if (!range.has_q) OnInterval(range.q.get(), p, range.a.get(), range.b.get());
    const slong bound = DescartesBound(range.q.get());
    if (bound == 0) continue;
    if (bound == 1) {
      Bracket b;
      arf_set(b.low.get(), range.a.get());
      arf_set(b.high.get(), range.b.get());
      if (negative) {
        arf_neg(b.low.get(), b.low.get());
        arf_neg(b.high.get(), b.high.get());
        arf_swap(b.low.get(), b.high.get());
      }
      b.sign_low = 0;
      brackets_.push_back(std::move(b));
      continue;
    }
    arf_sub(width.get(), range.b.get(), range.a.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    if (range.gallop == 0 && TimeForCluster(range.stalls)) {
      if (ClusterMiddle(middle.get(), range.q.get())) {
        arf_mul(middle.get(), middle.get(), width.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
        arf_add(middle.get(), middle.get(), range.a.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
        push(middle.get(), range.b.get(), 0, 2);
        push(range.a.get(), middle.get(), 0, 2);
        continue;
      }
      range.gallop = 2;  // the cluster is beyond an end, or at one
    }
    if (range.gallop > 0) {
      // Thin slivers at both ends and what lies between, right to left.
      arf_mul_2exp_si(piece.get(), width.get(), -range.gallop);
      Arf near_a, near_b;
      arf_add(near_a.get(), range.a.get(), piece.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
      arf_sub(near_b.get(), range.b.get(), piece.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
      const slong between = range.gallop > 2 ? range.gallop / 2 : 0;
      push(near_b.get(), range.b.get(), 0, 2 * range.gallop);
      push(near_a.get(), near_b.get(), 0, between);
      push(range.a.get(), near_a.get(), 0, 2 * range.gallop);
      continue;
    }
    const slong e_a = arf_abs_bound_lt_2exp_si(range.a.get());
    const slong e_b = arf_abs_bound_lt_2exp_si(range.b.get());
    arf_set_si_2exp_si(middle.get(), 1, std::midpoint(e_a, e_b));
    Range left, right;
    if (e_b - e_a <= 2 || arf_cmp(middle.get(), range.a.get()) <= 0 ||
        arf_cmp(middle.get(), range.b.get()) >= 0) {
      // At the middle: the halves come from this interval's polynomial.
      arf_add(middle.get(), range.a.get(), range.b.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
      arf_mul_2exp_si(middle.get(), middle.get(), -1);
      Halves(left.q.get(), right.q.get(), range.q.get());
      left.has_q = right.has_q = true;
      left.stalls = right.stalls = range.stalls + 1;
    }
    arf_set(left.a.get(), range.a.get());
    arf_set(left.b.get(), middle.get());
    arf_set(right.a.get(), middle.get());
    arf_set(right.b.get(), range.b.get());
    pending.push_back(std::move(right));
    pending.push_back(std::move(left));
  }
}

int RootIsolation::SignAt(const arf_t x) const {
  // Exactly, in integers: x = m · 2^e, and for e < 0 the value times 2^(−e·n).
  Fmpz m, e_big, sum, term;
  arf_get_fmpz_2exp(m.get(), e_big.get(), x);
  const slong e = fmpz_get_si(e_big.get());
  const slong n = fmpz_poly_degree(poly_.get());
  fmpz_set(sum.get(), fmpz_poly_get_coeff_ptr(poly_.get(), n));
  for (slong i = n - 1; i >= 0; --i) {
    fmpz_mul(sum.get(), sum.get(), m.get());
    if (e >= 0) {
      fmpz_mul_2exp(sum.get(), sum.get(), static_cast<ulong>(e));
      fmpz_add(sum.get(), sum.get(), fmpz_poly_get_coeff_ptr(poly_.get(), i));
    } else {
      fmpz_mul_2exp(term.get(), fmpz_poly_get_coeff_ptr(poly_.get(), i),
                    static_cast<ulong>(-e * (n - i)));
      fmpz_add(sum.get(), sum.get(), term.get());
    }
  }
  return fmpz_sgn(sum.get());
}

int RootIsolation::SignAt(const fmpq_t x) const {
  // The value times den^n > 0, in integers: Σ c_i · num^i · den^(n−i).
  const slong n = fmpz_poly_degree(poly_.get());
  Fmpz sum, power;
  fmpz_set(sum.get(), fmpz_poly_get_coeff_ptr(poly_.get(), n));
  for (slong i = n - 1; i >= 0; --i) {
    fmpz_mul(sum.get(), sum.get(), fmpq_numref(x));
    fmpz_pow_ui(power.get(), fmpq_denref(x), static_cast<ulong>(n - i));
    fmpz_addmul(sum.get(), fmpz_poly_get_coeff_ptr(poly_.get(), i), power.get());
  }
  return fmpz_sgn(sum.get());
}

// p moved exactly to the middle m = M·2^E of the bracket: out(u) is a
// positive multiple of p(m + u·2^E), with integer coefficients, and `half`
// is the bracket's half width in units of 2^E. Evaluated there, rather than
// at the bracket's far-off x, huge coefficients that nearly cancel do not
// blur the values: they are p's own derivatives at m.
slong RootIsolation::Centred(fmpz_poly_t out, arf_t middle, arf_t half, const Bracket& b) const {
  arf_add(middle, b.low.get(), b.high.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_mul_2exp_si(middle, middle, -1);
  arf_sub(half, b.high.get(), middle, ARF_PREC_EXACT, ARF_RND_DOWN);
  Fmpz mantissa, exponent;
  arf_get_fmpz_2exp(mantissa.get(), exponent.get(), middle);
  const slong e = fmpz_get_si(exponent.get());
  ScaleArgument(out, poly_.get(), e);
  fmpz_poly_taylor_shift(out, out, mantissa.get());
  arf_mul_2exp_si(half, half, -e);
  return e;
}

// One step of interval Newton on the bracket: every root in X lies in
// m − p(m)/p′(X) when p′(X) does not hold 0. False when it cannot be taken.
bool RootIsolation::NewtonStep(Bracket& b, slong prec) const {
  const slong working = 2 * prec + 64;
  Arf m, half;
  FmpzPoly shifted, slope_poly;
  const slong e = Centred(shifted.get(), m.get(), half.get(), b);
  fmpz_poly_derivative(slope_poly.get(), shifted.get());
  Arb u, slope, step;  // u runs over [−half, half]
  arb_zero(u.get());
  arb_add_error_arf(u.get(), half.get());
  arb_fmpz_poly_evaluate_arb(slope.get(), slope_poly.get(), u.get(), working);
  if (arb_contains_zero(slope.get())) return false;
  arb_set_round_fmpz(step.get(), fmpz_poly_get_coeff_ptr(shifted.get(), 0), working);
  arb_div(step.get(), step.get(), slope.get(), working);
  arb_mul_2exp_si(step.get(), step.get(), e);
  arb_sub_arf(step.get(), step.get(), m.get(), working);
  arb_neg(step.get(), step.get());  // m − P(0)/P′(U)·2^E
  if (!arb_is_finite(step.get())) return false;
  Arf low, high;
  arb_get_lbound_arf(low.get(), step.get(), working);
  arb_get_ubound_arf(high.get(), step.get(), working);
  bool moved = false;
  // The root is inside both: keep the tighter ends (on its side of the root,
  // an end keeps the sign there).
  if (arf_cmp(low.get(), b.low.get()) > 0 && arf_cmp(low.get(), b.high.get()) < 0) {
    arf_swap(b.low.get(), low.get());
    moved = true;
  }
  if (arf_cmp(high.get(), b.high.get()) < 0 && arf_cmp(high.get(), b.low.get()) > 0) {
    arf_swap(b.high.get(), high.get());
    moved = true;
  }
  return moved;
}

// Newton fails while the bracket also holds roots of p′: the root is one of
// a cluster of roots, real or complex, far nearer one another than the
// bracket is wide. A point near the cluster's middle, which then becomes an
// end, lets galloping find the root; false when there seems to be none.
bool RootIsolation::ClusterPoint(arf_t out, const Bracket& b) const {
  FmpzPoly q;
  OnInterval(q.get(), poly_.get(), b.low.get(), b.high.get());
  if (!ClusterMiddle(out, q.get())) return false;
  Arf width;
  arf_sub(width.get(), b.high.get(), b.low.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_mul(out, out, width.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_add(out, out, b.low.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
  return true;
}

// The root within width·2^-gallop of either end: the bracket shrinks to that
// sliver and the next sliver is thinner; else to what lies between, and the
// next one is thicker. So a root at any tiny distance d from an end is found
// in about 2·log2(log2(width/d)) steps.
void RootIsolation::Gallop(Bracket& b, const arf_t width) const {
  Arf piece, near_low, near_high;
  arf_mul_2exp_si(piece.get(), width, -b.gallop);
  arf_add(near_low.get(), b.low.get(), piece.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_sub(near_high.get(), b.high.get(), piece.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
  if (SignAt(near_low.get()) != b.sign_low) {
    arf_swap(b.high.get(), near_low.get());
    b.gallop *= 2;
  } else if (SignAt(near_high.get()) == b.sign_low) {
    arf_swap(b.low.get(), near_high.get());
    b.gallop *= 2;
  } else {
    arf_swap(b.low.get(), near_low.get());
    arf_swap(b.high.get(), near_high.get());
    b.gallop = b.gallop > 2 ? b.gallop / 2 : 0;  // at 2, bisect from now on
  }
}

bool RootIsolation::SplitAtMiddleExponent(Bracket& b, slong e_low, slong e_high, bool negative,
                                          arf_t middle) const {
  arf_set_si_2exp_si(middle, negative ? -1 : 1, std::midpoint(e_low, e_high));
  if (arf_cmp(b.low.get(), middle) >= 0 || arf_cmp(middle, b.high.get()) >= 0) return false;
  Split(b, middle);
  return true;
}

void RootIsolation::Split(Bracket& b, arf_t at) const {
  if (SignAt(at) == b.sign_low) {
    arf_swap(b.low.get(), at);
  } else {
    arf_swap(b.high.get(), at);
  }
}

void RootIsolation::Enclose(arb_t out, slong index, slong prec) {
  Bracket& b = brackets_[static_cast<std::size_t>(index)];
  Arf width, limit, middle, before;
  for (;;) {
    // Relative width: both ends have the same sign.
    arf_sub(width.get(), b.high.get(), b.low.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    const bool negative = arf_sgn(b.high.get()) < 0;
    arf_abs(limit.get(), negative ? b.high.get() : b.low.get());
    arf_mul_2exp_si(limit.get(), limit.get(), -prec);
    if (arf_cmp(width.get(), limit.get()) <= 0) break;
    // Ends thousands of binades apart: Newton from the far end gains a few
    // hundred binades a step, each step costly with huge coefficients;
    // splitting at the middle exponent halves the range a step.
    const slong e_low = arf_abs_bound_lt_2exp_si(b.low.get());
    const slong e_high = arf_abs_bound_lt_2exp_si(b.high.get());
    if (std::abs(e_high - e_low) > kFarBinades &&
        SplitAtMiddleExponent(b, e_low, e_high, negative, middle.get())) {
      continue;
    }
    // Newton doubles the bits once near; where it gains less than half, split.
    arf_set(before.get(), width.get());
    if (NewtonStep(b, prec)) {
      arf_sub(width.get(), b.high.get(), b.low.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
      arf_mul_2exp_si(before.get(), before.get(), -1);
      if (arf_cmp(width.get(), before.get()) <= 0) {
        b.stalls = 0;
        continue;
      }
    }
    ++b.stalls;
    // Far apart in magnitude: halve the exponent range first.
    const slong e_low_now = arf_abs_bound_lt_2exp_si(b.low.get());
    const slong e_high_now = arf_abs_bound_lt_2exp_si(b.high.get());
    if (std::abs(e_high_now - e_low_now) > 2 &&
        SplitAtMiddleExponent(b, e_low_now, e_high_now, negative, middle.get())) {
      continue;
    }
    // A few halvings part a root from its neighbours, unless they cluster.
    if (b.stalls <= kPlainHalvings) {
      arf_add(middle.get(), b.low.get(), b.high.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
      arf_mul_2exp_si(middle.get(), middle.get(), -1);
      Split(b, middle.get());
      continue;
    }
    if (b.gallop == 0 && TimeForCluster(b.stalls) && ClusterPoint(middle.get(), b)) {
      Split(b, middle.get());
      b.gallop = 2;  // the root is near the cluster's middle, now an end
      continue;
    }
    // A cluster beyond an end, or none: galloping from a gallop of 2 is
    // bisection at least every other step.
    const slong most =
        arf_abs_bound_lt_2exp_si(width.get()) - arf_abs_bound_lt_2exp_si(limit.get()) + 2;
    b.gallop = std::clamp<slong>(b.gallop, 2, std::max<slong>(most, 2));
    Gallop(b, width.get());
  }
  arb_set_interval_arf(out, b.low.get(), b.high.get(), prec + 8);
}

bool RootIsolation::BracketMeets(slong index, const arb_t ball) const {
  const Bracket& b = brackets_[static_cast<std::size_t>(index)];
  Arf low, high;
  arb_get_lbound_arf(low.get(), ball, ARF_PREC_EXACT);
  arb_get_ubound_arf(high.get(), ball, ARF_PREC_EXACT);
  return arf_cmp(low.get(), b.high.get()) <= 0 && arf_cmp(b.low.get(), high.get()) <= 0;
}

void RootIsolation::BracketEnds(slong index, arf_t low, arf_t high) const {
  const Bracket& b = brackets_[static_cast<std::size_t>(index)];
  arf_set(low, b.low.get());
  arf_set(high, b.high.get());
}

int RootIsolation::CompareWith(slong index, const fmpq_t q) const {
  const Bracket& b = brackets_[static_cast<std::size_t>(index)];
  Fmpq end;
  arf_get_fmpq(end.get(), b.low.get());
  if (fmpq_cmp(q, end.get()) <= 0) return 1;
  arf_get_fmpq(end.get(), b.high.get());
  if (fmpq_cmp(q, end.get()) >= 0) return -1;
  // No change of sign from low to q: the root lies beyond q.
  return SignAt(q) == b.sign_low ? 1 : -1;
}

}  // namespace grafici::study
