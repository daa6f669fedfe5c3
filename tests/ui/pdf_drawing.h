// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace grafici::testing {

// One stroked or filled subpath of a PDF page, in points from the page's
// top-left corner, y growing downwards.
struct PdfPath {
  QColor color;
  std::vector<QPointF> points;
  bool closed = false;

  QRectF Bounds() const;
};

// What a PDF page draws: its size, and its paths in drawing order.
struct PdfDrawing {
  QSizeF page;
  std::vector<PdfPath> strokes;
  std::vector<PdfPath> fills;
};

// Reads the first page of a PDF as Qt writes it: the MediaBox and the
// content streams (Flate-compressed or not), interpreting the path, colour
// and transformation operators. Good for tests, not a general PDF reader.
PdfDrawing ReadPdfDrawing(const QByteArray& pdf);

}  // namespace grafici::testing
