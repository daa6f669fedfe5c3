// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A raster as text, one character per pixel, for exact pixel expectations.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "canvas/raster_canvas.h"

namespace grafici::testing {

inline constexpr Color kPaper = 0x101010;  // background of test rasters
inline constexpr Color kInk = 0xA0A0A0;    // pen
inline constexpr Color kFill = 0x505050;   // brush

// '.' background, 'P' pen, 'b' brush, '?' anything else; rows end in '\n'.
inline std::string Picture(const RasterCanvas& c) {
  std::string s;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const Paint p = c.Pixel(x, y);
      s += p == kPaper ? '.' : p == kInk ? 'P' : p == kFill ? 'b' : '?';
    }
    s += '\n';
  }
  return s;
}

using Point = std::pair<int, int>;  // (x, y)

// Every pixel that is not background, sorted.
inline std::vector<Point> InkedPixels(const RasterCanvas& c) {
  std::vector<Point> out;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (c.Pixel(x, y) != c.Background()) out.emplace_back(x, y);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

inline RasterCanvas TestRaster(int width, int height) {
  RasterCanvas c(width, height, kPaper);
  c.SetPenColor(kInk);
  c.SetBrushColor(kFill);
  return c;
}

}  // namespace grafici::testing
