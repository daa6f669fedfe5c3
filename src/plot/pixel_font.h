// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// cell is set; false for a character the font does not know.
bool GlyphPixel(char c, int col, int row);

// The width of `text` in pixels, the last glyph's spacing left out.
int TextWidth(std::string_view text);

// Draws `text` with the pen's colour, its top-left corner at (x, y): each
// glyph as a few horizontal and vertical lines, worked out once.
void DrawText(Canvas& canvas, int x, int y, std::string_view text);

}  // namespace grafici
