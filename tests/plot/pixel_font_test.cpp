// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale's pixel font: the lines a text is drawn with cover exactly the
// pixels of its glyphs, each in its own cell.
#include "plot/pixel_font.h"

#include <gtest/gtest.h>

#include <string>

#include "canvas/raster_canvas.h"
#include "core/colors.h"
#include "text/decimal_separator.h"

namespace grafici {
namespace {

constexpr char kKnown[] = "0123456789+-.,;()[]=/^EFx!\"#$%&'*:<>?@\\_`{|}~";

// Every character the font knows, drawn side by side and one by one at odd
// places: the pixels set are the glyphs' own, and nothing beyond their cells.
TEST(PixelFont, DrawsExactlyTheGlyphsPixels) {
  const std::string text = std::string(kKnown) + " aQ";  // and three it does not know
  constexpr int kX = 3, kY = 2;
  const int width = kX + TextWidth(text) + 4, height = kY + kGlyphHeight + 3;
  RasterCanvas raster(width, height, kWhite);
  raster.SetPenColor(kBlack);
  DrawText(raster, kX, kY, text);
  int ink = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int cell = (x - kX) / kGlyphAdvance, col = (x - kX) % kGlyphAdvance;
      const bool inside = x >= kX && cell < static_cast<int>(text.size());
      const bool set = inside && GlyphPixel(text[static_cast<std::size_t>(cell)], col, y - kY);
      EXPECT_EQ(raster.Pixel(x, y) == kBlack, set) << "at " << x << ", " << y;
      ink += set;
    }
  }
  EXPECT_GT(ink, 200) << "the glyphs have pixels";
  EXPECT_FALSE(GlyphPixel('a', 2, 3)) << "unknown characters are spaces";
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("-1"), 2 * kGlyphAdvance - 1);
}

// The pixels of `c`'s cell, row by row.
std::string Bitmap(char c) {
  std::string bits;
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int col = 0; col < kGlyphWidth; ++col) bits += GlyphPixel(c, col, row) ? '#' : '.';
  }
  return bits;
}

// Whatever separator the regional settings give, the scale shows it: every
// character that may be one has a glyph, told apart from every other.
TEST(PixelFont, DrawsEveryDecimalSeparator) {
  const std::string blank = Bitmap(' ');
  int separators = 0;
  for (int code = 1; code < 256; ++code) {
    const char c = static_cast<char>(code);
    if (!IsUsableSeparator(c)) continue;
    ++separators;
    SCOPED_TRACE(std::string(1, c));
    EXPECT_NE(Bitmap(c), blank) << "a separator drawn as a space";
    for (const char other : std::string(kKnown)) {
      if (other == c) continue;
      EXPECT_NE(Bitmap(c), Bitmap(other)) << "drawn as " << other;
    }
  }
  EXPECT_EQ(separators, 30) << "ASCII's punctuation but the two signs";
}

// The table's UTF-8 texts at a scale: each pixel of each glyph a filled
// square of that side, ∛ as its index and √, unknown code points as spaces.
TEST(PixelFont, DrawsUtf8TextWithSquaresOfTheScale) {
  const std::string text = "Segno di F\u2032\u2033 \u2212\u221E \u221A2 \u221B3 a\u00E8";
  const std::u32string glyphs = FontGlyphs(text);
  EXPECT_EQ(glyphs, U"Segno di F\u2032\u2033 \u2212\u221E \u221A2 \u00B3\u221A3 a\u00E8");
  for (const char32_t c : U"Sdegino\u00B3\u2032\u2033\u2212\u221A\u221E") {
    if (c == 0) continue;
    bool ink = false;
    for (int i = 0; i < kGlyphWidth * kGlyphHeight; ++i) {
      ink = ink || GlyphPixel(c, i % kGlyphWidth, i / kGlyphWidth);
    }
    EXPECT_TRUE(ink) << "U+" << std::hex << static_cast<unsigned>(c) << " has a glyph";
  }
  for (const int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    constexpr int kX = 5, kY = 3;
    const int width = kX + ScaledTextWidth(text, scale) + 4;
    const int height = kY + kGlyphHeight * scale + 3;
    EXPECT_EQ(ScaledTextWidth(text, scale),
              (static_cast<int>(glyphs.size()) * kGlyphAdvance - 1) * scale);
    RasterCanvas raster(width, height, kWhite);
    raster.SetPenColor(kBlack);
    raster.SetBrushColor(kBlack);
    DrawScaledText(raster, kX, kY, text, scale);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int fx = (x - kX) / scale, fy = (y - kY) / scale;
        const int cell = fx / kGlyphAdvance, col = fx % kGlyphAdvance;
        const bool inside = x >= kX && y >= kY && cell < static_cast<int>(glyphs.size());
        const bool set = inside && GlyphPixel(glyphs[static_cast<std::size_t>(cell)], col, fy);
        ASSERT_EQ(raster.Pixel(x, y) == kBlack, set) << "at " << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(ScaledTextWidth("", 2), 0);
  EXPECT_EQ(FontGlyphs("\xE2\x88"), U"\uFFFD\uFFFD") << "each byte of a cut sequence unknown";
}

}  // namespace
}  // namespace grafici
