// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/kept_drawing.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace grafici {
namespace {

using i64 = std::int64_t;

// Pixels [left, right) × [top, bottom).
struct Box {
  i64 left, top, right, bottom;
};

Box RectangleBox(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// A line may touch every pixel between its ends, its end point included.
Box LineBox(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), i64{std::max(x1, x2)} + 1, i64{std::max(y1, y2)} + 1};
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

void KeptDrawing::SetPenColor(Paint paint) {
  pen_ = paint;
  surface_.SetPenColor(paint);
}

void KeptDrawing::SetBrushColor(Paint paint) {
  brush_ = paint;
  surface_.SetBrushColor(paint);
}

void KeptDrawing::Rectangle(int x1, int y1, int x2, int y2) {
  surface_.Rectangle(x1, y1, x2, y2);
  Keep({true, x1, y1, x2, y2, pen_, brush_});
}

void KeptDrawing::MoveTo(int x, int y) {
  surface_.MoveTo(x, y);
  x_ = x;
  y_ = y;
}

void KeptDrawing::LineTo(int x, int y) {
  surface_.LineTo(x, y);
  Keep({false, x_, y_, x, y, pen_, brush_});
  x_ = x;
  y_ = y;
}

void KeptDrawing::Keep(const Shape& shape) {
  if (shape.rectangle) {
    const Box cover = RectangleBox(shape.x1, shape.y1, shape.x2, shape.y2);
    // An empty rectangle draws nothing.
    if (cover.left == cover.right || cover.top == cover.bottom) return;
    std::erase_if(shapes_, [&cover](const Shape& old) {
      const Box box = old.rectangle ? RectangleBox(old.x1, old.y1, old.x2, old.y2)
                                    : LineBox(old.x1, old.y1, old.x2, old.y2);
      return Inside(box, cover);
    });
  } else if (shape.x1 == shape.x2 && shape.y1 == shape.y2) {
    return;  // a line to its own start draws nothing
  }
  shapes_.push_back(shape);
}

void KeptDrawing::Grew(int width, int height, Paint background) {
  // Two background rectangles cover all that lies beyond: right of the
  // width, and below the height.
  width = std::max(width, 0);
  height = std::max(height, 0);
  Keep({true, width, INT_MIN, INT_MAX, INT_MAX, background, background});
  Keep({true, INT_MIN, height, width, INT_MAX, background, background});
}

void KeptDrawing::Replay(Canvas& canvas) const {
  // Colours and positions are set only when they change, so that a polyline
  // comes out as the one MoveTo and the LineTo calls it was drawn with.
  std::optional<Paint> pen, brush;
  bool at_end = false;  // of the last line, at (x, y)
  int x = 0, y = 0;
  for (const Shape& s : shapes_) {
    if (pen != s.pen) canvas.SetPenColor(*(pen = s.pen));
    if (s.rectangle) {
      if (brush != s.brush) canvas.SetBrushColor(*(brush = s.brush));
      canvas.Rectangle(s.x1, s.y1, s.x2, s.y2);
      at_end = false;
      continue;
    }
    if (!at_end || x != s.x1 || y != s.y1) canvas.MoveTo(s.x1, s.y1);
    canvas.LineTo(x = s.x2, y = s.y2);
    at_end = true;
  }
}

}  // namespace grafici
