// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

class QPainter;

namespace grafici {

class TForm2;

// The picture the plot window shows, without its "Ritorna" button: its
// surface, every pixel ever drawn on it, with the window's background where
// nothing was drawn. Empty before the first drawing.
QSize PlotPictureSize(const TForm2& window);

// The picture as pixels, exactly as shown (copy, PNG).
QImage PlotPictureImage(const TForm2& window);

// The picture as vectors (PDF, printing): one unit per pixel, the
// background as one rectangle, then the drawing's lines and rectangles.
void PaintPlotPicture(const TForm2& window, QPainter& painter);

}  // namespace grafici
