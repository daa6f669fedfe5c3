// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "canvas/canvas.h"

namespace grafici {

// A 5 × 7 pixel font for the scale's numbers and title, drawn with the
// canvas's lines: the same pixels on the window, in a PNG
// and as vectors in SVG, PDF and print, with no font machinery. It knows
// the digits, + - . , ; ( ) [ ] = / ^ E F x, the space and every other
// character that may be the decimal separator (IsUsableSeparator); any other
// character is drawn as a space.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;

// Whether the pixel at column `col`, row `row` of character `c`'s 5 × 7
// cell is set; false for a character the font does not know. The font also
// knows S d e g i n o, ³ ′ ″ − √ ∞ (the table of variations' words and
// signs), which only the UTF-8 text below reaches.
bool GlyphPixel(char c, int col, int row);
bool GlyphPixel(char32_t c, int col, int row);

// The width of `text` in pixels, the last glyph's spacing left out.
int TextWidth(std::string_view text);

// Draws `text` with the pen's colour, its top-left corner at (x, y): each
// glyph as a few horizontal and vertical lines, worked out once.
void DrawText(Canvas& canvas, int x, int y, std::string_view text);

// The glyphs of UTF-8 `text`, one a code point, ∛ as ³ then √; a code point
// the font does not know (or a malformed byte, U+FFFD) is drawn as a space.
std::u32string FontGlyphs(std::string_view text);

// The width of UTF-8 `text` drawn at `scale`, the last glyph's spacing left
// out.
int ScaledTextWidth(std::string_view text, int scale);

// Draws UTF-8 `text` with each pixel of the font a `scale` × `scale` square
// filled with the pen and brush (both set by the caller, of one colour),
// its top-left corner at (x, y): the same squares on every canvas.
void DrawScaledText(Canvas& canvas, int x, int y, std::string_view text, int scale);

}  // namespace grafici
