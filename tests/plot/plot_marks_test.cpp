// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study's marks on the plot: each point's symbol centred on the pixel
// the renderer's map gives its exact value, the asymptotes dashed at the
// map's pixels, everything inside the plot area, and nothing that lies
// outside [a, b] or beyond the rows the plot shows.
#include "plot/plot_marks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "canvas/raster_canvas.h"
#include "core/checked.h"
#include "plot/dashed_path.h"
#include "plot/plot_area.h"
#include "plot/render_plot.h"
#include "study/function_study.h"
#include "support/analysis_of.h"
#include "support/case_name.h"
#include "support/recording_canvas.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

using testing::CanvasOp;
using testing::RecordingCanvas;
using testing::Sampled;

constexpr int kW = 763, kH = 471;  // the designed client size

// A point as the user reads it off the study: its kind and its exact
// coordinates as decimals (40 digits where irrational, read to the nearest
// Real).
struct ShownPoint {
  MarkKind kind;
  const char* x;
  const char* y;
};

struct MarksCase {
  const char* name;
  const char* a;
  const char* b;
  std::array<Real, 8> coefficients;  // a', b', c', d', a'', b'', c'', d''
  // The points shown, zeros first, then extrema, then inflections (the
  // order they are drawn in, so an inflection on a zero shows over it).
  std::vector<ShownPoint> points;
  std::vector<const char*> poles;                           // the vertical asymptotes shown
  std::optional<std::pair<const char*, const char*>> line;  // slope, intercept
  bool steep = false;                                       // the line crosses many rows a column

  friend void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }
};

constexpr std::array<Real, 8> kReciprocal = {0, 0, 0, 1, 0, 0, 1, 0};
constexpr std::array<Real, 8> kSquareMinusOne = {0, 1, 0, -1, 0, 0, 0, 1};
constexpr std::array<Real, 8> kOddCubic = {1, 0, -1, 0, 0, 1, 0, -4};  // (x³ − x)/(x² − 4)

constexpr const char* kX1 = "3.259367328636003737840440576710830018272";
constexpr const char* kY1 = "4.735646988561152319925954659298352629268";
constexpr const char* kX2 = "0.6136160175714131473388248230715695925593";
constexpr const char* kY2 = "0.1055821941981187865481270904296468842741";
constexpr const char* kMinusX1 = "-3.259367328636003737840440576710830018272";
constexpr const char* kMinusY1 = "-4.735646988561152319925954659298352629268";
constexpr const char* kMinusX2 = "-0.6136160175714131473388248230715695925593";
constexpr const char* kMinusY2 = "-0.1055821941981187865481270904296468842741";

using enum MarkKind;

// Every point of the odd cubic lies in [−5, 5].
const std::vector<ShownPoint> kOddCubicOnMinusFiveFive = {
    {kZero, "-1", "0"},   {kZero, "0", "0"},
    {kZero, "1", "0"},    {kMaximum, kMinusX1, kMinusY1},
    {kMaximum, kX2, kY2}, {kMinimum, kMinusX2, kMinusY2},
    {kMinimum, kX1, kY1}, {kInflection, "0", "0"}};

const MarksCase kCases[] = {
    {"reciprocal", "-1", "1", kReciprocal, {}, {"0"}, std::pair{"0", "0"}},
    {"square_minus_one",
     "-2",
     "2",
     kSquareMinusOne,
     {{kZero, "-1", "0"}, {kZero, "1", "0"}, {kMinimum, "0", "-1"}},
     {},
     {}},
    {"square_minus_one_reversed",
     "2",
     "-2",
     kSquareMinusOne,
     {{kZero, "-1", "0"}, {kZero, "1", "0"}, {kMinimum, "0", "-1"}},
     {},
     {}},
    {"odd_cubic", "-5", "5", kOddCubic, kOddCubicOnMinusFiveFive, {"-2", "2"}, std::pair{"1", "0"}},
    {"odd_cubic_reversed",
     "5",
     "-5",
     kOddCubic,
     kOddCubicOnMinusFiveFive,
     {"-2", "2"},
     std::pair{"1", "0"}},
    // Zeros −1 and 0, the minimum at −0.61 and the inflection lie left of a.
    {"odd_cubic_right_part",
     "0.5",
     "5",
     kOddCubic,
     {{kZero, "1", "0"}, {kMaximum, kX2, kY2}, {kMinimum, kX1, kY1}},
     {"2"},
     std::pair{"1", "0"}},
    // Nothing of x² − 1 lies in [2, 3].
    {"outside_the_interval", "2", "3", kSquareMinusOne, {}, {}, {}},
    // The maximum 30 at 0 is beyond the clip level 20, the asymptote y = 0
    // below the least sample 6: nothing is shown.
    {"beyond_the_rows_shown", "-2", "2", {0, 0, 0, 30, 0, 1, 0, 1}, {}, {}, {}},
    // x³/(x² + 1) near 0: the values are tiny, the asymptote y = x runs
    // through the area within a column or two; zero and inflection at 0.
    {"steep_asymptote",
     "-0.01",
     "0.01",
     {1, 0, 0, 0, 0, 1, 0, 1},
     {{kZero, "0", "0"}, {kInflection, "0", "0"}},
     {},
     std::pair{"1", "0"},
     true},
};

Real Read(const char* text) { return ParseReal(text, '.'); }

PlotDescription Plot(const MarksCase& c) {
  return {.state = Sampled(Read(c.a), Read(c.b), c.coefficients),
          .client_width = kW,
          .client_height = kH};
}

// The exact study of the plot's F, as the draw command hands it over.
FunctionStudy StudyOf(const PlotDescription& plot) {
  const PlotState& s = plot.state;
  return StudyInProcess(s.Coeffs, s.A, s.B, StudyPositions::kWith);
}

// Studies F of `plot` and draws its marks.
void DrawStudiedMarks(const PlotDescription& plot, Canvas& canvas) {
  DrawStudyMarks(plot, StudyOf(plot), canvas);
}

class PlotMarksCase : public ::testing::TestWithParam<MarksCase> {};

// Every pixel the marks draw: symbols where the table's points map, in
// their colours, and black dashes exactly on the asymptotes' pixels.
TEST_P(PlotMarksCase, MarksLieWhereTheMapPutsTheExactValues) {
  const MarksCase& c = GetParam();
  const PlotDescription plot = Plot(c);
  const PlotMap map = MapOf(plot);
  const PlotArea& area = map.Area();
  RasterCanvas drawn(kW, kH, kNeverDrawn);
  DrawStudiedMarks(plot, drawn);

  // The symbols, as the user sees them, centred where the map puts each point.
  RasterCanvas symbols(kW, kH, kNeverDrawn);
  for (const ShownPoint& p : c.points) {
    const int cx = map.Column(Read(p.x)), cy = map.Row(Read(p.y));
    ASSERT_TRUE(area.Contains(cx, cy)) << p.x << " " << p.y;
    for (int dy = -kMarkRadius; dy <= kMarkRadius; ++dy) {
      for (int dx = -kMarkRadius; dx <= kMarkRadius; ++dx) {
        const int x = cx + dx, y = cy + dy;
        if (!MarkPixel(p.kind, dx, dy) || x < area.left || x > area.right || y < area.top ||
            y > area.bottom) {
          continue;
        }
        symbols.SetPenColor(MarkColor(p.kind));
        symbols.MoveTo(x, y);
        symbols.LineTo(x + 1, y);
      }
    }
  }

  // The asymptotes' pixels: each pole's column from the area's top, and
  // the line's row in every column (Row of slope · XAtColumn + intercept),
  // dashed from the area's left edge.
  std::set<std::pair<int, int>> dashes;
  constexpr int kPeriod = kDashOn + kDashOff;
  for (const char* pole : c.poles) {
    const int x = map.Column(Read(pole));
    for (int y = area.top; y <= area.bottom; ++y) {
      if ((y - area.top) % kPeriod < kDashOn) dashes.insert({x, y});
    }
  }
  std::vector<std::int64_t> line_rows;
  if (c.line) {
    const Real slope = Read(c.line->first), intercept = Read(c.line->second);
    for (int x = area.left; x <= area.right; ++x) {
      const Real y = CheckedAdd(CheckedMul(slope, map.XAtColumn(x)), intercept);
      std::int64_t row;
      try {
        row = map.Row(y);
      } catch (const Exception&) {
        row = y > 0 ? -(std::int64_t{1} << 40) : std::int64_t{1} << 40;
      }
      line_rows.push_back(row);
      if (!c.steep && row >= area.top && row <= area.bottom &&
          (x - area.left) % kPeriod < kDashOn) {
        dashes.insert({x, static_cast<int>(row)});
      }
    }
  }

  int black = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const Paint want = symbols.Pixel(x, y);
      const Paint got = drawn.Pixel(x, y);
      if (want != kNeverDrawn) {
        EXPECT_EQ(want, got) << "pixel " << x << ", " << y;
        continue;
      }
      const bool inside = area.Contains(x, y);
      if (got == kAsymptoteColor) ++black;
      if (c.steep && got == kAsymptoteColor && inside) {
        // Within the rows from the column's own row halfway to each neighbour's.
        const std::size_t i = static_cast<std::size_t>(x - area.left);
        std::int64_t low = line_rows[i], high = line_rows[i];
        for (const std::size_t j : {i - 1, i + 1}) {
          if (j >= line_rows.size()) continue;
          const std::int64_t half = (line_rows[j] - line_rows[i]) / 2;
          low = std::min(low, line_rows[i] + half - 1);
          high = std::max(high, line_rows[i] + half + 1);
        }
        EXPECT_TRUE(y >= low && y <= high) << "pixel " << x << ", " << y;
        continue;
      }
      EXPECT_EQ(dashes.contains({x, y}) ? kAsymptoteColor : kNeverDrawn, got)
          << "pixel " << x << ", " << y;
    }
  }
  if (c.steep) {
    EXPECT_GT(black, (area.bottom - area.top) / 3);
  }
}

// Vector output covers exactly the raster's pixels only for lines along a
// row or a column: every line the marks draw is one.
TEST_P(PlotMarksCase, EveryLineRunsAlongARowOrAColumn) {
  RecordingCanvas canvas;
  DrawStudiedMarks(Plot(GetParam()), canvas);
  const std::vector<CanvasOp>& ops = canvas.Ops();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != CanvasOp::Kind::kLineTo) continue;
    ASSERT_GT(i, 0u);
    ASSERT_EQ(CanvasOp::Kind::kMoveTo, ops[i - 1].kind) << ToString(ops[i]);
    EXPECT_TRUE(ops[i].x1 == ops[i - 1].x1 || ops[i].y1 == ops[i - 1].y1) << ToString(ops[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotMarksCase, ::testing::ValuesIn(kCases), testing::CaseName());

// A constant F and an F whose Den is 0 everywhere have nothing to mark:
// nothing is drawn, nothing fails, also though the plot's range is a point.
TEST(PlotMarks, NothingToMarkDrawsNothing) {
  const std::array<Real, 8> constant = {0, 0, 2, 0, 0, 0, 1, 0};  // 2x/x
  const std::array<Real, 8> undefined = {0, 0, 1, 0, 0, 0, 0, 0};
  for (const auto& coefficients : {constant, undefined}) {
    RecordingCanvas canvas;
    const PlotDescription plot{
        .state = Sampled(-1, 1, coefficients), .client_width = kW, .client_height = kH};
    EXPECT_NO_THROW(DrawStudiedMarks(plot, canvas));
    EXPECT_TRUE(canvas.Ops().empty());
  }
}

// The marks are a layer: off, or on before the study is there, the drawing
// is the plot's alone; on, the plot's drawing comes first, unchanged.
TEST(PlotMarks, TheLayerAddsToThePlot) {
  const PlotDescription plot{
      .state = Sampled(-5, 5, kOddCubic), .client_width = kW, .client_height = kH};
  const FunctionStudy study = StudyOf(plot);
  RecordingCanvas plain, marked, alone, waiting;
  DrawPlot(plot.state, kW, kH, plain);
  DrawPicture(plot, {}, &study, alone);
  DrawPicture(plot, {.points = true}, nullptr, waiting);
  DrawPicture(plot, {.points = true}, &study, marked);
  EXPECT_EQ(plain.Ops(), alone.Ops());
  EXPECT_EQ(plain.Ops(), waiting.Ops());
  ASSERT_GT(marked.Ops().size(), plain.Ops().size());
  EXPECT_TRUE(std::equal(plain.Ops().begin(), plain.Ops().end(), marked.Ops().begin()));
}

// Symbols near the area's edges are cut at its edges, never drawn over the
// frame: a minimum on the bottom row, zeros at the interval's ends.
TEST(PlotMarks, SymbolsAreCutAtTheAreasEdges) {
  const PlotDescription plot{
      .state = Sampled(-1, 1, kSquareMinusOne), .client_width = kW, .client_height = kH};
  const PlotArea area = MapOf(plot).Area();
  RasterCanvas drawn(kW, kH, kNeverDrawn);
  DrawStudiedMarks(plot, drawn);
  int inside = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (drawn.Pixel(x, y) == kNeverDrawn) continue;
      EXPECT_TRUE(area.Contains(x, y)) << x << ", " << y;
      ++inside;
    }
  }
  EXPECT_GT(inside, 0);
}

}  // namespace
}  // namespace grafici
