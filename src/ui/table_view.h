// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QTableWidget>
#include <vector>

#include "ui/table_cells.h"

namespace grafici {

// The table of variations on screen: its picture, pixel for pixel, and
// under it a table of cells for screen readers, their rows and cells with
// the texts drawn, which the arrow keys walk. The cells share the
// picture's area evenly; only the picture is painted, with a frame around
// the current cell while the view has the focus.
class TableView final : public QTableWidget {
 public:
  explicit TableView(QWidget* parent);

  // Shows `image` with `cells` under it; an empty image and no cells clear it.
  void Show(const QImage& image, const std::vector<std::vector<TableCell>>& cells);
  const QImage& Image() const { return image_; }

  QSize sizeHint() const override { return image_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace grafici
