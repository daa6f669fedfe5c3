// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "canvas/kept_drawing.h"
#include "canvas/raster_canvas.h"
#include "table/table_layout.h"
#include "ui/plot_picture.h"

namespace grafici {

// The table of variations as "Studio di F" shows it: drawn once by
// DrawTable on a raster of the layout's size (the pixels of `--tabella`'s
// PNG), its calls kept for the vector files. Its files and copies go
// through the plot's own (PlotPicture, WritePlotFile): on white paper, as
// the table always is.
class TablePicture {
 public:
  // `layout` holds a table (its width and height not 0).
  explicit TablePicture(const TableLayout& layout);
  TablePicture(const TablePicture&) = delete;
  TablePicture& operator=(const TablePicture&) = delete;

  // The picture for WritePlotFile, titled as a PDF document is.
  PlotPicture Picture() const;
  // Its pixels (shown, copied).
  QImage Image() const;

 private:
  RasterCanvas raster_;
  KeptDrawing drawing_{raster_};
};

}  // namespace grafici
