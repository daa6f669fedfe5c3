// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_picture.h"

#include <QPainter>

#include "ui/painter_canvas.h"
#include "ui/raster_image.h"
#include "widgets/system_colors.h"

namespace grafici {

QSize PlotPictureSize(const PlotPicture& picture) {
  return picture.surface ? QSize(picture.surface->Width(), picture.surface->Height()) : QSize();
}

QImage PlotPictureImage(const PlotPicture& picture) {
  if (!picture.surface) return {};
  return RasterImage(*picture.surface, picture.background);
}

void PaintPlotPicture(const PlotPicture& picture, QPainter& painter) {
  const QSize size = PlotPictureSize(picture);
  const KeptDrawing* drawing = picture.drawing;
  const RasterCanvas* surface = picture.surface;
  if (size.isEmpty() || !drawing || !surface) return;
  painter.save();
  painter.setClipRect(QRect(QPoint(0, 0), size));
  painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(kPaperColor));
  {
    // What is painted as never drawn (a scale wiped, what a grown surface
    // showed before) is paper too.
    PainterCanvas canvas(painter, kPaperColor);
    drawing->Replay(canvas);
  }
  painter.restore();
}

}  // namespace grafici
