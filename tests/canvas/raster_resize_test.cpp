// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "canvas/raster_canvas.h"
#include "raster_picture.h"

namespace grafici {
namespace {

using testing::kPaper;
using testing::Picture;
using testing::TestRaster;

TEST(RasterCanvas, StartsFilledWithTheBackground) {
  const RasterCanvas canvas(3, 2, 0x123456);
  ASSERT_EQ(3, canvas.Width());
  ASSERT_EQ(2, canvas.Height());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(0u, canvas.Indices()[i]);
  EXPECT_EQ(std::vector<Paint>{0x123456}, canvas.Palette());
}

TEST(RasterCanvas, PixelsAreRowMajorBytesIndexingThePaletteInTheOrderColoursAreUsed) {
  RasterCanvas canvas(3, 2, 0);
  canvas.SetPenColor(0x00332211);
  canvas.SetBrushColor(0x00445566);  // set, never drawn: no entry
  canvas.SetPenColor(0x00AABBCC);
  canvas.MoveTo(2, 1);
  canvas.LineTo(3, 1);
  canvas.SetPenColor(0x00332211);
  canvas.MoveTo(0, 0);
  canvas.LineTo(2, 0);
  EXPECT_EQ((std::vector<Paint>{0, 0x00AABBCC, 0x00332211}), canvas.Palette());
  const std::uint8_t* pixels = canvas.Indices();
  EXPECT_EQ((std::vector<int>{2, 2, 0, 0, 0, 1}), std::vector<int>(pixels, pixels + 6));
  EXPECT_EQ(0x00AABBCCu, canvas.Pixel(2, 1));
}

// A palette entry no pixel holds any more is reused; 256 colours on the
// raster at once are the most.
TEST(RasterCanvas, HoldsUpTo256ColoursAtOnce) {
  RasterCanvas canvas(16, 16, 0);
  for (int i = 0; i < 255; ++i) {
    canvas.SetPenColor(static_cast<Color>(i + 1));
    canvas.MoveTo(i % 16, i / 16);
    canvas.LineTo(i % 16 + 1, i / 16);
  }
  EXPECT_EQ(256u, canvas.Palette().size());
  canvas.SetPenColor(0x00ABCDEF);
  EXPECT_THROW(canvas.LineTo(canvas.PenX(), canvas.PenY() + 1), std::length_error);
  canvas.SetPenColor(7);  // 7 was at (6, 0): now every pixel is 7's
  canvas.SetBrushColor(7);
  canvas.Rectangle(0, 0, 16, 16);
  canvas.SetPenColor(0x00ABCDEF);
  canvas.MoveTo(3, 3);
  canvas.LineTo(4, 3);
  EXPECT_EQ(0x00ABCDEFu, canvas.Pixel(3, 3));
  EXPECT_EQ(7u, canvas.Pixel(15, 15));
  EXPECT_EQ(256u, canvas.Palette().size());
}

TEST(RasterCanvas, NegativeSizeIsAnEmptyRasterThatIgnoresDrawing) {
  RasterCanvas canvas(-4, 3, kPaper);
  EXPECT_EQ(0, canvas.Width());
  canvas.Rectangle(-1, -1, 5, 5);
  canvas.MoveTo(-1, 0);
  canvas.LineTo(5, 2);
  canvas.Resize(2, 3);
  EXPECT_EQ(
      "..\n"
      "..\n"
      "..\n",
      Picture(canvas));
}

TEST(RasterCanvas, GrowingKeepsDrawnPixelsAndPaintsNewOnesWithTheBackground) {
  RasterCanvas canvas = TestRaster(3, 2);
  canvas.Rectangle(0, 0, 3, 2);
  canvas.Resize(5, 3);
  EXPECT_EQ(
      "PPP..\n"
      "PPP..\n"
      ".....\n",
      Picture(canvas));
  // Drawing reaches the new pixels.
  canvas.MoveTo(4, 0);
  canvas.LineTo(4, 3);
  EXPECT_EQ(
      "PPP.P\n"
      "PPP.P\n"
      "....P\n",
      Picture(canvas));
}

// Shrinking gives up the pixels outside the new size for good: growing back
// shows the background there.
TEST(RasterCanvas, ShrinkingKeepsThePixelsInsideTheNewSize) {
  RasterCanvas canvas = TestRaster(4, 2);
  canvas.MoveTo(0, 1);
  canvas.LineTo(4, 1);
  canvas.Resize(2, 3);  // narrower but taller
  EXPECT_EQ(2, canvas.Width());
  EXPECT_EQ(3, canvas.Height());
  EXPECT_EQ(
      "..\n"
      "PP\n"
      "..\n",
      Picture(canvas));
  canvas.Resize(4, 2);
  EXPECT_EQ(
      "....\n"
      "PP..\n",
      Picture(canvas));
  canvas.Resize(0, 7);
  EXPECT_EQ(0, canvas.Width());
  EXPECT_EQ(7, canvas.Height());
}

// A size beyond any memory throws and leaves the canvas as it was, so the
// plot window can go on with its old surface.
TEST(RasterCanvas, ResizeBeyondMemoryChangesNothing) {
  RasterCanvas canvas = TestRaster(3, 2);
  canvas.Rectangle(0, 0, 2, 2);
  EXPECT_THROW(canvas.Resize(INT_MAX, INT_MAX), std::bad_alloc);
  EXPECT_EQ(
      "PP.\n"
      "PP.\n",
      Picture(canvas));
}

}  // namespace
}  // namespace grafici
