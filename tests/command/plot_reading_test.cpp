// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Values read off a plot: the abscissa under a pixel column and F there,
// evaluated as the draw command evaluates it and written as the result boxes
// write it.
#include "command/plot_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "analysis/rational_value.h"
#include "plot/map_to_pixel.h"
#include "plot/plot_area.h"
#include "plot/render_plot.h"
#include "support/analysis_of.h"
#include "support/recording_canvas.h"

namespace grafici::testing {
namespace {

// F(x) = 1/x: d' = 1, c'' = 1, d'' = 0.
constexpr std::array<Real, 8> kReciprocal = {0, 0, 0, 1, 0, 0, 1, 0};

// A plot of F on [a, b] scaled to a main window of width × height.
PlotDescription Plot(Real a, Real b, const std::array<Real, 8>& coeffs, int width = 560,
                     int height = 400, char separator = '.') {
  PlotDescription plot;
  plot.state = Sampled(a, b, coeffs);
  plot.client_width = width;
  plot.client_height = height;
  plot.separator = separator;
  return plot;
}

// 1/x on [-2, 2] over columns 100 … 500: one column is 0.01.
TEST(PlotReadingTest, ColumnsReadTheirAbscissaAndFThere) {
  const PlotDescription plot = Plot(-2, 2, kReciprocal);
  const struct {
    int px;
    const char* x;
    const char* y;
  } cases[] = {
      {100, "-2.000", "-0.500"}, {150, "-1.500", "-0.667"},
      {297, "-0.030", "-Inf"},   {300, "0.000", "+Inf"},  // the denominator is exactly 0
      {325, "0.250", "4.000"},   {500, "2.000", "0.500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.px);
    const std::optional<PlotReading> reading = ReadingAtColumn(plot, c.px);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->x_text, c.x);
    EXPECT_EQ(reading->y_text, c.y);
    EXPECT_EQ(reading->px, c.px);
  }
  EXPECT_FALSE(ReadingAtColumn(plot, 99));
  EXPECT_FALSE(ReadingAtColumn(plot, 501));
}

TEST(PlotReadingTest, TextsUseTheSeparatorOfThePlot) {
  const auto reading = ReadingAtColumn(Plot(-2, 2, kReciprocal, 560, 400, ','), 150);
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->x_text, "-1,500");
  EXPECT_EQ(reading->y_text, "-0,667");
}

// The functions a user tries first, at every column: the abscissa lies under
// the column (the pixel map sends it back there), and the value is F's at
// that abscissa by the evaluator, to the bit, on the curve's pixel row.
TEST(PlotReadingTest, EveryColumnReadsFUnderIt) {
  const struct {
    const char* name;
    Real a, b;
    std::array<Real, 8> coeffs;
  } functions[] = {
      {"1/x", -1, 1, kReciprocal},
      {"x^2 - 1", -2, 2, {0, 1, 0, -1, 0, 0, 0, 1}},
      {"(x^3 - x)/(x^2 - 4)", -5, 5, {1, 0, -1, 0, 0, 1, 0, -4}},
      {"reversed", 5, -5, {1, 0, -1, 0, 0, 1, 0, -4}},
  };
  for (const auto& f : functions) {
    SCOPED_TRACE(f.name);
    const PlotDescription plot = Plot(f.a, f.b, f.coeffs, 763, 471);
    const auto& c = f.coeffs;
    const PlotArea area = MapOf(plot).Area();
    for (int px = area.left; px <= area.right; ++px) {
      const std::optional<PlotReading> r = ReadingAtColumn(plot, px);
      ASSERT_TRUE(r) << px;
      ASSERT_EQ(MapToPixel(area.left, area.right, f.a, f.b, r->x), px);
      ASSERT_EQ(r->y, RationalValue(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], r->x)) << px;
      ASSERT_EQ(r->py, MapToPixel(471 - 40, 40, plot.state.InfY, plot.state.SupY, r->y));
    }
  }
}

TEST(PlotReadingTest, SamplesReadWhereTheCurvePassesThem) {
  const PlotDescription plot = Plot(-1, 1, kReciprocal, 763, 471);
  const PlotState& s = plot.state;
  for (const std::size_t i : std::array<std::size_t, 6>{0, 1, 149, 150, 151, 300}) {
    SCOPED_TRACE(i);
    const auto r = ReadingAtSample(plot, static_cast<int>(i));  // at most 300
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, s.Xs[i]);
    EXPECT_EQ(r->y, s.Ys[i]);
    EXPECT_EQ(r->px, MapToPixel(100, 703, s.A, s.B, s.Xs[i]));
    EXPECT_EQ(r->py, MapToPixel(431, 40, s.InfY, s.SupY, s.Ys[i]));
  }
  EXPECT_EQ(ReadingAtSample(plot, 0)->x_text, "-1.000");
  EXPECT_EQ(ReadingAtSample(plot, 0)->y_text, "-1.000");
  EXPECT_FALSE(ReadingAtSample(plot, -1));
  EXPECT_FALSE(ReadingAtSample(plot, 301));
}

// The readout's pixel for each sample is the vertex the renderer draws it at:
// both ask one plot area and one pixel map. The sizes include one whose right
// margin is not the usual.
TEST(PlotReadingTest, EachSampleReadsAtTheVertexTheRendererDraws) {
  for (const auto& [width, height] :
       {std::pair{763, 471}, std::pair{300, 200}, std::pair{1601, 97}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const PlotDescription plot =
        Plot(-3, 3, {1, 0, -2, 1, 0, 1, 0, 4}, width, height);  // (x^3 - 2x + 1)/(x^2 + 4)
    RecordingCanvas canvas;
    DrawPlot(plot.state, width, height, canvas);
    const auto& ops = canvas.Ops();
    auto vertex = std::find(ops.begin(), ops.end(), CanvasOp::Pen(kRed));
    ASSERT_NE(vertex, ops.end());
    for (int i = 0; i < SampleCount; ++i) {
      ++vertex;
      ASSERT_NE(vertex, ops.end()) << i;
      const auto r = ReadingAtSample(plot, i);
      ASSERT_TRUE(r) << i;
      EXPECT_EQ(vertex->x1, r->px) << i;
      EXPECT_EQ(vertex->y1, r->py) << i;
    }
    EXPECT_EQ(std::next(vertex), ops.end());
  }
}

TEST(PlotReadingTest, AFaultReadsNothing) {
  // Ends near the top of the extended range: B − A overflows.
  const Real huge = 1e4930L;
  PlotDescription plot = Plot(-1, 1, kReciprocal, 763, 471);
  plot.state.A = -huge;
  plot.state.B = huge;
  EXPECT_FALSE(ReadingAtColumn(plot, 300));
}

}  // namespace
}  // namespace grafici::testing
