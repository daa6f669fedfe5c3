// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale: ticks at 1, 2 or 5 × 10^k whose labels never overlap and read
// as the value the renderer's map puts at the tick's pixel; their drawing
// beside the plot, which it leaves alone.
#include "plot/plot_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/raster_canvas.h"
#include "core/checked.h"
#include "core/errors.h"
#include "plot/pixel_font.h"
#include "plot/plot_area.h"
#include "plot/render_plot.h"
#include "support/analysis_of.h"
#include "support/case_name.h"
#include "support/fake_plot_target.h"
#include "support/real_testing.h"
#include "support/separator.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

using testing::SameBits;

int Room30(std::string_view) { return 30; }
int Room14(std::string_view) { return 14; }
int RoomOfText(std::string_view label) { return TextWidth(label) + 12; }

Real Parsed(const char* text) { return ParseReal(text, '.'); }

// The map whose `axis` runs from w0 at pixel p0 to w1 at pixel p1 (the other
// axis from 0 to 1 over 100 … 500): x over columns left = p0 … right = p1,
// y over rows bottom = p0 … top = p1.
PlotMap AxisMap(ScaleAxis axis, int p0, int p1, Real w0, Real w1) {
  PlotArea area;
  if (axis == ScaleAxis::kX) {
    area.left = p0;
    area.right = p1;
    area.bottom = 500;
    area.top = 100;
    return PlotMap(area, w0, w1, 0, 1);
  }
  area.left = 100;
  area.right = 500;
  area.bottom = p0;
  area.top = p1;
  return PlotMap(area, 0, 1, w0, w1);
}

// The renderer's map of `axis` both ways: value → pixel, and pixel → value.
int PixelOf(const PlotMap& map, ScaleAxis axis, Real v) {
  return axis == ScaleAxis::kX ? map.Column(v) : map.Row(v);
}
Real ValueAt(const PlotMap& map, ScaleAxis axis, int p) {
  return axis == ScaleAxis::kX ? map.XAtColumn(p) : map.YAtRow(p);
}

// Every tick is right: its label reads as its value, the renderer's map
// puts that value at its pixel, and the value the map reads back at that
// pixel (as the readout and the zoom read it) lies within half a pixel of
// the tick's value and maps to the same pixel; ticks go up by value, lie
// within the pixels, and their labels do not overlap.
void ExpectTicksRight(ScaleAxis axis, int p0, int p1, Real w0, Real w1, char separator,
                      int (*room)(std::string_view), const std::vector<Tick>& ticks) {
  const PlotMap map = AxisMap(axis, p0, p1, w0, w1);
  const int low = std::min(p0, p1), high = std::max(p0, p1);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const Tick& t = ticks[i];
    SCOPED_TRACE(t.label);
    const std::optional<Real> read = TryParseReal(t.label, separator);
    ASSERT_TRUE(read);
    EXPECT_TRUE(SameBits(*read, t.value)) << testing::Hex(*read) << " " << testing::Hex(t.value);
    EXPECT_EQ(PixelOf(map, axis, *read), t.pixel);
    EXPECT_GE(t.pixel, low);
    EXPECT_LE(t.pixel, high);
    // Back from the pixel: the value there, within half a pixel's width and
    // the rounding of that sum (an ulp of the larger end).
    const Real per_pixel = Abs(w1 / 2 - w0 / 2) * 2 / static_cast<Real>(high - low);
    const Real ulp = std::max(Abs(w0), Abs(w1)) / Parsed("9.2E18");
    try {
      const Real back = ValueAt(map, axis, t.pixel);
      EXPECT_EQ(PixelOf(map, axis, back), t.pixel);
      EXPECT_LE(Abs(back - t.value), per_pixel / 2 * (1 + Real(1) / 1000000) + 2 * ulp)
          << testing::Hex(back);
    } catch (const Exception&) {
      // The way back overflows at the far ends of the range: nothing to compare.
    }
    if (i > 0) {
      const Tick& before = ticks[i - 1];
      EXPECT_LT(before.value, t.value);
      EXPECT_GE(2 * std::abs(t.pixel - before.pixel), room(before.label) + room(t.label));
    }
  }
}

struct TicksCase {
  const char* name;
  friend void PrintTo(const TicksCase& c, std::ostream* os) { *os << c.name; }
  ScaleAxis axis;
  int p0, p1;
  Real w0, w1;
  int (*room)(std::string_view);
  std::vector<std::string> labels;  // expected, with a full stop; empty: none
  std::vector<int> pixels{};        // expected where given
};

const TicksCase kCases[] = {
    {"x of [-1, 1]",
     ScaleAxis::kX,
     100,
     695,
     -1,
     1,
     Room30,
     {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"},
     // -0.8 is a little below itself, so its image is below 159.5: 159.
     {100, 159, 219, 278, 338, 398, 457, 516, 576, 636, 695}},
    {"x of [1, -1], reversed",
     ScaleAxis::kX,
     100,
     695,
     1,
     -1,
     Room30,
     {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"},
     {695, 636, 576, 516, 457, 398, 338, 278, 219, 159, 100}},
    {"y of the clip levels", ScaleAxis::kY, 442, 40, -20, 20, Room14, {"-20", "-18", "-16", "-14",
                                                                       "-12", "-10", "-8",  "-6",
                                                                       "-4",  "-2",  "0",   "2",
                                                                       "4",   "6",   "8",   "10",
                                                                       "12",  "14",  "16",  "18",
                                                                       "20"}},
    {"y of [0, 1] over a hundred rows",
     ScaleAxis::kY,
     140,
     40,
     0,
     1,
     Room14,
     {"0", "0.2", "0.4", "0.6", "0.8", "1"},
     {140, 120, 100, 80, 60, 40}},
    {"a narrow plot: steps of 10, labels touching",
     ScaleAxis::kX,
     100,
     160,
     -10,
     10,
     Room30,
     {"-10", "0", "10"}},
    {"narrower: steps of 20", ScaleAxis::kX, 100, 159, -10, 10, Room30, {"0"}},
    {"within one decade",
     ScaleAxis::kX,
     100,
     700,
     Parsed("0.11"),
     Parsed("0.19"),
     Room30,
     {"0.11", "0.115", "0.12", "0.125", "0.13", "0.135", "0.14", "0.145", "0.15", "0.155", "0.16",
      "0.165", "0.17", "0.175", "0.18", "0.185", "0.19"}},
    {"ten pixels: one tick",
     ScaleAxis::kX,
     100,
     110,
     Parsed("0.11"),
     Parsed("0.19"),
     Room30,
     {"0.15"}},
    {"huge numbers",
     ScaleAxis::kX,
     100,
     700,
     Parsed("-1E4000"),
     Parsed("1E4000"),
     RoomOfText,
     {"-1E4000", "-8E3999", "-6E3999", "-4E3999", "-2E3999", "0", "2E3999", "4E3999", "6E3999",
      "8E3999", "1E4000"}},
    {"tiny numbers",
     ScaleAxis::kX,
     100,
     700,
     Parsed("1E-4000"),
     Parsed("3E-4000"),
     RoomOfText,
     {"1E-4000", "1.5E-4000", "2E-4000", "2.5E-4000", "3E-4000"}},
    // b − a overflows: the renderer's map places nothing, nor does the scale.
    {"the whole range",
     ScaleAxis::kX,
     100,
     700,
     Parsed("-1.1E4932"),
     Parsed("1.1E4932"),
     RoomOfText,
     {}},
    // (b − a) · 600 overflows beyond a's own pixel: the map places a alone.
    {"half the range",
     ScaleAxis::kX,
     100,
     700,
     Parsed("-5E4931"),
     Parsed("5E4931"),
     RoomOfText,
     {"-5E4931"}},
    {"the largest range the map takes",
     ScaleAxis::kX,
     100,
     700,
     Parsed("-5E4928"),
     Parsed("5E4928"),
     RoomOfText,
     {"-5E4928", "-4E4928", "-3E4928", "-2E4928", "-1E4928", "0", "1E4928", "2E4928", "3E4928",
      "4E4928", "5E4928"}},
    {"no pixels", ScaleAxis::kX, 100, 100, -1, 1, Room30, {}},
    {"no width", ScaleAxis::kX, 100, 700, 1, 1, Room30, {}},
};

class ChooseTicksCase : public ::testing::TestWithParam<TicksCase> {};

TEST_P(ChooseTicksCase, LabelsAndPixels) {
  const TicksCase& c = GetParam();
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    const std::vector<Tick> ticks =
        ChooseTicks(AxisMap(c.axis, c.p0, c.p1, c.w0, c.w1), c.axis, separator, c.room);
    std::vector<std::string> labels, expected;
    std::vector<int> pixels;
    for (const Tick& t : ticks) {
      labels.push_back(t.label);
      pixels.push_back(t.pixel);
    }
    for (std::string label : c.labels) {
      for (char& ch : label) ch = ch == '.' ? separator : ch;
      expected.push_back(label);
    }
    EXPECT_EQ(labels, expected);
    if (!c.pixels.empty()) {
      EXPECT_EQ(pixels, c.pixels);
    }
    ExpectTicksRight(c.axis, c.p0, c.p1, c.w0, c.w1, separator, c.room, ticks);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseTicksCase, ::testing::ValuesIn(kCases), testing::CaseName());

// Random intervals of every magnitude and width, both ways round, on axes
// of random length: ticks may be few or none, never wrong.
TEST(ChooseTicks, RandomAxesHaveOnlyRightTicks) {
  std::mt19937_64 rng(2026);
  std::uniform_real_distribution<double> unit(-1, 1);
  int with_ticks = 0;
  for (int i = 0; i < 3000; ++i) {
    const int exponent = static_cast<int>(rng() % 9000) - 4500;
    const Real scale = Parsed(("1E" + std::to_string(exponent / (rng() % 4 ? 100 : 1))).c_str());
    const Real w0 = static_cast<Real>(unit(rng)) * scale;
    const Real width = static_cast<Real>(unit(rng)) * scale *
                       Parsed(("1E" + std::to_string(-static_cast<int>(rng() % 20))).c_str());
    const Real w1 = w0 + width;
    const int p0 = static_cast<int>(rng() % 800), p1 = static_cast<int>(rng() % 800);
    const ScaleAxis axis = i % 2 ? ScaleAxis::kX : ScaleAxis::kY;
    const std::vector<Tick> ticks =
        ChooseTicks(AxisMap(axis, p0, p1, w0, w1), axis, ',', RoomOfText);
    with_ticks += ticks.size() >= 2;
    ExpectTicksRight(axis, p0, p1, w0, w1, ',', RoomOfText, ticks);
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(with_ticks, 800) << "many axes get a scale";
}

TEST(ScaleTitle, GivesFWithItsCoefficientsAndTheInterval) {
  PlotState s;
  s.A = -1;
  s.B = Parsed("2.5");
  s.Coeffs = {1, 0, -1, 0, 0, 1, 0, -4};
  EXPECT_EQ(ScaleTitle(s, '.'),
            "F(x) = (1x^3 + 0x^2 - 1x + 0) / (0x^3 + 1x^2 + 0x - 4)   [-1, 2.5]");
  EXPECT_EQ(ScaleTitle(s, ','),
            "F(x) = (1x^3 + 0x^2 - 1x + 0) / (0x^3 + 1x^2 + 0x - 4)   [-1; 2,5]");
}

// The scale goes beside the plot: every pixel of the frame and inside it
// is the same with and without it; the ticks are on the frame's outer side.
TEST(DrawScale, LeavesThePlotAloneAndMarksTheTicks) {
  constexpr int kW = 763, kH = 471;
  PlotDescription plot{.separator = '.',
                       .state = testing::Sampled(-1, 1, {0, 0, 0, 1, 0, 0, 1, 0}),
                       .client_width = kW,
                       .client_height = kH};
  constexpr Color kBackground = 0x123456;
  RasterCanvas without(kW, kH, kBackground), with(kW, kH, kBackground);
  testing::FakePlotTarget plain(without), scaled(with);
  scaled.layers = {.scale = true, .wipe_scale = true, .background = kBackground};
  RenderPlot(plot, plain);
  RenderPlot(plot, scaled);
  int differ_inside = 0, ink_outside = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const bool inside = x >= 98 && x < kW - 58 && y >= 38 && y < kH - 38;
      if (inside) differ_inside += with.Pixel(x, y) != without.Pixel(x, y);
      if (!inside) ink_outside += with.Pixel(x, y) == kBlack;
    }
  }
  EXPECT_EQ(differ_inside, 0);
  EXPECT_GT(ink_outside, 500) << "numbers and title";
  // At the renderer's own map of each value, and back.
  const PlotMap map = MapOf(plot);
  const std::vector<Tick> ticks = ChooseTicks(map, ScaleAxis::kX, '.', RoomAlongX);
  ASSERT_EQ(ticks.size(), 11u);
  for (const Tick& tick : ticks) {
    EXPECT_EQ(map.Column(tick.value), tick.pixel) << tick.label;
    EXPECT_EQ(map.Column(map.XAtColumn(tick.pixel)), tick.pixel) << tick.label;
    EXPECT_EQ(with.Pixel(tick.pixel, map.Area().FrameBottom() + 1), kBlue) << tick.label;
  }
  // The rows of the clip levels, where the pole's column ends: -20 … 20 by
  // 5, as 2 would put them under 21 rows apart.
  const std::vector<Tick> rows = ChooseTicks(map, ScaleAxis::kY, '.', RoomAlongY);
  std::vector<std::string> labels;
  for (const Tick& tick : rows) labels.push_back(tick.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"-20", "-15", "-10", "-5", "0", "5", "10", "15", "20"}));
  for (const Tick& tick : rows) {
    EXPECT_EQ(map.Row(tick.value), tick.pixel) << tick.label;
    EXPECT_EQ(map.Row(map.YAtRow(tick.pixel)), tick.pixel) << tick.label;
    EXPECT_EQ(with.Pixel(map.Area().FrameLeft() - 2, tick.pixel), kBlue) << tick.label;
  }
}

// Whatever separator the regional settings give, the scale shows the
// numbers as typed: the title's with the separator's own glyph, never a
// blank, and every number of the axes reading back, with that separator, as
// the value of its tick.
TEST(DrawScale, ShowsTheSeparatorInForce) {
  constexpr int kW = 763, kH = 471;
  for (const char separator : {'.', ',', '#', '@', '\'', '!', ':', '/', '_', '~'}) {
    SCOPED_TRACE(std::string(1, separator));
    // F(x) = 2.5x on [-0.25, 1].
    const PlotDescription plot{
        .separator = separator,
        .state = testing::Sampled(Parsed("-0.25"), 1, {0, 0, Parsed("2.5"), 0, 0, 0, 0, 1}),
        .client_width = kW,
        .client_height = kH};
    RasterCanvas raster(kW, kH, kWhite);
    testing::FakePlotTarget target(raster);
    target.layers = {.scale = true, .wipe_scale = true, .background = kWhite};
    RenderPlot(plot, target);

    const std::string title = ScaleTitle(plot.state, separator);
    EXPECT_NE(title.find(testing::WithSeparator("2.5x", separator)), std::string::npos) << title;
    EXPECT_NE(title.find(testing::WithSeparator("[-0.25", separator)), std::string::npos) << title;
    // Each of the title's cells holds exactly its glyph; the separator's
    // hold ink.
    const PlotMap map = MapOf(plot);
    const PlotArea& area = map.Area();
    const int top = ScaleTitleTop(area);
    int separator_ink = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
      const int left = area.left + static_cast<int>(i) * kGlyphAdvance;
      for (int row = 0; row < kGlyphHeight; ++row) {
        for (int col = 0; col < kGlyphAdvance; ++col) {
          const bool ink = raster.Pixel(left + col, top + row) == kBlack;
          EXPECT_EQ(ink, GlyphPixel(title[i], col, row))
              << "at " << i << ": " << col << ", " << row;
          if (title[i] == separator) separator_ink += ink;
        }
      }
    }
    EXPECT_GT(separator_ink, 0) << "the separator drawn as a blank";

    int with_separator = 0;
    for (const auto& [axis, room] :
         {std::pair(ScaleAxis::kX, &RoomAlongX), std::pair(ScaleAxis::kY, &RoomAlongY)}) {
      for (const Tick& tick : ChooseTicks(map, axis, separator, room)) {
        const std::optional<Real> read = TryParseReal(tick.label, separator);
        ASSERT_TRUE(read) << tick.label;
        EXPECT_TRUE(SameBits(*read, tick.value)) << tick.label;
        with_separator += tick.label.find(separator) != std::string::npos;
      }
    }
    EXPECT_GT(with_separator, 0) << "numbers of the axes with a separator";
  }
}

}  // namespace
}  // namespace grafici
