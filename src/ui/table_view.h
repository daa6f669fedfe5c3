// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QTableWidget>
#include <vector>

#include "table/table_layout.h"
#include "ui/table_cells.h"

namespace grafici {

// The table of variations on screen: its picture, pixel for pixel, and
// under it a table of cells for screen readers, their rows and cells with
// the texts drawn, which the arrow keys walk. Only the picture is painted,
// with a frame around the current cell where it is drawn while the view has
// the focus, scrolled into sight.
class TableView final : public QTableWidget {
 public:
  explicit TableView(QWidget* parent);

  // Shows `image` with `cells` under it, each drawn in its `boxes`; an
  // empty image and no cells clear it.
  void Show(const QImage& image, const std::vector<std::vector<TableCell>>& cells,
            std::vector<TableCellBox> boxes);
  const QImage& Image() const { return image_; }

  QSize sizeHint() const override { return image_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  // Where the current cell is drawn first; empty when nowhere.
  QRect CurrentBox() const;

  QImage image_;
  std::vector<TableCellBox> boxes_;
};

}  // namespace grafici
