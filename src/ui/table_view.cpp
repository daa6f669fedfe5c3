// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QPen>

namespace grafici {
namespace {

// `total` pixels shared by `count` sections, the first ones a pixel wider.
void Share(QHeaderView& header, int count, int total) {
  for (int i = 0; i < count; ++i) header.resizeSection(i, total / count + (i < total % count));
}

}  // namespace

TableView::TableView(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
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

void TableView::Show(const QImage& image, const std::vector<std::vector<TableCell>>& cells) {
  image_ = image;
  clear();
  const int rows = static_cast<int>(cells.size());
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
  setFixedSize(image_.size());
  if (rows > 0 && columns > 0) {
    Share(*horizontalHeader(), columns, image_.width());
    Share(*verticalHeader(), rows, image_.height());
    setCurrentCell(0, 0);
  }
  viewport()->update();
}

void TableView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.drawImage(0, 0, image_);
  if (hasFocus() && currentIndex().isValid()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(visualRect(currentIndex()).adjusted(1, 1, -1, -1));
  }
}

}  // namespace grafici
