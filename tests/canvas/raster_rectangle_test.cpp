// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "canvas/raster_canvas.h"
#include "raster_picture.h"
#include "support/case_name.h"

namespace grafici {
namespace {

using testing::Picture;
using testing::TestRaster;

// One parameterized case: the corners handed to Rectangle as they are, and the whole 6 × 5 picture
// expected afterwards.
struct RectangleCase {
  const char* name;
  int x1, y1, x2, y2;
  // Written in Picture's letters on a TestRaster, so '.' is kPaper, 'P' the pen kInk and 'b' the
  // brush kFill.
  const char* picture;  // 6 × 5 raster after the call
  // Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
  friend void PrintTo(const RectangleCase& c, std::ostream* os) { *os << c.name; }
};

// Empty fixture; it exists only so TEST_P can take a RectangleCase through GetParam.
class RasterRectangleTest : public ::testing::TestWithParam<RectangleCase> {};

// The whole raster is compared as text, so any stray pixel outside the rectangle fails the case as
// well.
TEST_P(RasterRectangleTest, DrawsExactPixels) {
  const RectangleCase& c = GetParam();
  RasterCanvas canvas = TestRaster(6, 5);
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(c.picture, Picture(canvas));
}

// Corners (1, 1) and (5, 4) in any order: columns 1 to 4 and rows 1 to 3, pen on the outline and
// brush on the 2 × 1 inside.
constexpr char kFourByThree[] =
    "......\n"
    ".PPPP.\n"
    ".PbbP.\n"
    ".PPPP.\n"
    "......\n";
// Nothing drawn: what a rectangle with no pixels on the raster leaves.
constexpr char kEmpty[] =
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n";

// In "over the top left corner" the span −2..3 covers columns −2 to 2. The left and top edges fall
// off the raster, so columns 0 and 1 show brush and only the right edge at column 2 is pen. In
// "edge through the raster from far" only the right edge at column 3 and the top edge at row 1 lie
// on the raster.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterRectangleTest,
    ::testing::Values(
        // Right and bottom edges are left out: 4 × 3 pixels, brush inside.
        RectangleCase{"normal", 1, 1, 5, 4, kFourByThree},
        RectangleCase{"corners reversed", 5, 4, 1, 1, kFourByThree},
        RectangleCase{"x reversed", 5, 1, 1, 4, kFourByThree},
        RectangleCase{"y reversed", 1, 4, 5, 1, kFourByThree},
        RectangleCase{"width 0", 2, 1, 2, 4, kEmpty}, RectangleCase{"height 0", 1, 3, 5, 3, kEmpty},
        RectangleCase{"width 1", 2, 1, 3, 4,
                      "......\n"
                      "..P...\n"
                      "..P...\n"
                      "..P...\n"
                      "......\n"},
        RectangleCase{"height 1", 1, 2, 5, 3,
                      "......\n"
                      "......\n"
                      ".PPPP.\n"
                      "......\n"
                      "......\n"},
        RectangleCase{"width 2: no room for the brush", 2, 1, 4, 4,
                      "......\n"
                      "..PP..\n"
                      "..PP..\n"
                      "..PP..\n"
                      "......\n"},
        RectangleCase{"height 2", 1, 1, 5, 3,
                      "......\n"
                      ".PPPP.\n"
                      ".PPPP.\n"
                      "......\n"
                      "......\n"},
        RectangleCase{"whole raster", 0, 0, 6, 5,
                      "PPPPPP\n"
                      "PbbbbP\n"
                      "PbbbbP\n"
                      "PbbbbP\n"
                      "PPPPPP\n"},
        // Clipping keeps every edge where it is.
        RectangleCase{"over the top left corner", -2, -2, 3, 3,
                      "bbP...\n"
                      "bbP...\n"
                      "PPP...\n"
                      "......\n"
                      "......\n"},
        RectangleCase{"over the bottom right corner", 3, 2, 9, 9,
                      "......\n"
                      "......\n"
                      "...PPP\n"
                      "...Pbb\n"
                      "...Pbb\n"},
        RectangleCase{"entirely outside", 6, 0, 9, 5, kEmpty},
        RectangleCase{"far corners", -2000000000, -2000000000, 2000000000, 2000000000,
                      "bbbbbb\n"
                      "bbbbbb\n"
                      "bbbbbb\n"
                      "bbbbbb\n"
                      "bbbbbb\n"},
        RectangleCase{"int range corners", INT_MAX, INT_MAX, INT_MIN, INT_MIN,
                      "bbbbbb\n"
                      "bbbbbb\n"
                      "bbbbbb\n"
                      "bbbbbb\n"
                      "bbbbbb\n"},
        RectangleCase{"edge through the raster from far", -2000000000, 1, 4, 2000000000,
                      "......\n"
                      "PPPP..\n"
                      "bbbP..\n"
                      "bbbP..\n"
                      "bbbP..\n"}),
    testing::CaseName());

// On a 3 × 3 raster only (1, 1) is inside the outline, so it is the one pixel that can show the
// brush.
TEST(RasterRectangle, UsesTheColoursSetBeforeTheCall) {
  RasterCanvas canvas(3, 3, 0);
  canvas.SetPenColor(0x0000FF);
  canvas.SetBrushColor(0x00FF00);
  canvas.Rectangle(0, 0, 3, 3);
  canvas.SetPenColor(0xFF0000);  // later colours do not touch drawn pixels
  EXPECT_EQ(0x0000FFu, canvas.Pixel(2, 2));
  EXPECT_EQ(0x00FF00u, canvas.Pixel(1, 1));
}

// The line starts at (0, 4), where MoveTo left the pen, not at a rectangle corner. It stops before
// its end point, so row 4 gets columns 0 to 2.
TEST(RasterRectangle, LeavesTheCurrentPositionAlone) {
  RasterCanvas canvas = TestRaster(6, 5);
  canvas.MoveTo(0, 4);
  canvas.Rectangle(1, 1, 5, 4);
  canvas.LineTo(3, 4);
  EXPECT_EQ(
      "......\n"
      ".PPPP.\n"
      ".PbbP.\n"
      ".PPPP.\n"
      "PPP...\n",
      Picture(canvas));
}

}  // namespace
}  // namespace grafici
