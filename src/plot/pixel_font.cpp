// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/pixel_font.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace grafici {
namespace {

struct Glyph {
  char32_t c;
  std::array<std::uint8_t, kGlyphHeight> rows;  // bit 4 is the leftmost pixel
};

// clang-format off
constexpr Glyph kGlyphs[] = {
  {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
  {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
  {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
  {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
  {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
  {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
  {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
  {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
  {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
  {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
  {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
  {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
  {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
  {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
  {';', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x04, 0x08}},
  {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
  {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
  {'[', {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E}},
  {']', {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E}},
  {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
  {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
  {'^', {0x04, 0x0A, 0x11, 0x00, 0x00, 0x00, 0x00}},
  {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
  {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
  {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
  // The rest of what a decimal separator may be (IsUsableSeparator).
  {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
  {'"', {0x0A, 0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00}},
  {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
  {'$', {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04}},
  {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
  {'&', {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D}},
  {'\'', {0x0C, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
  {'*', {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00}},
  {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
  {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
  {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}},
  {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
  {'@', {0x0E, 0x11, 0x01, 0x0D, 0x15, 0x15, 0x0E}},
  {'\\', {0x10, 0x10, 0x08, 0x04, 0x02, 0x01, 0x01}},
  {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
  {'`', {0x08, 0x04, 0x02, 0x00, 0x00, 0x00, 0x00}},
  {'{', {0x02, 0x04, 0x04, 0x08, 0x04, 0x04, 0x02}},
  {'|', {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
  {'}', {0x08, 0x04, 0x04, 0x02, 0x04, 0x04, 0x08}},
  {'~', {0x00, 0x00, 0x08, 0x15, 0x02, 0x00, 0x00}},
  // The words and signs of the table of variations.
  {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
  {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}},
  {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}},
  {'g', {0x00, 0x00, 0x0F, 0x11, 0x0F, 0x01, 0x0E}},
  {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}},
  {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
  {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},
  {U'\u00B3', {0x07, 0x01, 0x03, 0x01, 0x07, 0x00, 0x00}},  // ³, the index of ∛
  {U'\u2032', {0x02, 0x04, 0x04, 0x00, 0x00, 0x00, 0x00}},  // ′
  {U'\u2033', {0x05, 0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00}},  // ″
  {U'\u2212', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},  // −, as wide as +
  {U'\u221A', {0x07, 0x04, 0x04, 0x04, 0x14, 0x0C, 0x04}},  // √
  {U'\u221E', {0x00, 0x00, 0x0A, 0x15, 0x15, 0x0A, 0x00}},  // ∞
};
// clang-format on

const Glyph* Find(char32_t c) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.c == c) return &glyph;
  }
  return nullptr;
}

bool Set(const Glyph& glyph, int col, int row) {
  return ((glyph.rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - col)) & 1) != 0;
}

// One stroke of a glyph: a line from (x0, y0) up to, not including,
// (x1, y1), across a row or down a column.
// A glyph's pixels as the fewest strokes this finds: the runs of two or more
// pixels along one direction first, then, along the other, the runs that
// hold a pixel still uncovered. Both orders are tried; the shorter wins.
// A stroke over pixels already covered is harmless: they are the same colour.
std::vector<Stroke> StrokesOf(const Glyph& glyph) {
  std::vector<Stroke> best;
  for (const bool columns_first : {true, false}) {
    bool covered[kGlyphHeight][kGlyphWidth] = {};
    std::vector<Stroke> strokes;
    // Runs along columns (vertical) or rows (horizontal) of at least `least`
    // pixels, or holding an uncovered pixel when `least` is 0.
    const auto runs = [&](bool vertical, int least) {
      const int lines = vertical ? kGlyphWidth : kGlyphHeight;
      const int length = vertical ? kGlyphHeight : kGlyphWidth;
      const auto at = [&](int line, int i) {
        return vertical ? Set(glyph, line, i) : Set(glyph, i, line);
      };
      const auto cover = [&](int line, int i) -> bool& {
        return vertical ? covered[i][line] : covered[line][i];
      };
      for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length;) {
          if (!at(line, i)) {
            ++i;
            continue;
          }
          int end = i;
          bool fresh = false;
          for (; end < length && at(line, end); ++end) {
            if (!cover(line, end)) fresh = true;
          }
          if (least > 0 ? end - i >= least : fresh) {
            for (int j = i; j < end; ++j) cover(line, j) = true;
            const auto n = [](int v) { return static_cast<std::int8_t>(v); };
            strokes.push_back(vertical ? Stroke{n(line), n(i), n(line), n(end)}
                                       : Stroke{n(i), n(line), n(end), n(line)});
          }
          i = end;
        }
      }
    };
    runs(columns_first, 2);
    runs(!columns_first, 0);
    if (best.empty() || strokes.size() < best.size()) best = std::move(strokes);
  }
  return best;
}

// The strokes of every ASCII character, worked out once: text is drawn
// from them, never from the bitmaps.
const std::array<std::vector<Stroke>, 128>& Strokes() {
  static const std::array<std::vector<Stroke>, 128> strokes = [] {
    std::array<std::vector<Stroke>, 128> made;
    for (const Glyph& glyph : kGlyphs) {
      if (glyph.c < made.size()) made[glyph.c] = StrokesOf(glyph);
    }
    return made;
  }();
  return strokes;
}

// The strokes of every glyph, by code point, worked out once.
const std::vector<std::pair<char32_t, std::vector<Stroke>>>& AllStrokes() {
  static const auto strokes = [] {
    std::vector<std::pair<char32_t, std::vector<Stroke>>> made;
    for (const Glyph& glyph : kGlyphs) made.emplace_back(glyph.c, StrokesOf(glyph));
    return made;
  }();
  return strokes;
}

const std::vector<Stroke>* StrokesOf(char32_t c) {
  for (const auto& [code, strokes] : AllStrokes()) {
    if (code == c) return &strokes;
  }
  return nullptr;
}

// The next code point of `text` from `at`, moving `at` past it; U+FFFD
// (drawn as a space) for a byte that starts no well-formed sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0 || at + static_cast<std::size_t>(more) > text.size()) return U'\uFFFD';
  char32_t c = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    const unsigned char next = byte(at);
    if ((next & 0xC0) != 0x80) return U'\uFFFD';
    c = (c << 6) | (next & 0x3F);
    ++at;
  }
  return c;
}

}  // namespace

bool GlyphPixel(char c, int col, int row) {
  return GlyphPixel(static_cast<char32_t>(static_cast<unsigned char>(c)), col, row);
}

bool GlyphPixel(char32_t c, int col, int row) {
  const Glyph* glyph = Find(c);
  return glyph && col >= 0 && col < kGlyphWidth && row >= 0 && row < kGlyphHeight &&
         Set(*glyph, col, row);
}

int TextWidth(std::string_view text) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * kGlyphAdvance - 1;
}

void DrawText(Canvas& canvas, int x, int y, std::string_view text) {
  const auto& strokes = Strokes();
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < strokes.size() && !strokes[code].empty()) canvas.Strokes(x, y, strokes[code]);
    x += kGlyphAdvance;
  }
}

std::u32string FontGlyphs(std::string_view text) {
  std::u32string glyphs;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (c == U'\u221B') {  // ∛: the index, then the radical
      glyphs += U'\u00B3';
      glyphs += U'\u221A';
    } else {
      glyphs += c;
    }
  }
  return glyphs;
}

int ScaledTextWidth(std::string_view text, int scale) {
  const auto glyphs = static_cast<int>(FontGlyphs(text).size());
  return glyphs == 0 ? 0 : (glyphs * kGlyphAdvance - 1) * scale;
}

void DrawScaledText(Canvas& canvas, int x, int y, std::string_view text, int scale) {
  for (const char32_t c : FontGlyphs(text)) {
    if (const std::vector<Stroke>* strokes = StrokesOf(c)) {
      // A stroke's pixels, each a scale × scale square: one filled rectangle.
      for (const Stroke& s : *strokes) {
        const bool across = s.y0 == s.y1;
        canvas.Rectangle(x + s.x0 * scale, y + s.y0 * scale, x + (across ? s.x1 : s.x0 + 1) * scale,
                         y + (across ? s.y0 + 1 : s.y1) * scale);
      }
    }
    x += kGlyphAdvance * scale;
  }
}

}  // namespace grafici
