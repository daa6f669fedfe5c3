// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "canvas/canvas.h"
#include "core/colors.h"

namespace grafici {

// A canvas in front of a surface that keeps every pixel drawn on it: each
// call goes on to the surface, and what it drew is kept, so that the
// surface's picture can be drawn again on another canvas (as vectors).
// Whatever a later rectangle covers completely is forgotten, so plots drawn
// at one size over each other keep one plot's worth of calls.
class KeptDrawing final : public Canvas {
 public:
  explicit KeptDrawing(Canvas& surface) : surface_(surface) {}

  void SetPenColor(Paint paint) override;
  void SetBrushColor(Paint paint) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  // The surface grew from `width` × `height`: its pixels beyond show
  // `background` (the surface's), whatever was drawn there before it shrank.
  void Grew(int width, int height, Paint background);

  // Draws what was drawn onto `canvas`, in order: the same calls, without
  // what was covered later, kNeverDrawn where it was drawn with (the canvas
  // shows its background there). Pixels never drawn at all are left to the
  // caller.
  void Replay(Canvas& canvas) const;

  // How many lines and rectangles are kept.
  std::size_t Size() const { return shapes_.size(); }

 private:
  struct Shape {
    bool rectangle;  // else a line from (x1, y1) up to (x2, y2)
    int x1, y1, x2, y2;
    Paint pen, brush;
  };

  void Keep(const Shape& shape);

  Canvas& surface_;
  std::vector<Shape> shapes_;
  Paint pen_ = kBlack;
  Paint brush_ = kWhite;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace grafici
