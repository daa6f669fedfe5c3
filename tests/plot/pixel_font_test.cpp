// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale's pixel font: the lines a text is drawn with cover exactly the
// pixels of its glyphs, each in its own cell.
#include "plot/pixel_font.h"

#include <gtest/gtest.h>

#include <string>

#include "canvas/raster_canvas.h"
#include "core/colors.h"

namespace grafici {
namespace {

constexpr char kKnown[] = "0123456789+-.,;()[]=/^EFx";

// Every character the font knows, drawn side by side and one by one at odd
// places: the pixels set are the glyphs' own, and nothing beyond their cells.
TEST(PixelFont, DrawsExactlyTheGlyphsPixels) {
  const std::string text = std::string(kKnown) + " ?a";  // and three it does not know
  constexpr int kX = 3, kY = 2;
  const int width = kX + TextWidth(text) + 4, height = kY + kGlyphHeight + 3;
  RasterCanvas raster(width, height, clWhite);
  raster.SetPenColor(clBlack);
  DrawText(raster, kX, kY, text);
  int ink = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int cell = (x - kX) / kGlyphAdvance, col = (x - kX) % kGlyphAdvance;
      const bool inside = x >= kX && cell < static_cast<int>(text.size());
      const bool set = inside && GlyphPixel(text[static_cast<std::size_t>(cell)], col, y - kY);
      EXPECT_EQ(raster.Pixel(x, y) == clBlack, set) << "at " << x << ", " << y;
      ink += set;
    }
  }
  EXPECT_GT(ink, 200) << "the glyphs have pixels";
  EXPECT_FALSE(GlyphPixel('?', 2, 3)) << "unknown characters are spaces";
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("-1"), 2 * kGlyphAdvance - 1);
}

}  // namespace
}  // namespace grafici
