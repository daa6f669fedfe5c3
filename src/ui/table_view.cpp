// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QPen>
#include <QScrollArea>
#include <utility>

namespace grafici {
namespace {

// `total` pixels shared by `count` sections, the first ones a pixel wider:
// the cells' own places on the picture are not a grid (the sign of F has
// columns of its own, a wide table wraps).
void Share(QHeaderView& header, int count, int total) {
  // The remainder goes one pixel at a time to the first sections, so the sizes add up to exactly
  // total. For example, 10 pixels over 3 sections give 4, 3, 3. count must not be 0.
  for (int i = 0; i < count; ++i) header.resizeSection(i, total / count + (i < total % count));
}

}  // namespace

TableView::TableView(QWidget* parent) : QTableWidget(parent) {
  // The view is kept at the picture's size inside a scroll area, so neither headers nor scroll
  // bars are shown.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A minimum of 1 keeps narrow shares from being raised to the style's minimum, which would break
  // the sum.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setAccessibleName(QStringLiteral("Tabella di variazione"));
  setAccessibleDescription(
      QStringLiteral("Le righe x, F′(x), F(x) e F″(x), poi il segno di F: nella prima colonna "
                     "il nome della riga, poi i punti e gli intervalli fra loro, alternati."));
}

void TableView::Show(const QImage& image, const std::vector<std::vector<TableCell>>& cells,
                     std::vector<TableCellBox> boxes) {
  image_ = image;
  boxes_ = std::move(boxes);
  clear();
  const int rows = static_cast<int>(cells.size());
  // The column count comes from the first row; TableCells makes every row the same length.
  const int columns = cells.empty() ? 0 : static_cast<int>(cells.front().size());
  setRowCount(rows);
  setColumnCount(columns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const TableCell& cell = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      auto* item = new QTableWidgetItem(cell.text);
      if (!cell.spoken.isEmpty()) item->setData(Qt::AccessibleTextRole, cell.spoken);
      setItem(r, c, item);
    }
  }
  // A fixed size equal to the image lets the scroll area around it scroll instead of squeezing it.
  setFixedSize(image_.size());
  if (rows > 0 && columns > 0) {
    Share(*horizontalHeader(), columns, image_.width());
    Share(*verticalHeader(), rows, image_.height());
    // Starting at the first cell gives the keys a place to start, and it calls currentChanged,
    // which frames and scrolls to that cell.
    setCurrentCell(0, 0);
  }
  viewport()->update();
}

QRect TableView::CurrentBox() const {
  // The first box for the current row and column wins. A cell with no box gives an empty
  // rectangle, and then no frame is drawn.
  for (const TableCellBox& box : boxes_) {
    if (box.row == currentRow() && box.column == currentColumn()) {
      return {box.x, box.y, box.width, box.height};
    }
  }
  return {};
}

// The base paint is never called, so the items are never drawn. They are there only for screen
// readers and the arrow keys.
void TableView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.drawImage(0, 0, image_);
  if (const QRect box = CurrentBox(); hasFocus() && !box.isEmpty()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // Shrinking by one pixel on each side keeps the 2-pixel pen inside the cell's box.
    painter.drawRect(box.adjusted(1, 1, -1, -1));
  }
}

void TableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  viewport()->update();
  // The view is the picture's size, inside the tab's scroll area.
  QWidget* area = parentWidget() ? parentWidget()->parentWidget() : nullptr;
  if (auto* scroll = qobject_cast<QScrollArea*>(area); scroll && !CurrentBox().isEmpty()) {
    const QRect box = CurrentBox();
    // The margins are half the box plus 8 pixels, so the whole box and an 8-pixel border come into
    // sight.
    scroll->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + 8,
                          box.height() / 2 + 8);
  }
}

}  // namespace grafici
