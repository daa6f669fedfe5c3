// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "canvas/canvas.h"
#include "core/colors.h"

namespace grafici {

// A canvas that draws into its own buffer of TColor pixels, row-major with
// no padding: pixel (x, y) is Pixels()[y * Width() + x]. In memory each pixel
// is the bytes R, G, B, 0.
//
// Pixel rules: Rectangle leaves out its right and bottom edges, LineTo leaves
// out its end point, and a line picks for each step along its longer axis the
// nearest pixel across, an exact tie going to the smaller coordinate.
// Coordinates may be any int; pixels outside the buffer are skipped.
class RasterCanvas final : public Canvas {
 public:
  // Negative sizes count as 0. Throws std::bad_alloc when the memory cannot
  // be had.
  RasterCanvas(int width, int height, TColor background);

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetBrushColor(TColor color) override { brush_ = color; }
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  // Makes the buffer width × height (negative sizes count as 0). Pixels
  // inside both sizes keep their colour and coordinates; new pixels get the
  // background colour; the others are dropped and their memory released. If
  // the memory cannot be had, throws std::bad_alloc and changes nothing.
  void Resize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TColor Background() const { return background_; }
  int PenX() const { return pen_x_; }
  int PenY() const { return pen_y_; }

  // (x, y) must lie inside the buffer.
  TColor Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  // Width() * Height() pixels; valid until the next Resize.
  const TColor* Pixels() const { return pixels_.data(); }

 private:
  int width_;
  int height_;
  TColor background_;
  std::vector<TColor> pixels_;
  TColor pen_ = clBlack;
  TColor brush_ = clWhite;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace grafici
