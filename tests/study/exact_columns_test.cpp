// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact view's pixels against a reference of the tests' own
// (support/exact_reference.h), every pixel of each area compared; the
// y-range the study chooses.
#include "study/exact_columns.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "study/exact_real.h"
#include "study/flint_types.h"
#include "support/case_name.h"
#include "support/exact_reference.h"

namespace grafici {
namespace {

using testing::ReferencePixels;

std::vector<std::vector<bool>> PixelsOf(const ExactColumns& columns, const ExactFrame& f) {
  std::vector<std::vector<bool>> painted;
  for (const std::vector<RowRun>& runs : columns) {
    std::vector<bool> column(static_cast<std::size_t>(f.bottom - f.top + 1));
    int after = f.top - 2;  // the last row of the run before
    for (const RowRun& run : runs) {
      EXPECT_LE(run.from, run.to);
      EXPECT_LE(run.to, f.bottom);
      EXPECT_GT(run.from, after + 1) << "runs inside the area, ascending and apart";
      for (int r = run.from; r <= run.to; ++r) column[static_cast<std::size_t>(r - f.top)] = true;
      after = run.to;
    }
    painted.push_back(column);
  }
  return painted;
}

constexpr Real kUlp = std::numeric_limits<Real>::epsilon();

struct PixelCase {
  const char* name;
  std::array<Real, 8> coefficients;  // a' b' c' d' a'' b'' c'' d''
  Real a, b, y0, y1;
};

void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }

const PixelCase kPixelCases[] = {
    {"1/x from -1 to 1", {0, 0, 0, 1, 0, 0, 1, 0}, -1, 1, -22, 22},
    {"x^2 - 1 from -5 to 5", {0, 1, 0, -1, 0, 0, 0, 1}, -5, 5, -3.5L, 26.5L},
    {"x^3 - 3x from -4 to 6", {1, 0, -3, 0, 0, 0, 0, 1}, -4, 6, -77, 223},
    {"(x^3 - x)/(x^2 - 4) from -5 to 5", {1, 0, -1, 0, 0, 1, 0, -4}, -5, 5, -30, 30},
    {"(x - 1)/(x^2 - 1) from -3 to 3", {0, 0, 1, -1, 0, 1, 0, -1}, -3, 3, -4, 4},
    // A spike far narrower than a column, up to 2^20 at 0.
    {"1/(x^2 + 2^-20) from -1 to 1", {0, 0, 0, 1, 0, 1, 0, 0x1p-20L}, -1, 1, 0, 10},
    // A root pair 2^-19 apart at 1/2, a pole 2^-20 beyond b.
    {"near-double root, pole just outside",
     {0, 1, -1, 0.25L - 0x1p-40L, 0, 0, 1, -1 - 0x1p-20L},
     -1,
     1,
     -0.5L,
     0.5L},
    {"x from 1 to 1 + 3 ulps", {0, 0, 1, 0, 0, 0, 0, 1}, 1, 1 + 3 * kUlp, 1 - kUlp, 1 + 4 * kUlp},
    {"x^3 near the end of the range",
     {1, 0, 0, 0, 0, 0, 0, 1},
     -0x1p5000L,
     0x1p5000L,
     -0x1p15000L,
     0x1p15001L},
    {"1/x from 1 to -1, reversed", {0, 0, 0, 1, 0, 0, 1, 0}, 1, -1, -22, 22},
    {"x^3 - 3x from -4 to 6, y given", {1, 0, -3, 0, 0, 0, 0, 1}, -4, 6, -3, 3},
    {"x^3 - 3x near its minimum, y given", {1, 0, -3, 0, 0, 0, 0, 1}, -4, 6, -2.01L, -1.9L},
    // The minimum at √(2/3), irrational.
    {"x^3 - 2x near its minimum, y given", {1, 0, -2, 0, 0, 0, 0, 1}, -4, 6, -1.1L, -1.0L},
    // A peak inside a column, off its centre, all of it in view.
    {"spike in view", {0, 0, 0, 1, 0, 1, -0x1p-6L, 0x1p-14L + 0x1p-20L}, -1, 1, 0, 0x1.4p20L},
    {"pole on a column's edge", {0, 0, 0, 1, 0, 0, 1, 0}, -1, 63, -10, 10},
    {"constant", {0, 0, 0, 2, 0, 0, 0, 1}, -1, 1, -1, 3},
    {"Den = 0", {0, 0, 0, 1, 0, 0, 0, 0}, -1, 1, -1, 1},
};

class ExactColumnsTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ExactColumnsTest, PaintsEveryPixelAsTheReference) {
  const PixelCase& c = GetParam();
  const ExactFrame frame{100, 260, 40, 160, c.a, c.b, c.y0, c.y1};
  const ExactColumns columns = ExactColumnsInProcess(c.coefficients, frame);
  ASSERT_EQ(columns.size(), 161u);
  const std::vector<std::vector<bool>> got = PixelsOf(columns, frame);
  const std::vector<std::vector<bool>> want = ReferencePixels(c.coefficients, frame);
  long differ = 0;
  for (std::size_t x = 0; x < want.size(); ++x) {
    for (std::size_t y = 0; y < want[x].size(); ++y) {
      if (got[x][y] == want[x][y]) continue;
      if (++differ <= 5) {
        ADD_FAILURE() << "pixel (" << frame.left + static_cast<long>(x) << ", "
                      << frame.top + static_cast<long>(y) << "): " << got[x][y] << ", want "
                      << want[x][y];
      }
    }
  }
  EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactColumnsTest, ::testing::ValuesIn(kPixelCases),
                         testing::CaseName());

TEST(ExactColumns, NeverBridgesAPoleNorDrawsAPlateau) {
  // 1/x on [−1, 1]: the branches leave by the top and the bottom edge, and
  // the columns where |F| > 22 throughout paint nothing.
  const ExactFrame frame{100, 260, 40, 160, -1, 1, -22, 22};
  const ExactColumns columns = ExactColumnsInProcess({0, 0, 0, 1, 0, 0, 1, 0}, frame);
  // Columns 77 … 83, around the pole, have |F| > 22 throughout: nothing.
  for (std::size_t k = 77; k <= 83; ++k) EXPECT_TRUE(columns[k].empty()) << k;
  // Beside them each branch reaches the edge it runs off: the bottom row
  // (160) left of the pole, the top row (40) right of it.
  ASSERT_FALSE(columns[76].empty());
  EXPECT_EQ(columns[76].back().to, 160);
  ASSERT_FALSE(columns[84].empty());
  EXPECT_EQ(columns[84].front().from, 40);
  EXPECT_FALSE(columns[0].empty());
}

TEST(ExactColumns, MirrorsAReversedInterval) {
  const std::array<Real, 8> f{1, 0, -1, 0, 0, 1, 0, -4};
  ExactColumns forward = ExactColumnsInProcess(f, {100, 260, 40, 160, -5, 5, -30, 30});
  const ExactColumns backward = ExactColumnsInProcess(f, {100, 260, 40, 160, 5, -5, -30, 30});
  std::reverse(forward.begin(), forward.end());
  EXPECT_EQ(forward, backward);
}

struct RangeCase {
  const char* name;
  std::array<Real, 8> coefficients;
  Real a, b;
  Real y0, y1;  // as the values chosen from give them, widened
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

// Each range from its values: the least and the greatest, widened by a tenth.
const RangeCase kRangeCases[] = {
    // F(±1) = ±1, F(±1/10) = ±10 beside the pole: [−10, 10] widened by 2.
    {"1/x from -1 to 1", {0, 0, 0, 1, 0, 0, 1, 0}, -1, 1, -12, 12},
    // The minimum −1 at 0, F(±5) = 24: [−1, 24] widened by 2.5.
    {"x^2 - 1 from -5 to 5", {0, 1, 0, -1, 0, 0, 0, 1}, -5, 5, -3.5L, 26.5L},
    // F(−4) = −52, F(6) = 198: [−52, 198] widened by 25.
    {"x^3 - 3x from -4 to 6", {1, 0, -3, 0, 0, 0, 0, 1}, -4, 6, -77, 223},
    // F(±5/2) = ±35/6 beside the poles ±2, beyond F(±5) = ±40/7 and the
    // extrema: widened by 7/6 to ±7, the Reals nearest.
    {"(x^3 - x)/(x^2 - 4) from -5 to 5", {1, 0, -1, 0, 0, 1, 0, -4}, -5, 5, -7, 7},
    // F = 1/(x + 1) beside the pole, F(−1.3) = −10/3 and F(−0.7) = 10/3,
    // beyond the hole's 1/2: widened by 2/3 to ±4.
    {"(x - 1)/(x^2 - 1) from -3 to 3", {0, 0, 1, -1, 0, 1, 0, -1}, -3, 3, -4, 4},
    // A constant: the span 0 widened by 1.
    {"constant 2", {0, 0, 0, 2, 0, 0, 0, 1}, -1, 1, 1, 3},
};

class ExactRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ExactRangeTest, SpansTheValuesTheStudyFindsWidenedByATenth) {
  const RangeCase& c = GetParam();
  const std::optional<std::array<Real, 2>> range = ExactRangeInProcess(c.coefficients, c.a, c.b);
  ASSERT_TRUE(range);
  // Within a few units of the last place: each value is rounded before the widening.
  EXPECT_NEAR(static_cast<double>((*range)[0]), static_cast<double>(c.y0), 1e-15);
  EXPECT_NEAR(static_cast<double>((*range)[1]), static_cast<double>(c.y1), 1e-15);
  EXPECT_EQ(ExactRangeInProcess(c.coefficients, c.b, c.a), range) << "the same reversed";
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactRangeTest, ::testing::ValuesIn(kRangeCases),
                         testing::CaseName());

TEST(ExactView, OfCoefficientsNearTheEndsOfTheRangeIsMade) {
  // Values far beyond a Real at F′'s roots: their balls are refined, never read unbounded.
  const Real big = 0x1p13000L, small = 0x1p-13000L;
  const ExactView view =
      ExactViewInProcess({big, -small, small, -big, small, big, -big, small},
                         {100, 873, 40, 579, -0x1p13000L, 0x1p13000L, 0, 0}, std::nullopt);
  ASSERT_TRUE(view.drawn);
  EXPECT_EQ(view.columns.size(), 774u);
  EXPECT_LT(view.y0, view.y1);
}

TEST(ExactRange, NoneWithoutAPointOfTheDomain) {
  // [0, 0] at the pole of 1/x; Den ≡ 0.
  EXPECT_FALSE(ExactRangeInProcess({0, 0, 0, 1, 0, 0, 1, 0}, 0, 0));
  EXPECT_FALSE(ExactRangeInProcess({0, 0, 0, 1, 0, 0, 0, 0}, -1, 1));
}

}  // namespace
}  // namespace grafici
