// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact comparison of algebraic numbers: values at one point against roots
// of other polynomials, equal ones found equal whatever their form.
#include "study/real_algebraic.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace grafici::study
