// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/canvas.h"
#include "core/colors.h"

namespace grafici {

// A canvas that draws into its own buffer of pixels, row-major with no
// padding, one byte each: pixel (x, y) is Palette()[Indices()[y * Width() + x]].
// A picture has a handful of colours, and a byte per pixel is a quarter of
// the memory of a colour per pixel. The palette holds the background first,
// then each colour as a drawing first uses it; up to 256 at once.
//
// Pixel rules: Rectangle leaves out its right and bottom edges, LineTo leaves
// out its end point, and a line picks for each step along its longer axis the
// nearest pixel across, an exact tie going to the smaller coordinate.
// Coordinates may be any int; pixels outside the buffer are skipped.
class RasterCanvas final : public Canvas {
 public:
  // Negative sizes count as 0. Throws std::bad_alloc when the memory cannot
  // be had. A drawing in a 257th colour while all 256 are on the raster
  // throws std::length_error.
  RasterCanvas(int width, int height, Paint background);

  void SetPenColor(Paint paint) override { pen_ = paint; }
  void SetBrushColor(Paint paint) override { brush_ = paint; }
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Strokes(int x, int y, std::span<const Stroke> strokes) override;

  // Makes the buffer width × height (negative sizes count as 0). Pixels
  // inside both sizes keep their colour and coordinates; new pixels get the
  // background colour; the others are dropped and their memory released. If
  // the memory cannot be had, throws std::bad_alloc and changes nothing.
  void Resize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Paint Background() const { return palette_.front(); }
  int PenX() const { return pen_x_; }
  int PenY() const { return pen_y_; }

  // (x, y) must lie inside the buffer.
  Paint Pixel(int x, int y) const {
    return palette_[pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)]];
  }
  // Width() * Height() palette indices; valid until the next Resize.
  const std::uint8_t* Indices() const { return pixels_.data(); }
  // The colours of the indices; valid until the next drawing.
  const std::vector<Paint>& Palette() const { return palette_; }

 private:
  static constexpr std::size_t kMostColours = 256;

  // The palette entry of `paint`, added when new; the last one asked for
  // without a search.
  std::uint8_t EntryOf(Paint paint) { return paint == last_paint_ ? last_entry_ : NewEntry(paint); }
  std::uint8_t NewEntry(Paint paint);
  // LineTo without the call through the interface.
  void LineFromPen(int x, int y);

  int width_;
  int height_;
  std::vector<Paint> palette_;  // [0] is the background
  std::vector<std::uint8_t> pixels_;
  Paint last_paint_ = palette_.front();
  std::uint8_t last_entry_ = 0;
  Paint pen_ = kBlack;
  Paint brush_ = kWhite;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace grafici
