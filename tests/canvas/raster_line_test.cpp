// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <random>
#include <vector>

#include "canvas/raster_canvas.h"
#include "raster_picture.h"
#include "support/case_name.h"

namespace grafici {
namespace {

using testing::InkedPixels;
using testing::Picture;
using testing::Point;
using testing::TestRaster;

std::vector<Point> Sorted(std::vector<Point> v) {
  std::sort(v.begin(), v.end());
  return v;
}

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::vector<Point> pixels;  // on a 9 × 9 raster
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class RasterLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RasterLineTest, DrawsExactPixelsAndEndsAtTheEndPoint) {
  const LineCase& c = GetParam();
  RasterCanvas canvas = TestRaster(9, 9);
  canvas.MoveTo(c.x0, c.y0);
  canvas.LineTo(c.x1, c.y1);
  EXPECT_EQ(Sorted(c.pixels), InkedPixels(canvas));
  EXPECT_EQ(c.x1, canvas.PenX());
  EXPECT_EQ(c.y1, canvas.PenY());
}

// From (4, 4) into each octant. With a slope of 1/4 the third pixel lies
// exactly half-way between two rows (or columns) and takes the smaller one.
INSTANTIATE_TEST_SUITE_P(
    Octants, RasterLineTest,
    ::testing::Values(LineCase{"tie E-SE", 4, 4, 8, 5, {{4, 4}, {5, 4}, {6, 4}, {7, 5}}},
                      LineCase{"tie E-NE", 4, 4, 8, 3, {{4, 4}, {5, 4}, {6, 3}, {7, 3}}},
                      LineCase{"tie W-SW", 4, 4, 0, 5, {{4, 4}, {3, 4}, {2, 4}, {1, 5}}},
                      LineCase{"tie W-NW", 4, 4, 0, 3, {{4, 4}, {3, 4}, {2, 3}, {1, 3}}},
                      LineCase{"tie S-SE", 4, 4, 5, 8, {{4, 4}, {4, 5}, {4, 6}, {5, 7}}},
                      LineCase{"tie S-SW", 4, 4, 3, 8, {{4, 4}, {4, 5}, {3, 6}, {3, 7}}},
                      LineCase{"tie N-NE", 4, 4, 5, 0, {{4, 4}, {4, 3}, {4, 2}, {5, 1}}},
                      LineCase{"tie N-NW", 4, 4, 3, 0, {{4, 4}, {4, 3}, {3, 2}, {3, 1}}},
                      // The same segments drawn the other way cover the same pixels but
                      // for the ends: the tie pixel does not depend on the direction.
                      LineCase{"tie E-SE reversed", 8, 5, 4, 4, {{8, 5}, {7, 5}, {6, 4}, {5, 4}}},
                      LineCase{"tie S-SW reversed", 3, 8, 4, 4, {{3, 8}, {3, 7}, {3, 6}, {4, 5}}},
                      // Slope 2/5: no ties.
                      LineCase{"E-SE", 4, 4, 9, 6, {{4, 4}, {5, 4}, {6, 5}, {7, 5}, {8, 6}}},
                      LineCase{"W-NW", 4, 4, -1, 2, {{4, 4}, {3, 4}, {2, 3}, {1, 3}, {0, 2}}},
                      LineCase{"S-SW", 4, 4, 2, 9, {{4, 4}, {4, 5}, {3, 6}, {3, 7}, {2, 8}}},
                      LineCase{"N-NE", 4, 4, 6, -1, {{4, 4}, {4, 3}, {5, 2}, {5, 1}, {6, 0}}},
                      LineCase{
                          "E-SE no tie reversed", 9, 6, 4, 4, {{8, 6}, {7, 5}, {6, 5}, {5, 4}}},
                      // Diagonals walk along y and hit every pixel on the diagonal.
                      LineCase{"diagonal SE", 4, 4, 7, 7, {{4, 4}, {5, 5}, {6, 6}}},
                      LineCase{"diagonal NW", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
                      LineCase{"diagonal NE", 4, 4, 7, 1, {{4, 4}, {5, 3}, {6, 2}}},
                      LineCase{"horizontal right", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                      LineCase{"horizontal left", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
                      LineCase{"vertical down", 6, 0, 6, 3, {{6, 0}, {6, 1}, {6, 2}}},
                      LineCase{"vertical up", 6, 3, 6, 0, {{6, 3}, {6, 2}, {6, 1}}},
                      LineCase{"one pixel", 2, 2, 3, 3, {{2, 2}}},
                      LineCase{"zero length", 4, 4, 4, 4, {}}),
    testing::CaseName());

// Off-raster pixels are skipped; the pixels inside stay where the whole line
// puts them.
INSTANTIATE_TEST_SUITE_P(
    Clipped, RasterLineTest,
    ::testing::Values(
        // Slope 1/2 from (−3, −1): (−1, 0) and (0, 0) share row 0.
        LineCase{"enters at the left", -3, -1, 5, 3, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        LineCase{"leaves at the right", 6, 7, 12, 9, {{6, 7}, {7, 7}, {8, 8}}},
        LineCase{"enters at the bottom going up", 2, 12, 4, 4, {{3, 8}, {3, 7}, {3, 6}, {4, 5}}},
        LineCase{"along an edge outside", -1, 0, -1, 9, {}},
        LineCase{"below the raster", 0, 9, 9, 9, {}},
        LineCase{"horizontal enters at the right",
                 12,
                 5,
                 3,
                 5,
                 {{8, 5}, {7, 5}, {6, 5}, {5, 5}, {4, 5}}},
        LineCase{"vertical enters at the top", 1, -4, 1, 3, {{1, 0}, {1, 1}, {1, 2}}},
        LineCase{"vertical leaves at the bottom", 7, 6, 7, 20, {{7, 6}, {7, 7}, {7, 8}}},
        LineCase{"passes beside the raster", -5, 0, 0, 9, {}},
        // Far ends: only the steps over the raster are walked.
        LineCase{"far horizontal",
                 -2000000000,
                 3,
                 2000000000,
                 3,
                 {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}}},
        LineCase{"far vertical",
                 2,
                 2000000000,
                 2,
                 -2000000000,
                 {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}}},
        // x = 0 lies exactly half-way: row 0 is the smaller one, both ways.
        LineCase{"far tie",
                 -2000000000,
                 0,
                 2000000000,
                 1,
                 {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
        LineCase{"far tie reversed",
                 2000000000,
                 1,
                 -2000000000,
                 0,
                 {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
        // About 2^31 steps to the raster times a minor difference near 2^32:
        // the offset across needs 64-bit arithmetic.
        LineCase{"int range",
                 INT_MIN,
                 INT_MIN + 1,
                 INT_MAX,
                 INT_MAX,
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
        LineCase{"int range reversed",
                 INT_MAX,
                 INT_MAX,
                 INT_MIN,
                 INT_MIN + 1,
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}}),
    testing::CaseName());

TEST(RasterLine, PolylineContinuesFromEachEndPoint) {
  RasterCanvas canvas = TestRaster(5, 4);
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  canvas.LineTo(3, 3);
  canvas.LineTo(3, 3);  // zero length: nothing, not even the end point
  canvas.MoveTo(0, 3);
  canvas.LineTo(1, 3);
  EXPECT_EQ(
      "PPPP.\n"
      "...P.\n"
      "...P.\n"
      "P....\n",
      Picture(canvas));
}

// An incremental Bresenham with an integer error term, independent of the
// rasterizer's closed form: err/(2·major) is the distance from the drawn
// minor offset to the ideal one.
std::vector<Point> Bresenham(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
  const bool x_major = dx > dy;
  const int major = x_major ? dx : dy, minor = x_major ? dy : dx;
  const bool tie_steps = (x_major ? sy : sx) < 0;  // a tie steps only towards smaller
  std::vector<Point> out;
  int x = x0, y = y0, err = 0;
  for (int k = 0; k < major; ++k) {
    out.emplace_back(x, y);
    err += 2 * minor;
    if (err > major || (err == major && tie_steps)) {
      err -= 2 * major;
      (x_major ? y : x) += x_major ? sy : sx;
    }
    (x_major ? x : y) += x_major ? sx : sy;
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<Point> Drawn(int x0, int y0, int x1, int y1) {
  RasterCanvas canvas = TestRaster(81, 81);
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
  return InkedPixels(canvas);
}

TEST(RasterLine, MatchesBresenhamForEveryShortVector) {
  constexpr int c = 40;
  int mismatches = 0;
  for (int dy = -40; dy <= 40 && mismatches < 5; ++dy) {
    for (int dx = -40; dx <= 40 && mismatches < 5; ++dx) {
      const std::vector<Point> drawn = Drawn(c, c, c + dx, c + dy);
      const std::vector<Point> expected = Bresenham(c, c, c + dx, c + dy);
      if (drawn != expected) {
        ++mismatches;
        ADD_FAILURE() << "vector (" << dx << ", " << dy << ")";
      }
    }
  }
}

// A segment covers the same pixels in both directions once each end is added.
TEST(RasterLine, SegmentIsTheSameBothWays) {
  constexpr int c = 40;
  for (int dy = -40; dy <= 40; ++dy) {
    for (int dx = -40; dx <= 40; ++dx) {
      if (dx == 0 && dy == 0) continue;
      std::vector<Point> forward = Drawn(c, c, c + dx, c + dy);
      std::vector<Point> backward = Drawn(c + dx, c + dy, c, c);
      forward.emplace_back(c + dx, c + dy);
      backward.emplace_back(c, c);
      ASSERT_EQ(Sorted(forward), Sorted(backward)) << "vector (" << dx << ", " << dy << ")";
    }
  }
}

// Strokes in one go (text and symbols) are the pixels, palette and pen of
// their MoveTo and LineTo calls, also where they leave the raster.
TEST(RasterLine, StrokesAreTheirLines) {
  std::mt19937 rng(25);
  const auto coordinate = [&rng] {
    return static_cast<std::int8_t>(static_cast<int>(rng() % 15) - 3);
  };
  for (int round = 0; round < 2000; ++round) {
    std::vector<Stroke> strokes(rng() % 6);
    for (Stroke& s : strokes) {
      s = {coordinate(), coordinate(), coordinate(), coordinate()};
      if (rng() % 2)
        s.y1 = s.y0;  // along a row or a column, as glyphs are
      else if (rng() % 2)
        s.x1 = s.x0;
    }
    const int x = static_cast<int>(rng() % 9) - 2, y = static_cast<int>(rng() % 9) - 2;
    RasterCanvas at_once = TestRaster(9, 9), by_calls = TestRaster(9, 9);
    at_once.SetPenColor(kRed);
    by_calls.SetPenColor(kRed);
    at_once.Strokes(x, y, strokes);
    by_calls.Canvas::Strokes(x, y, strokes);  // the interface's own: MoveTo, LineTo
    ASSERT_EQ(InkedPixels(by_calls), InkedPixels(at_once)) << "round " << round;
    ASSERT_EQ(by_calls.Palette(), at_once.Palette()) << "round " << round;
    ASSERT_EQ(by_calls.PenX(), at_once.PenX());
    ASSERT_EQ(by_calls.PenY(), at_once.PenY());
  }
}

}  // namespace
}  // namespace grafici
