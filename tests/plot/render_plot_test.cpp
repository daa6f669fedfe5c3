// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/render_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "analysis/sample_interval.h"
#include "canvas/raster_canvas.h"
#include "core/errors.h"
#include "support/analysis_of.h"
#include "support/fake_plot_target.h"
#include "support/recording_canvas.h"

namespace grafici {
namespace {

// Main window client sizes used below and the plot area they give.
constexpr int kW = 755, kH = 482;  // left 100, top 40, right 695, bottom 442

using testing::CanvasOp;
using testing::FakePlotTarget;
using testing::RecordingCanvas;
using testing::Sampled;

class RenderPlotTest : public ::testing::Test {
 protected:
  std::vector<CanvasOp> Render(const PlotState& s, int w = kW, int h = kH) {
    RecordingCanvas canvas;
    FakePlotTarget target(canvas);
    RenderPlot({.state = s, .client_width = w, .client_height = h}, target);
    EXPECT_EQ((std::vector<FakePlotTarget::Call>{FakePlotTarget::Call::kShow,
                                                 FakePlotTarget::Call::kStartDrawing}),
              target.calls);
    EXPECT_EQ(w, target.descriptions.at(0).client_width);
    return canvas.Ops();
  }

  // Frame, then the axis pen: the fixed opening of every drawing.
  static std::vector<CanvasOp> Opening(int w = kW, int h = kH) {
    return {CanvasOp::Brush(kWhite), CanvasOp::Pen(kBlue), CanvasOp::Rect(98, 38, w - 58, h - 38),
            CanvasOp::Pen(kNavy)};
  }

  // The ops from the curve pen on: one MoveTo and 300 LineTo.
  static std::vector<CanvasOp> CurvePart(const std::vector<CanvasOp>& ops) {
    const auto pen = std::find(ops.begin(), ops.end(), CanvasOp::Pen(kRed));
    return {pen, ops.end()};
  }
};

constexpr std::array<Real, 8> kIdentity = {0, 0, 1, 0, 0, 0, 0, 1};  // F(x) = x

TEST_F(RenderPlotTest, HalfWayAxisRoundsToEven) {
  // px = 100 + round(595 · 1/2) = 100 + 298. SupY is Xs[300], a hair below 1:
  // py = 442 + round(−402 · 1/(1 + SupY)) = 442 − 201.
  const PlotState s = Sampled(-1, 1, kIdentity);
  const std::vector<CanvasOp> ops = Render(s);
  std::vector<CanvasOp> expected = Opening();
  expected.insert(expected.end(),
                  {CanvasOp::Move(398, 40), CanvasOp::Line(398, 442), CanvasOp::Move(100, 241),
                   CanvasOp::Line(695, 241), CanvasOp::Pen(kRed), CanvasOp::Move(100, 442)});
  ASSERT_EQ(9 + SampleCount, ops.size());
  EXPECT_EQ(expected, std::vector<CanvasOp>(ops.begin(), ops.begin() + 10));
  EXPECT_EQ(CanvasOp::Line(695, 40), ops.back());
}

TEST_F(RenderPlotTest, EndsAtZeroCountAsInside) {
  // On [0, 5] both the interval and the values start at 0: the axes lie on
  // the left and bottom edges of the plot area.
  const PlotState s = Sampled(0, 5, kIdentity);
  ASSERT_EQ(0, s.InfY);
  std::vector<CanvasOp> expected = Opening();
  expected.insert(expected.end(), {CanvasOp::Move(100, 40), CanvasOp::Line(100, 442),
                                   CanvasOp::Move(100, 442), CanvasOp::Line(695, 442)});
  const std::vector<CanvasOp> ops = Render(s);
  EXPECT_EQ(expected, std::vector<CanvasOp>(ops.begin(), ops.begin() + 8));
}

TEST_F(RenderPlotTest, RightEndAtZeroPutsTheAxisOnTheRightEdge) {
  const std::vector<CanvasOp> ops = Render(Sampled(-5, 0, kIdentity));
  EXPECT_EQ(CanvasOp::Move(695, 40), ops[4]);
  EXPECT_EQ(CanvasOp::Line(695, 442), ops[5]);
}

TEST_F(RenderPlotTest, ReversedIntervalDrawsNoVerticalAxisAndAMirroredCurve) {
  // From 5 down to −5: a is at the left edge, so F(x) = x falls to the right.
  const PlotState s = Sampled(5, -5, kIdentity);
  const std::vector<CanvasOp> ops = Render(s);
  std::vector<CanvasOp> expected = Opening();
  expected.insert(expected.end(), {CanvasOp::Move(100, 241), CanvasOp::Line(695, 241),
                                   CanvasOp::Pen(kRed), CanvasOp::Move(100, 40)});
  ASSERT_EQ(7 + SampleCount, ops.size());
  EXPECT_EQ(expected, std::vector<CanvasOp>(ops.begin(), ops.begin() + 8));
  EXPECT_EQ(CanvasOp::Line(695, 442), ops.back());

  // Point for point the mirror image of the same function on [−5, 5]: the
  // same columns, and rows reflected within a pixel (half-way values round
  // to even in both drawings, which breaks exact symmetry).
  const std::vector<CanvasOp> upright = CurvePart(Render(Sampled(-5, 5, kIdentity)));
  const std::vector<CanvasOp> mirrored = CurvePart(ops);
  ASSERT_EQ(upright.size(), mirrored.size());
  for (std::size_t i = 1; i < upright.size(); ++i) {
    EXPECT_EQ(upright[i].x1, mirrored[i].x1) << "point " << i - 1;
    EXPECT_NEAR(442 + 40 - upright[i].y1, mirrored[i].y1, 1) << "point " << i - 1;
  }
}

TEST_F(RenderPlotTest, PositiveValuesDrawNoHorizontalAxis) {
  // F(x) = x + 10 on [−1, 1]: lowest sample on the bottom edge, highest on top.
  const PlotState s = Sampled(-1, 1, {0, 0, 1, 10, 0, 0, 0, 1});
  ASSERT_GT(s.InfY, 0);
  const std::vector<CanvasOp> ops = Render(s);
  std::vector<CanvasOp> expected = Opening();
  expected.insert(expected.end(), {CanvasOp::Move(398, 40), CanvasOp::Line(398, 442),
                                   CanvasOp::Pen(kRed), CanvasOp::Move(100, 442)});
  ASSERT_EQ(7 + SampleCount, ops.size());
  EXPECT_EQ(expected, std::vector<CanvasOp>(ops.begin(), ops.begin() + 8));
  EXPECT_EQ(CanvasOp::Line(695, 40), ops.back());
}

TEST_F(RenderPlotTest, NegativeValuesDrawNoHorizontalAxis) {
  const PlotState s = Sampled(-1, 1, {0, 0, 1, -10, 0, 0, 0, 1});
  const std::vector<CanvasOp> ops = Render(s);
  EXPECT_EQ(CanvasOp::Pen(kRed), ops[6]);
}

// Abscissas 0, 1, …, 300 over a plot area 600 pixels wide: x = 100 + 2i.
// Values 0 and the clip levels: 0 → 241, +20 → top 40, −20 → bottom 442.
PlotState ClippedTwice() {
  PlotState s{};
  s.A = 0;
  s.B = 300;
  s.InfY = -20;
  s.SupY = 20;
  for (std::size_t i = 0; i < SampleCount; ++i) {
    s.Xs[i] = i;
    s.Ys[i] = (i >= 100 && i <= 150) ? 20 : (i >= 200 && i <= 250) ? -20 : 0;
  }
  return s;
}
constexpr int kWide = 760;  // right = 700

TEST_F(RenderPlotTest, ClippedStretchesRunAlongTheTopAndBottomEdges) {
  const std::vector<CanvasOp> ops = Render(ClippedTwice(), kWide);
  std::vector<CanvasOp> expected = Opening(kWide);
  expected.insert(expected.end(),
                  {CanvasOp::Move(100, 40), CanvasOp::Line(100, 442), CanvasOp::Move(100, 241),
                   CanvasOp::Line(700, 241), CanvasOp::Pen(kRed), CanvasOp::Move(100, 241)});
  for (int i = 1; i < SampleCount; ++i) {
    const int y = (i >= 100 && i <= 150) ? 40 : (i >= 200 && i <= 250) ? 442 : 241;
    expected.push_back(CanvasOp::Line(100 + 2 * i, y));
  }
  EXPECT_EQ(expected, ops);
}

TEST_F(RenderPlotTest, DrawsOntoARaster) {
  RasterCanvas raster(kWide + 10, kH + 10, kBlack);
  DrawPlot(ClippedTwice(), kWide, kH, raster);
  EXPECT_EQ(kBlue, raster.Pixel(98, 38));    // frame outline, top left
  EXPECT_EQ(kBlue, raster.Pixel(701, 443));  // bottom right, edges exclusive
  EXPECT_EQ(kBlack, raster.Pixel(702, 443));
  EXPECT_EQ(kBlack, raster.Pixel(701, 444));
  EXPECT_EQ(kWhite, raster.Pixel(99, 39));
  EXPECT_EQ(kWhite, raster.Pixel(700, 442));  // right of the axis end point
  EXPECT_EQ(kNavy, raster.Pixel(100, 41));    // vertical axis
  EXPECT_EQ(kNavy, raster.Pixel(300, 241));   // horizontal axis under the top stretch
  EXPECT_EQ(kRed, raster.Pixel(300, 40));     // stretch clipped at +20
  EXPECT_EQ(kRed, raster.Pixel(550, 442));    // stretch clipped at −20
  EXPECT_EQ(kRed, raster.Pixel(150, 241));    // curve over the axis
}

TEST_F(RenderPlotTest, FaultAfterTheFrameKeepsTheFrameAndStops) {
  // B − A is beyond the extended range; the samples are never reached.
  PlotState s{};
  s.A = -1e4931L;
  s.B = 1e4931L;
  s.InfY = -1;
  s.SupY = 1;
  RecordingCanvas canvas;
  EXPECT_THROW(DrawPlot(s, kW, kH, canvas), OverflowError);
  EXPECT_EQ(Opening(), canvas.Ops());
}

TEST_F(RenderPlotTest, FaultInTheCurveKeepsWhatWasDrawn) {
  // No vertical axis (A > 0); the first abscissa overflows its map.
  PlotState s{};
  s.A = 1e4931L;
  s.B = 1.1e4932L;
  s.InfY = -1;
  s.SupY = 1;
  s.Xs[0] = 1.1e4932L;
  RecordingCanvas canvas;
  EXPECT_THROW(DrawPlot(s, kW, kH, canvas), OverflowError);
  std::vector<CanvasOp> expected = Opening();
  expected.insert(expected.end(),
                  {CanvasOp::Move(100, 241), CanvasOp::Line(695, 241), CanvasOp::Pen(kRed)});
  EXPECT_EQ(expected, canvas.Ops());
}

TEST_F(RenderPlotTest, FrameFollowsTheMainWindowSize) {
  // A small main window gives a small plot area, whatever the plot window's size.
  const std::vector<CanvasOp> ops = Render(Sampled(-1, 1, kIdentity), 300, 200);
  EXPECT_EQ(CanvasOp::Rect(98, 38, 242, 162), ops[2]);
  EXPECT_EQ(CanvasOp::Move(100 + 70, 40), ops[4]);  // 140/2 = 70
}

// Sizes near the ends of the int range wrap to 32 bits (PlotArea), without
// undefined behaviour (UBSan checks it in the sanitizer build).
TEST_F(RenderPlotTest, ClientSizesAtTheEndsOfTheIntRangeWrap) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const PlotState s = Sampled(-1, 1, kIdentity);
  EXPECT_EQ(CanvasOp::Rect(98, 38, kMax - 57, kMax - 27), Render(s, kMin, kMin + 10)[2]);
  EXPECT_EQ(CanvasOp::Rect(98, 38, kMin + 1, kMin), Render(s, kMin + 59, kMin + 38)[2]);
  EXPECT_EQ(CanvasOp::Rect(98, 38, kMax - 58, kMax - 38), Render(s, kMax, kMax)[2]);
  EXPECT_EQ(CanvasOp::Rect(98, 38, -58, -38), Render(s, 0, 0)[2]);
}

}  // namespace
}  // namespace grafici
