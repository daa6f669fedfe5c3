// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/raster_canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace grafici {
namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

int NonNegative(int n) { return n < 0 ? 0 : n; }

// More pixels than this (a tebibyte) are memory that cannot be had on any
// machine the program runs on; the allocator is not asked (a sanitizer's
// would end the program instead of failing).
constexpr u64 kMostPixels = u64{1} << 40;

// width × height pixels of palette entry 0, the background. A size beyond
// kMostPixels is std::bad_alloc, as for a size the system refuses.
std::vector<std::uint8_t> PixelBuffer(int width, int height) {
  const u64 count = static_cast<u64>(width) * static_cast<u64>(height);  // < 2^62
  if (count > kMostPixels) throw std::bad_alloc();
  return std::vector<std::uint8_t>(static_cast<std::size_t>(count), 0);
}

// One line walked along its major axis; the strides turn a (major, minor)
// coordinate pair into a buffer index, so one routine serves x-major and
// y-major lines.
struct LineWalk {
  i64 major_start, major_delta;  // |major_delta| ≥ |minor_delta|
  i64 minor_start, minor_delta;
  i64 major_size, minor_size;  // the buffer's extent along each axis
  std::size_t major_stride, minor_stride;
};

void Walk(const LineWalk& w, std::uint8_t color, std::uint8_t* pixels) {
  const u64 major_length = static_cast<u64>(w.major_delta < 0 ? -w.major_delta : w.major_delta);
  const u64 minor_length = static_cast<u64>(w.minor_delta < 0 ? -w.minor_delta : w.minor_delta);
  // major_length < 2^32, minor_length ≤ major_length
  if (major_length == 0) return;
  const i64 major_step = w.major_delta < 0 ? -1 : 1;
  const i64 minor_step = w.minor_delta < 0 ? -1 : 1;

  // Only the steps whose major coordinate lies inside the buffer: a line
  // from far away must not walk billions of pixels.
  i64 k_begin, k_end;
  if (major_step > 0) {
    k_begin = std::max<i64>(0, -w.major_start);
    k_end = std::min<i64>(static_cast<i64>(major_length), w.major_size - w.major_start);
  } else {
    k_begin = std::max<i64>(0, w.major_start - w.major_size + 1);
    k_end = std::min<i64>(static_cast<i64>(major_length), w.major_start + 1);
  }
  if (k_begin >= k_end) return;

  // Offset across at step k: k·minor_length/major_length = q + rem/major_length,
  // kept incrementally. k·minor_length < 2^64 always.
  // A line that starts inside the buffer (the usual case) needs no division.
  const u64 product = static_cast<u64>(k_begin) * minor_length;
  u64 q = product == 0 ? 0 : product / major_length;
  u64 rem = product == 0 ? 0 : product % major_length;
  // A tie (rem/major_length = 1/2) goes to the smaller coordinate: away from
  // the start when the minor axis runs backwards.
  const bool tie_rounds_up = minor_step < 0;

  for (i64 k = k_begin; k < k_end; ++k) {
    const u64 twice = 2 * rem;  // < 2^33
    const u64 offset =
        q + (twice > major_length || (twice == major_length && tie_rounds_up) ? 1 : 0);
    const i64 minor = w.minor_start + minor_step * static_cast<i64>(offset);
    if (minor >= 0 && minor < w.minor_size) {
      const i64 major = w.major_start + major_step * k;
      pixels[static_cast<std::size_t>(major) * w.major_stride +
             static_cast<std::size_t>(minor) * w.minor_stride] = color;
    }
    rem += minor_length;
    if (rem >= major_length) {
      rem -= major_length;
      ++q;
    }
  }
}

// The pixels from `start` up to `start + delta`, that one left out, along
// one line of the buffer (`line` is its pixel 0, `stride` apart, `size`
// long), clipped to it.
void AxisRun(std::uint8_t* line, i64 start, i64 delta, i64 size, std::size_t stride,
             std::uint8_t color) {
  i64 from = delta > 0 ? start : start + delta + 1;
  i64 to = delta > 0 ? start + delta - 1 : start;
  from = std::max<i64>(from, 0);
  to = std::min<i64>(to, size - 1);
  std::uint8_t* p = line + static_cast<std::size_t>(from) * stride;
  for (i64 i = from; i <= to; ++i, p += stride) *p = color;
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, Paint background)
    : width_(NonNegative(width)),
      height_(NonNegative(height)),
      palette_{background},
      pixels_(PixelBuffer(width_, height_)) {}

std::uint8_t RasterCanvas::NewEntry(Paint paint) {
  auto found = std::find(palette_.begin(), palette_.end(), paint);
  if (found == palette_.end() && palette_.size() == kMostColours) {
    // Full: an entry no pixel holds any more (the background's stays) is free.
    std::array<bool, kMostColours> used{};
    used[0] = true;
    used[last_entry_] = true;  // a pen looked up for the same drawing
    for (const std::uint8_t p : pixels_) used[p] = true;
    const auto unused = std::find(used.begin(), used.end(), false);
    if (unused == used.end()) throw std::length_error("RasterCanvas: more than 256 colours");
    found = palette_.begin() + (unused - used.begin());
    *found = paint;
  } else if (found == palette_.end()) {
    found = palette_.insert(found, paint);
  }
  last_paint_ = paint;
  last_entry_ = static_cast<std::uint8_t>(found - palette_.begin());
  return last_entry_;
}

void RasterCanvas::Resize(int width, int height) {
  const int new_width = NonNegative(width);
  const int new_height = NonNegative(height);
  if (new_width == width_ && new_height == height_) return;
  std::vector<std::uint8_t> resized = PixelBuffer(new_width, new_height);
  const int kept_width = std::min(width_, new_width);
  const int kept_height = std::min(height_, new_height);
  for (int y = 0; y < kept_height; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::copy(row, row + kept_width, resized.begin() + static_cast<std::ptrdiff_t>(y) * new_width);
  }
  pixels_ = std::move(resized);  // frees the old buffer
  width_ = new_width;
  height_ = new_height;
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const i64 l = std::min(x1, x2), r = std::max(x1, x2);
  const i64 t = std::min(y1, y2), b = std::max(y1, y2);
  // [l, r) × [t, b): the pen on its outermost rows and columns, the brush
  // inside; clipped to the buffer.
  const i64 x0 = std::max<i64>(l, 0), x_end = std::min<i64>(r, width_);
  const i64 y0 = std::max<i64>(t, 0), y_end = std::min<i64>(b, height_);
  if (x0 >= x_end || y0 >= y_end) return;
  const auto count = static_cast<std::size_t>(x_end - x0);
  const auto stride = static_cast<std::size_t>(width_);
  auto row = [&](i64 y) { return pixels_.data() + static_cast<std::size_t>(y) * stride + x0; };

  const std::uint8_t pen = EntryOf(pen_);
  const std::uint8_t brush = EntryOf(brush_);
  for (i64 y = y0; y < y_end; ++y) {
    std::uint8_t* const pixels = row(y);
    if (y == t || y == b - 1) {
      std::memset(pixels, pen, count);
    } else {
      std::memset(pixels, brush, count);
      if (l == x0) pixels[0] = pen;             // the left column is inside the buffer
      if (r == x_end) pixels[count - 1] = pen;  // and the right one
    }
  }
}

void RasterCanvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

inline void RasterCanvas::LineFromPen(int x, int y) {
  // Every line takes the pen's palette entry, drawn or not: the palette, and
  // so a PNG's bytes, do not depend on where the line lies.
  const std::uint8_t color = EntryOf(pen_);
  const i64 dx = static_cast<i64>(x) - pen_x_;
  const i64 dy = static_cast<i64>(y) - pen_y_;
  const std::size_t row = static_cast<std::size_t>(width_);
  if (dy == 0) {
    // Along a row or a column (the scale's numbers and the marks are made of
    // such short strokes): the pixels Walk covers, without its steps.
    if (pen_y_ >= 0 && pen_y_ < height_) {
      AxisRun(pixels_.data() + static_cast<std::size_t>(pen_y_) * row, pen_x_, dx, width_, 1,
              color);
    }
  } else if (dx == 0) {
    if (pen_x_ >= 0 && pen_x_ < width_) {
      AxisRun(pixels_.data() + static_cast<std::size_t>(pen_x_), pen_y_, dy, height_, row, color);
    }
  } else if ((dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy)) {
    // Diagonals walk along y.
    Walk({pen_x_, dx, pen_y_, dy, width_, height_, 1, row}, color, pixels_.data());
  } else {
    Walk({pen_y_, dy, pen_x_, dx, height_, width_, row, 1}, color, pixels_.data());
  }
  pen_x_ = x;
  pen_y_ = y;
}

void RasterCanvas::LineTo(int x, int y) { LineFromPen(x, y); }

void RasterCanvas::Strokes(int x, int y, std::span<const Stroke> strokes) {
  for (const Stroke& s : strokes) {
    pen_x_ = x + s.x0;
    pen_y_ = y + s.y0;
    LineFromPen(x + s.x1, y + s.y1);
  }
}

}  // namespace grafici
