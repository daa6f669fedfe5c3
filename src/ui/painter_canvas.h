// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include "canvas/canvas.h"

namespace grafici {

// A canvas that draws with a QPainter as vectors (PDF, printing), one unit
// per pixel of the plot, covering the pixels the raster covers: a
// rectangle's outline is a 1-unit stroke through its edge pixels' centres,
// its fill the area inside; a line runs through the centres of its pixels,
// and consecutive LineTo calls make one polyline.
class PainterCanvas final : public Canvas {
 public:
  // `background` is painted where kNeverDrawn is.
  PainterCanvas(QPainter& painter, Color background) : painter_(painter), background_(background) {}
  ~PainterCanvas() override { Finish(); }
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  void SetPenColor(Paint paint) override;
  void SetBrushColor(Paint paint) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  // Draws the polyline in progress.
  void Finish();

 private:
  QPainter& painter_;
  Color background_;
  QColor pen_ = Qt::black;
  QColor brush_ = Qt::white;
  QPointF at_;
  QPolygonF line_;
};

}  // namespace grafici
