// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_picture.h"

#include <QPainter>

#include "forms/system_colors.h"
#include "ui/painter_canvas.h"
#include "ui/raster_image.h"
#include "ui/unit2.h"

namespace grafici {

QSize PlotPictureSize(const TForm2& window) { return window.SurfaceSize(); }

QImage PlotPictureImage(const TForm2& window) {
  const RasterCanvas* surface = window.Surface();
  if (!surface) return {};
  return RasterImage(*surface, window.SurfaceBackground());
}

void PaintPlotPicture(const TForm2& window, QPainter& painter) {
  const QSize size = window.SurfaceSize();
  const KeptDrawing* drawing = window.Drawing();
  if (size.isEmpty() || !drawing) return;
  painter.save();
  painter.setClipRect(QRect(QPoint(0, 0), size));
  painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(window.SurfaceBackground()));
  {
    PainterCanvas canvas(painter);
    drawing->Replay(canvas, ResolveColor);
  }
  painter.restore();
}

}  // namespace grafici
