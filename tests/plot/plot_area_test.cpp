// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plot area for a client size, and its pixel map both ways.
#include "plot/plot_area.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/errors.h"

namespace grafici {
namespace {

// Margins are fixed: left 100, top 40, right = width − 60, bottom = height − 40. So 763 × 471
// gives 703 and 431, and width 0 gives −60, with no clamping.
TEST(PlotAreaTest, MarginsFromTheClientSize) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const struct {
    int width, height;
    int right, bottom;
  } cases[] = {
      {763, 471, 703, 431},
      {0, 0, -60, -40},
      {kMin + 10, kMin + 20, kMax - 49, kMax - 19},  // wraps to 32 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const PlotArea area = PlotArea::ForClientSize(c.width, c.height);
    EXPECT_EQ(area.left, 100);
    EXPECT_EQ(area.top, 40);
    EXPECT_EQ(area.right, c.right);
    EXPECT_EQ(area.bottom, c.bottom);
  }
  // The frame lies two pixels outside the area on every side.
  const PlotArea usual = PlotArea::ForClientSize(763, 471);
  EXPECT_EQ(usual.FrameLeft(), 98);
  EXPECT_EQ(usual.FrameTop(), 38);
  EXPECT_EQ(usual.FrameRight(), 705);
  EXPECT_EQ(usual.FrameBottom(), 433);
  // kMax − 60 + 2 stays in range, so nothing wraps here.
  EXPECT_EQ(PlotArea::ForClientSize(kMax, kMax).FrameRight(), kMax - 58);
  // SpansRow holds just for the frame's rows, 38 … 433 inclusive.
  EXPECT_FALSE(usual.SpansRow(37));
  EXPECT_TRUE(usual.SpansRow(38));
  EXPECT_TRUE(usual.SpansRow(433));
  EXPECT_FALSE(usual.SpansRow(434));
}

// [-2, 2] over columns 100 … 500, [-1, 3] over rows 440 … 40.
TEST(PlotAreaTest, ValuesToPixelsAndBack) {
  // A 560 × 480 client gives columns 100 … 500 and rows 40 … 440. The largest y goes to the top
  // row.
  const PlotMap map(PlotArea::ForClientSize(560, 480), -2, 2, -1, 3);
  EXPECT_EQ(map.Column(-2), 100);
  EXPECT_EQ(map.Column(2), 500);
  EXPECT_EQ(map.Column(0.125L), 312);  // 212.5 rounds half to even
  EXPECT_EQ(map.Column(0.375L), 338);  // 237.5 too
  EXPECT_EQ(map.Row(-1), 440);
  EXPECT_EQ(map.Row(3), 40);
  // y = 1 lies half way up [-1, 3], so it maps to the middle row: 440 − 200 = 240.
  EXPECT_EQ(map.Row(1), 240);
  EXPECT_EQ(map.XAtColumn(100), -2);
  EXPECT_EQ(map.XAtColumn(500), 2);
  EXPECT_EQ(map.XAtColumn(300), 0);
  EXPECT_EQ(map.XAtColumn(400), 1);
  EXPECT_EQ(map.YAtRow(440), -1);
  EXPECT_EQ(map.YAtRow(40), 3);
  EXPECT_EQ(map.YAtRow(140), 2);
  // Every pixel of the area must survive the round trip, so XAtColumn and YAtRow must return
  // values that Column and Row round back to the same pixel.
  for (int px = 100; px <= 500; ++px) ASSERT_EQ(map.Column(map.XAtColumn(px)), px) << px;
  for (int py = 40; py <= 440; ++py) ASSERT_EQ(map.Row(map.YAtRow(py)), py) << py;
}

TEST(PlotAreaTest, ARangeOfNoWidthFaults) {
  // Both value ranges have zero width, so mapping divides by zero. Only the common MathError base
  // is checked.
  const PlotMap flat(PlotArea::ForClientSize(560, 480), 1, 1, 0, 0);
  EXPECT_THROW(flat.Column(1), MathError);
  EXPECT_THROW(flat.Row(0), MathError);
  // Width 160 makes right = 100 = left, a pixel span of zero, so mapping a column back to a value
  // faults.
  const PlotMap one_column(PlotArea::ForClientSize(160, 480), -1, 1, 0, 1);
  EXPECT_THROW(one_column.XAtColumn(99), MathError);
}

}  // namespace
}  // namespace grafici
