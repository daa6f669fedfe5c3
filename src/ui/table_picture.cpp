// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_picture.h"

#include "table/table_drawing.h"
#include "ui/raster_image.h"

namespace grafici {

// The canvas is built first, because drawing_ is declared after raster_ and is initialized on it.
// DrawTable then runs once through drawing_, which both paints the raster and keeps the calls for
// the vector files.
TablePicture::TablePicture(const TableLayout& layout)
    : raster_(layout.width, layout.height, kNeverDrawn) {
  DrawTable(drawing_, layout);
}

PlotPicture TablePicture::Picture() const {
  // The picture points at this object's members, so it is valid only while this TablePicture
  // lives.
  return {&raster_, &drawing_, kWhite, QStringLiteral("Tabella di variazione")};
}

QImage TablePicture::Image() const { return RasterImage(raster_, kWhite); }

}  // namespace grafici
