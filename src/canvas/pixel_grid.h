// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace grafici {

// How vector output (SVG, PDF, printing) covers exactly the pixels that
// RasterCanvas covers, one unit a pixel:
//  - a line runs through pixel centres, n + ½, one unit wide;
//  - a rectangle with an inside (both sides longer than 2 pixels) is an
//    outline of one unit through the centres of its edge pixels, from
//    (left + ½, top + ½), (right − left − 1) × (bottom − top − 1) units,
//    filled with the brush;
//  - a thinner one is all outline: a block of the pen's colour over
//    [left, right) × [top, bottom);
//  - one without width or height draws nothing.
struct GridRectangle {
  enum class Kind { kNothing, kBlock, kOutline };
  Kind kind;
  long long left, top, right, bottom;  // left ≤ right, top ≤ bottom
};

// The shape of Canvas::Rectangle(x1, y1, x2, y2) on the pixel grid.
constexpr GridRectangle OnPixelGrid(long long x1, long long y1, long long x2, long long y2) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2);
  const long long t = std::min(y1, y2), b = std::max(y1, y2);
  using enum GridRectangle::Kind;
  const auto kind = l == r || t == b ? kNothing : r - l <= 2 || b - t <= 2 ? kBlock : kOutline;
  return {kind, l, t, r, b};
}

}  // namespace grafici
