// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact comparison of algebraic numbers: values at one point against roots
// of other polynomials, equal ones found equal whatever their form.
#include "study/real_algebraic.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "support/case_name.h"
#include "text/parse_real.h"

namespace grafici::study {
namespace {

std::vector<RealAlgebraic> Roots(const char* poly) {
  FmpzPoly p;
  fmpz_poly_set_str(p.get(), poly);
  return RealAlgebraic::RealRootsOf(p.get());
}

RealAlgebraic ValueAt(const RealAlgebraic& x, const char* num, const char* den) {
  FmpzPoly n, d;
  fmpz_poly_set_str(n.get(), num);
  fmpz_poly_set_str(d.get(), den);
  return x.ValueOf(n.get(), d.get());
}

TEST(RealAlgebraic, FindsEqualNumbersEqualWhateverTheirForm) {
  const std::vector<RealAlgebraic> sqrt2 = Roots("3  -2 0 1");  // x² − 2: −√2, √2
  ASSERT_EQ(sqrt2.size(), 2u);
  const RealAlgebraic& root = sqrt2[1];
  // x³ at √2 is 2√2, the larger root of x² − 8.
  EXPECT_EQ(Compare(ValueAt(root, "4  0 0 0 1", "1  1"), Roots("3  -8 0 1")[1]), 0);
  // 1/x at √2 is √2/2, the larger root of 2x² − 1; at −√2 the smaller.
  EXPECT_EQ(Compare(ValueAt(root, "1  1", "2  0 1"), Roots("3  -1 0 2")[1]), 0);
  EXPECT_EQ(Compare(ValueAt(sqrt2[0], "1  1", "2  0 1"), Roots("3  -1 0 2")[0]), 0);
  // Values at different points, equal: 2x at √2 and x at √8.
  const RealAlgebraic twice = ValueAt(root, "2  0 2", "1  1");
  EXPECT_EQ(Compare(twice, ValueAt(Roots("3  -8 0 1")[1], "2  0 1", "1  1")), 0);
  // x² at the fourth root of 2 is √2: its resultant is (y² − 2)², whose
  // repeated factor the naming removes.
  const std::vector<RealAlgebraic> fourth = Roots("5  -2 0 0 0 1");
  ASSERT_EQ(fourth.size(), 2u);
  EXPECT_EQ(Compare(ValueAt(fourth[1], "3  0 0 1", "1  1"), root), 0);
  EXPECT_EQ(Compare(ValueAt(fourth[0], "3  0 0 1", "1  1"), root), 0);
  EXPECT_EQ(Compare(ValueAt(fourth[1], "4  0 0 0 1", "1  1"), twice), -1);  // 2^(3/4) < 2√2
  // x² − 1 at √2 is exactly 1: a rational.
  const RealAlgebraic one = ValueAt(root, "3  -1 0 1", "1  1");
  ASSERT_TRUE(one.IsRational());
  EXPECT_EQ(one.Format(), "1");
  // Unequal ones are ordered, however near: √2 against 99/70 and 1.4142135623730950488.
  Fmpq q;
  fmpq_set_si(q.get(), 99, 70);
  EXPECT_EQ(Compare(root, RealAlgebraic(q.get())), -1);
  fmpz_set_str(fmpq_numref(q.get()), "14142135623730950488", 10);
  fmpz_set_str(fmpq_denref(q.get()), "10000000000000000000", 10);
  EXPECT_EQ(Compare(root, RealAlgebraic(q.get())), 1);
  EXPECT_EQ(Compare(sqrt2[0], root), -1);
  EXPECT_EQ(root.Format(), "1.414213562");
  EXPECT_EQ(twice.Format(), "2.828427125");
}

// The convergents p/q of √2 (p² − 2q² = ±1) fall on alternate sides of it,
// nearer with each step: a root, its negative and a value at a root against
// rationals within 2^-4000 of them, on both sides, ordered exactly.
TEST(RealAlgebraic, OrdersRootsAndRationalsHoweverNear) {
  const std::vector<RealAlgebraic> sqrt2 = Roots("3  -2 0 1");
  ASSERT_EQ(sqrt2.size(), 2u);
  const RealAlgebraic half_sqrt2 = ValueAt(sqrt2[1], "1  1", "2  0 1");  // 1/x at √2
  Fmpz p, q, t, norm;
  fmpz_one(p.get());
  fmpz_one(q.get());
  Fmpq ratio;
  for (int step = 0; step < 1800; ++step) {
    if (step < 12 || step % 150 == 0) {
      SCOPED_TRACE(step);
      fmpz_mul(norm.get(), p.get(), p.get());
      fmpz_mul(t.get(), q.get(), q.get());
      fmpz_submul_ui(norm.get(), t.get(), 2);  // p² − 2q²
      const int root_vs_ratio = fmpz_sgn(norm.get()) < 0 ? 1 : -1;
      fmpq_set_fmpz_frac(ratio.get(), p.get(), q.get());
      EXPECT_EQ(Compare(sqrt2[1], RealAlgebraic(ratio.get())), root_vs_ratio);
      EXPECT_EQ(Compare(RealAlgebraic(ratio.get()), sqrt2[1]), -root_vs_ratio);
      fmpq_neg(ratio.get(), ratio.get());
      EXPECT_EQ(Compare(sqrt2[0], RealAlgebraic(ratio.get())), -root_vs_ratio);
      fmpq_neg(ratio.get(), ratio.get());
      fmpq_div_2exp(ratio.get(), ratio.get(), 1);
      EXPECT_EQ(Compare(half_sqrt2, RealAlgebraic(ratio.get())), root_vs_ratio);
    }
    fmpz_addmul_ui(p.get(), q.get(), 2);  // p + 2q, then q + (old p)
    fmpz_sub(t.get(), p.get(), q.get());
    fmpz_swap(q.get(), t.get());
  }
}

// m · 2^k as an exact rational.
RealAlgebraic Dyadic(const char* m, long k) {
  Fmpq q;
  fmpz_set_str(fmpq_numref(q.get()), m, 10);
  if (k >= 0) {
    fmpz_mul_2exp(fmpq_numref(q.get()), fmpq_numref(q.get()), static_cast<ulong>(k));
  } else {
    fmpz_mul_2exp(fmpq_denref(q.get()), fmpq_denref(q.get()), static_cast<ulong>(-k));
  }
  return RealAlgebraic(q.get());
}

RealAlgebraic Ratio(long num, long den) {
  Fmpq q;
  fmpq_set_si(q.get(), num, static_cast<ulong>(den));
  return RealAlgebraic(q.get());
}

struct NearestCase {
  const char* name;
  friend void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }
  RealAlgebraic (*number)();
  // The Real ParseReal reads from this text (correctly rounded); "inf" is +∞.
  const char* nearest;
};

const NearestCase kNearest[] = {
    {"sqrt2", [] { return Roots("3  -2 0 1")[1]; },
     "1.41421356237309504880168872420969807856967187537694807317668"},
    {"minus_sqrt2", [] { return Roots("3  -2 0 1")[0]; },
     "-1.41421356237309504880168872420969807856967187537694807317668"},
    {"cube_root_of_two", [] { return Roots("4  -2 0 0 1")[0]; },
     "1.25992104989487316476721060727822835057025146470150798008197"},
    {"value_at_a_root", [] { return ValueAt(Roots("3  -2 0 1")[1], "1  1", "2  0 1"); },
     "0.70710678118654752440084436210484903928483593768847403658834"},
    {"third", [] { return Ratio(1, 3); }, "0.333333333333333333333333333333333333333"},
    {"minus_two_thirds", [] { return Ratio(-2, 3); }, "-0.666666666666666666666666666666666666"},
    // Halfway between two Reals: to the even significand.
    // 1 + 2^-64 and 1 + 3·2^-64.
    {"tie_down_to_even", [] { return Dyadic("18446744073709551617", -64); }, "1"},
    {"tie_up_to_even", [] { return Dyadic("18446744073709551619", -64); },
     "1.00000000000000000021684043449710088680149056017398834228515625"},
    {"exactly_a_real", [] { return Dyadic("-5", -3); }, "-0.625"},
    {"smallest_denormal", [] { return Dyadic("1", -16445); }, "3.6451995318824746025e-4951"},
    {"half_the_smallest_denormal", [] { return Dyadic("1", -16446); }, "0"},
    {"three_quarters_of_it", [] { return Dyadic("3", -16447); }, "3.6451995318824746025e-4951"},
    {"denormal_tie_up_to_the_smallest_normal",
     [] { return Dyadic("18446744073709551615", -16446); }, "3.3621031431120935063e-4932"},
    {"past_the_largest", [] { return Dyadic("1", 16384); }, "inf"},
    {"below_the_largest_negative", [] { return Dyadic("-3", 16383); }, "-inf"},
};

class NearestTable : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestTable, IsTheCorrectlyRoundedReal) {
  const NearestCase& c = GetParam();
  const std::string text = c.nearest;
  const Real expected = text == "inf"    ? std::numeric_limits<Real>::infinity()
                        : text == "-inf" ? -std::numeric_limits<Real>::infinity()
                                         : ParseReal(text, '.');
  const Real got = c.number().Nearest();
  EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NearestTable, ::testing::ValuesIn(kNearest), testing::CaseName());

}  // namespace
}  // namespace grafici::study
