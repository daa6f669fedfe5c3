// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include "core/colors.h"

class QPainter;

namespace grafici {

class PlotWindow;

// The picture the plot window shows, without its "Ritorna" button: its
// surface, every pixel ever drawn on it, with the window's background where
// nothing was drawn. Empty before the first drawing.
QSize PlotPictureSize(const PlotWindow& window);

// The picture as pixels, exactly as shown (copy, PNG).
QImage PlotPictureImage(const PlotWindow& window);

// Paper shows white where the window shows its background colour: a page
// printed or saved as PDF does not flood the sheet with the desktop's
// selection colour. Frame, axes and curve keep their colours.
inline constexpr Color kPaperColor = kWhite;

// The picture on paper as vectors (PDF, printing): one unit per pixel, the
// paper as one rectangle, then the drawing's lines and rectangles, every one
// in its colour on screen except the window's background, which is paper.
void PaintPlotPicture(const PlotWindow& window, QPainter& painter);

}  // namespace grafici
