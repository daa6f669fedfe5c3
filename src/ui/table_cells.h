// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "table/variation_table.h"

namespace grafici {

// A cell of the table as a screen reader reads it: the text drawn in it,
// and, for a mark drawn as lines (an arrow, a double bar), its words.
struct TableCell {
  QString text;    // as drawn; "↗", "↘", "→" for an arrow, "‖" for a double bar
  QString spoken;  // what is read aloud, when not `text`
  friend bool operator==(const TableCell&, const TableCell&) = default;
};

// The table as rows of cells, one row for each row drawn: x, F′(x), F(x),
// F″(x), then the sign of F's x and Segno di F. The first cell of a row is
// its header; then the points and the intervals between them take turns
// (a point, an interval, a point, …, a point). At a pole the F row's cell
// holds its two limits, "left ‖ right". Rows are as long as the longest,
// the shorter ones ending in empty cells. An empty table has no rows.
std::vector<std::vector<TableCell>> TableCells(const VariationTable& table);

}  // namespace grafici
