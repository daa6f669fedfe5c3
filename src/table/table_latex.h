// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "table/variation_table.h"

namespace grafici {

// `table` in LaTeX with the tkz-tab package (\usepackage{tkz-tab}), as a
// teacher types it: one tikzpicture holding the rows x, F′(x), F(x), F″(x)
// (\tkzTabInit, \tkzTabLine, \tkzTabVar) and, below them, the sign of F in
// a table of its own. Every number in math mode, as CellLatex writes it; a
// value F goes on growing or falling through (x³'s 0, a hole's limit) is
// skipped (R) and written on its arrow (\tkzTabIma); a pole is a double bar
// with a limit low or high on each side. Columns are spaced for the longest
// number; the table is one piece however wide (a document's \resizebox
// scales it). An empty table (an undefined F) writes nothing.
std::string TableLatex(const VariationTable& table);

}  // namespace grafici
