// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter_canvas.h"

#include <QPen>
#include <algorithm>

#include "canvas/pixel_grid.h"
#include "widgets/system_colors.h"

namespace grafici {
namespace {

// This is the clamp bound for Rectangle, 2^20 = 1,048,576 either way, so a coordinate of INT_MAX
// reaches OnPixelGrid as 1,048,576.
constexpr int kFar = 1 << 20;

// Pixel (x, y) is the unit square from (x, y) to (x+1, y+1). A 1-unit stroke through its centre,
// such as (3.5, 7.5) for (3, 7), covers exactly that pixel's width.
QPointF CentreOf(int x, int y) { return {x + 0.5, y + 0.5}; }

}  // namespace

// Finishing first strokes any polyline in progress in the old colour, not the new one.
void PainterCanvas::SetPenColor(Paint paint) {
  Finish();
  pen_ = ToQColor(paint.value_or(background_));
}

// There is no Finish here because polylines are stroked with no brush, so a brush change cannot
// alter one in progress.
void PainterCanvas::SetBrushColor(Paint paint) { brush_ = ToQColor(paint.value_or(background_)); }

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // Drawing the pending polyline first keeps the painting order the same as the call order.
  Finish();
  // Pixels far beyond any picture: a rectangle reaching the int range's
  // ends (the background beyond a surface that grew) stops there.
  const auto near = [](int v) { return std::clamp(v, -kFar, kFar); };
  const GridRectangle shape = OnPixelGrid(near(x1), near(y1), near(x2), near(y2));
  const auto l = static_cast<double>(shape.left), r = static_cast<double>(shape.right);
  const auto t = static_cast<double>(shape.top), b = static_cast<double>(shape.bottom);
  if (shape.kind == GridRectangle::Kind::kNothing) return;
  painter_.setBrush(brush_);
  // A block is painted whole in the pen colour; fillRect ignores the brush just set.
  if (shape.kind == GridRectangle::Kind::kBlock) {
    painter_.fillRect(QRectF(l, t, r - l, b - t), pen_);
    return;
  }
  painter_.setPen(QPen(pen_, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The half-unit inset puts the stroke through the edge pixels' centres. With l=2 and r=6 it lies
  // at x=2.5 and 5.5, covering columns 2 to 5, so right and bottom are exclusive. Square caps and
  // miter joins fill the corner pixels.
  painter_.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
}

void PainterCanvas::MoveTo(int x, int y) {
  Finish();
  at_ = CentreOf(x, y);
}

// The first LineTo after MoveTo or Finish seeds the polyline with the current point. For example,
// MoveTo(0,0), LineTo(4,0), LineTo(4,3) draws one polyline (0.5,0.5), (4.5,0.5), (4.5,3.5).
void PainterCanvas::LineTo(int x, int y) {
  if (line_.isEmpty()) line_ << at_;
  at_ = CentreOf(x, y);
  line_ << at_;
}

void PainterCanvas::Finish() {
  // LineTo adds two points to an empty polyline, so fewer than two means there is none. Flat caps
  // end the stroke at the end pixels' centres.
  if (line_.size() < 2) {
    line_.clear();
    return;
  }
  painter_.setPen(QPen(pen_, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolyline(line_);
  line_.clear();
}

}  // namespace grafici
