// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "canvas/kept_drawing.h"
#include "canvas/raster_canvas.h"
#include "core/colors.h"

class QPainter;

namespace grafici {

// The picture the plot window shows, without its "Ritorna" button: its
// surface, every pixel ever drawn on it, with the window's background where
// nothing was drawn. Taken from the window when a copy, a file or a page is
// made, and used at once.
struct PlotPicture {
  const RasterCanvas* surface = nullptr;  // null before the first drawing
  const KeptDrawing* drawing = nullptr;   // what was drawn on it, as vectors
  Color background = kWhite;              // shown where nothing was drawn, as now
  QString title;                          // the window's, a PDF document's title
};

// Empty before the first drawing.
QSize PlotPictureSize(const PlotPicture& picture);

// The picture as pixels, exactly as shown (copy, PNG).
QImage PlotPictureImage(const PlotPicture& picture);

// Paper shows white where the window shows its background colour: a page
// printed or saved as PDF does not flood the sheet with the desktop's
// selection colour. Frame, axes and curve keep their colours.
inline constexpr Color kPaperColor = kWhite;

// The picture on paper as vectors (PDF, printing): one unit per pixel, the
// paper as one rectangle, then the drawing's lines and rectangles, every one
// in its colour on screen except the window's background, which is paper.
void PaintPlotPicture(const PlotPicture& picture, QPainter& painter);

}  // namespace grafici
