// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The isolation of real roots against FLINT's own counts (Sturm sequences):
// random integer polynomials of the kinds the study meets, products of
// (2^k·x − m) factors with repeated and nearly equal roots, moved off their
// rational roots, and dense ones with huge and tiny coefficients. Every
// root must be found, each bracket and each refined ball must hold exactly
// one, in ascending order, and comparisons with rationals must be exact.
#include "study/root_isolation.h"

#include <flint/fmpq_poly.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "study/flint_types.h"

namespace grafici::study {
namespace {

// How many roots of the squarefree `p` lie below the rational `q`, which is
// not one of them: the positive roots of p(q − y), by FLINT's Sturm count.
slong RootsBelow(const fmpz_poly_t p, const fmpq_t q) {
  FmpqPoly line, moved;
  fmpq_poly_set_fmpq(line.get(), q);
  fmpq_poly_set_coeff_si(line.get(), 1, -1);
  fmpq_poly_set_fmpz_poly(moved.get(), p);
  fmpq_poly_compose(moved.get(), moved.get(), line.get());
  FmpzPoly integral;
  fmpq_poly_get_numerator(integral.get(), moved.get());
  slong negative = 0, positive = 0;
  _fmpz_poly_num_real_roots_sturm(&negative, &positive, integral.get()->coeffs,
                                  integral.get()->length);
  return positive;
}

int SignAt(const fmpz_poly_t p, const arf_t x) {
  Fmpq q, value;
  arf_get_fmpq(q.get(), x);
  fmpz_poly_evaluate_fmpq(value.get(), p, q.get());
  return fmpq_sgn(value.get());
}

// Whether the brackets (low[i], high[i]) hold the roots of `p` one each, in
// order: as many as FLINT counts (given), ascending and apart, each with
// signs of p opposite at its ends, so at least one root in each, so
// exactly one.
::testing::AssertionResult OneRootEach(const fmpz_poly_t p, const std::vector<Arf>& low,
                                       const std::vector<Arf>& high) {
  for (std::size_t i = 0; i < low.size(); ++i) {
    if (arf_cmp(low[i].get(), high[i].get()) >= 0) {
      return ::testing::AssertionFailure() << "bracket " << i << " is empty";
    }
    if (i > 0 && arf_cmp(high[i - 1].get(), low[i].get()) > 0) {
      return ::testing::AssertionFailure() << "brackets " << i - 1 << " and " << i << " overlap";
    }
    const int at_low = SignAt(p, low[i].get()), at_high = SignAt(p, high[i].get());
    if (at_low == 0 || at_high == 0) {
      return ::testing::AssertionFailure() << "bracket " << i << " ends at a root";
    }
    if (at_low == at_high) {
      return ::testing::AssertionFailure() << "bracket " << i << " has no change of sign";
    }
  }
  return ::testing::AssertionSuccess();
}

// Random draws from the engine's own output, the same on every library.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}
  std::uint64_t Bits(unsigned bits) {
    return bits == 0 ? 0 : engine_() >> (64 - std::min(bits, 64u));
  }
  slong Below(slong n) { return static_cast<slong>(engine_() % static_cast<std::uint64_t>(n)); }
  bool OneIn(std::uint64_t n) { return engine_() % n == 0; }
  // ±m with m of up to `bits` bits, times 2^shift.
  void Integer(fmpz_t out, unsigned bits, slong shift) {
    fmpz_set_ui(out, Bits(bits));
    if (OneIn(2)) fmpz_neg(out, out);
    fmpz_mul_2exp(out, out, static_cast<ulong>(shift));
  }

 private:
  std::mt19937_64 engine_;
};

// A scale 2^k as the study meets them: mostly small, sometimes hundreds or
// thousands of binades (80-bit coefficients reach 2^±16383).
slong Binades(Draw& draw) {
  if (draw.OneIn(16)) return draw.Below(1000);
  if (draw.OneIn(3)) return draw.Below(200);
  return draw.Below(12);
}

// Up to six factors 2^k·x − m, some repeated and some nearly equal, whose
// product is then moved by a little (a cluster of roots, real or complex,
// where the repeated ones were) or by a random amount.
void ProductOfLinearFactors(fmpz_poly_t out, Draw& draw) {
  const slong degree = 1 + draw.Below(6);
  fmpz_poly_one(out);
  FmpzPoly factor;
  Fmpz m;
  slong k = 0;
  for (slong i = 0; i < degree; ++i) {
    if (i == 0 || !draw.OneIn(3)) {  // else the same factor again
      k = Binades(draw);
      draw.Integer(m.get(), 1 + static_cast<unsigned>(draw.Below(64)), 0);
      if (i > 0 && draw.OneIn(3)) fmpz_add_ui(m.get(), m.get(), 1);  // a near neighbour
    }
    fmpz_poly_zero(factor.get());
    fmpz_poly_set_coeff_fmpz(factor.get(), 0, m.get());
    fmpz_poly_neg(factor.get(), factor.get());
    Fmpz scale;
    fmpz_one(scale.get());
    fmpz_mul_2exp(scale.get(), scale.get(), static_cast<ulong>(k));
    fmpz_poly_set_coeff_fmpz(factor.get(), 1, scale.get());
    fmpz_poly_mul(out, out, factor.get());
  }
  Fmpz nudge;
  draw.Integer(nudge.get(), 1 + static_cast<unsigned>(draw.Below(8)), draw.Below(4));
  const slong at = draw.Below(degree + 1);
  if (draw.OneIn(4)) fmpz_mul_2exp(nudge.get(), nudge.get(), static_cast<ulong>(Binades(draw)));
  fmpz_add(out->coeffs + at, out->coeffs + at, nudge.get());
  _fmpz_poly_normalise(out);
}

// (2^k·x² − m)^e · 2^s + c, e = 2 or 3: clusters of e roots each about
// ±√(m/2^k), far nearer one another than to the rest.
void ClustersAroundSquareRoots(fmpz_poly_t out, Draw& draw) {
  FmpzPoly quadratic;
  Fmpz c;
  draw.Integer(c.get(), 1 + static_cast<unsigned>(draw.Below(64)), 0);
  fmpz_abs(c.get(), c.get());
  fmpz_add_ui(c.get(), c.get(), 2);
  fmpz_neg(c.get(), c.get());
  fmpz_poly_set_coeff_fmpz(quadratic.get(), 0, c.get());
  fmpz_one(c.get());
  fmpz_mul_2exp(c.get(), c.get(), static_cast<ulong>(Binades(draw)));
  fmpz_poly_set_coeff_fmpz(quadratic.get(), 2, c.get());
  fmpz_poly_pow(out, quadratic.get(), static_cast<ulong>(2 + draw.Below(2)));
  fmpz_poly_scalar_mul_2exp(out, out, static_cast<ulong>(draw.Below(300)));
  draw.Integer(c.get(), 1 + static_cast<unsigned>(draw.Below(4)), 0);
  if (fmpz_is_zero(c.get())) fmpz_one(c.get());
  fmpz_add(out->coeffs, out->coeffs, c.get());
}

// Degree 2 to 6, each coefficient of up to 64 bits times its own power of two.
void DenseWithSpreadCoefficients(fmpz_poly_t out, Draw& draw) {
  const slong degree = 2 + draw.Below(5);
  fmpz_poly_zero(out);
  Fmpz c;
  for (slong i = 0; i <= degree; ++i) {
    if (i > 0 && i < degree && draw.OneIn(4)) continue;  // a gap
    draw.Integer(c.get(), 1 + static_cast<unsigned>(draw.Below(64)), Binades(draw));
    if (fmpz_is_zero(c.get())) fmpz_one(c.get());
    fmpz_poly_set_coeff_fmpz(out, i, c.get());
  }
}

// The squarefree part of `p` without its rational roots: the product of its
// irreducible factors of degree two or more (what RootIsolation accepts). Also
// those factors, each of which the study hands to RootIsolation on its own.
std::vector<FmpzPoly> Inputs(const fmpz_poly_t p) {
  std::vector<FmpzPoly> inputs(1);
  fmpz_poly_one(inputs[0].get());
  if (fmpz_poly_degree(p) < 1) return {};
  FmpzPolyFactor factors;
  fmpz_poly_factor(factors.get(), p);
  for (slong i = 0; i < factors.get()->num; ++i) {
    const fmpz_poly_struct* f = factors.get()->p + i;
    if (fmpz_poly_degree(f) < 2) continue;
    fmpz_poly_mul(inputs[0].get(), inputs[0].get(), f);
    inputs.emplace_back();
    fmpz_poly_set(inputs.back().get(), f);
  }
  if (inputs.size() <= 2) inputs.erase(inputs.begin());  // the product is the one factor, or 1
  return inputs;
}

// Checks everything RootIsolation promises about `poly`; a failure names it.
void CheckIsolation(const fmpz_poly_t poly, Draw& draw) {
  const std::unique_ptr<char, void (*)(void*)> name(fmpz_poly_get_str(poly), flint_free);
  SCOPED_TRACE(name.get());
  RootIsolation roots(poly);
  const slong count = roots.Count();
  ASSERT_EQ(count, fmpz_poly_num_real_roots(poly));
  const auto size = static_cast<std::size_t>(count);
  std::vector<Arf> low(size), high(size);
  for (slong i = 0; i < count; ++i) {
    roots.BracketEnds(i, low[static_cast<std::size_t>(i)].get(),
                      high[static_cast<std::size_t>(i)].get());
  }
  EXPECT_TRUE(OneRootEach(poly, low, high)) << "as isolated";
  // Refined: narrower brackets, still one root each, inside balls of
  // relative width at most 2^-prec (rounded out to prec + 8 bits, a ball
  // may also hold a neighbour nearer than that).
  const slong prec = 16 + draw.Below(200);
  Arb ball;
  Arf ball_low, ball_high, width, limit;
  for (slong i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    roots.Enclose(ball.get(), i, prec);
    roots.BracketEnds(i, low[at].get(), high[at].get());
    arb_get_lbound_arf(ball_low.get(), ball.get(), ARF_PREC_EXACT);
    arb_get_ubound_arf(ball_high.get(), ball.get(), ARF_PREC_EXACT);
    EXPECT_LE(arf_cmp(ball_low.get(), low[at].get()), 0) << "root " << i << " at " << prec;
    EXPECT_GE(arf_cmp(ball_high.get(), high[at].get()), 0) << "root " << i << " at " << prec;
    EXPECT_TRUE(roots.BracketMeets(i, ball.get()));
    arf_sub(width.get(), high[at].get(), low[at].get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_abs(limit.get(), arf_sgn(low[at].get()) > 0 ? low[at].get() : high[at].get());
    arf_mul_2exp_si(limit.get(), limit.get(), -prec);
    EXPECT_LE(arf_cmp(width.get(), limit.get()), 0) << "root " << i << " at " << prec << " bits";
  }
  EXPECT_TRUE(OneRootEach(poly, low, high)) << "refined to " << prec << " bits";
  if (count == 0) return;
  // The middle of a bracket, on either side of its root: every root's
  // order against it is exact, as FLINT counts the roots below it.
  const auto middle_of = static_cast<std::size_t>(draw.Below(count));
  arf_add(width.get(), low[middle_of].get(), high[middle_of].get(), ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_mul_2exp_si(width.get(), width.get(), -1);
  Fmpq q;
  arf_get_fmpq(q.get(), width.get());
  const slong below = RootsBelow(poly, q.get());
  for (slong j = 0; j < count; ++j) {
    EXPECT_EQ(roots.CompareWith(j, q.get()), j < below ? -1 : 1) << "root " << j;
  }
}

// Each case: a polynomial drawn, its inputs checked. Case numbers in the
// traces replay a failure with the same seed.
TEST(RootIsolation, IsolatesEveryRootOfRandomPolynomialsAsFlintCountsThem) {
  Draw draw(20260101);
  constexpr int kCases = 2500;
  slong checked = 0;
  FmpzPoly p;
  for (int c = 0; c < kCases; ++c) {
    SCOPED_TRACE("case " + std::to_string(c));
    if (c % 6 == 5) {
      ClustersAroundSquareRoots(p.get(), draw);
    } else if (c % 3 == 2) {
      DenseWithSpreadCoefficients(p.get(), draw);
    } else {
      ProductOfLinearFactors(p.get(), draw);
    }
    for (const FmpzPoly& input : Inputs(p.get())) {
      CheckIsolation(input.get(), draw);
      ++checked;
      if (HasFatalFailure()) return;
    }
  }
  // Most draws do reach the isolation (the others have only rational roots).
  EXPECT_GT(checked, kCases / 2);
}

}  // namespace
}  // namespace grafici::study
