// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "table/variation_table.h"

namespace grafici {

// Each pixel of the pixel font is a kTableScale × kTableScale square in the
// table: 10 × 14 pixel capitals, which read well on paper.
inline constexpr int kTableScale = 2;

// The widest table drawn in one piece: A4 in landscape within 2 cm margins
// at 180 pixels an inch, where the capitals are 2 mm tall. A wider table
// wraps: its columns go on in a second table below the first (a third, …),
// which starts again from the point the one above ends at, with the header
// column repeated. The numbers stay as written (wrapping keeps every digit,
// where switching to decimals would drop the exact forms).
inline constexpr int kTablePageWidth = 1800;

// A text of the table, its top-left corner at (x, y), its box of width ×
// height pixels (ScaledTextWidth at kTableScale, the font's height).
struct TableText {
  int x, y, width, height;
  std::string text;
  friend bool operator==(const TableText&, const TableText&) = default;
};

// A 1-pixel line from (x1, y1) to (x2, y2), its end left out (Canvas::LineTo).
struct TableLine {
  int x1, y1, x2, y2;
  friend bool operator==(const TableLine&, const TableLine&) = default;
};

// Where a cell of the table is: its row (x, F′(x), F(x), F″(x), then the
// sign of F's x and Segno di F), its column (0 the header, then the points
// and the intervals between them taking turns: point i is 1 + 2i, the
// interval after it 2 + 2i) and its box. A cell drawn in two parts of a
// wrapped table (a header, the point one part ends at) has a box in each.
struct TableCellBox {
  int row, column, x, y, width, height;
  friend bool operator==(const TableCellBox&, const TableCellBox&) = default;
};

// The table laid out: every text and line at its place, on a white
// width × height picture. Arrows, double bars, ∪ and ∩ are lines.
struct TableLayout {
  int width = 0, height = 0;
  std::vector<TableText> texts;
  std::vector<TableLine> lines;
  std::vector<TableLine> arrows;  // drawn in the arrows' colour
  std::vector<TableCellBox> cells;
};

// Where everything of `table` goes: the rows x, F′(x), F(x), F″(x), then
// below them the sign of F; each wrapped as kTablePageWidth says. Columns
// are as wide as their longest text: no two texts overlap. An empty table
// (an undefined F) has nothing.
TableLayout LayOutTable(const VariationTable& table, int page_width = kTablePageWidth);

}  // namespace grafici
