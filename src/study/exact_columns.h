// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact view's curve: which pixels of the plot area the graph of F
// meets, decided exactly, column by column.

#include <array>
#include <vector>

#include "core/real.h"

namespace grafici {

// The plot area's pixels and the view they show: columns left … right carry
// x from a to b (a > b mirrored), rows bottom … top carry y from y0 to y1.
// Requires left < right, top < bottom, y0 < y1, every Real finite.
struct ExactFrame {
  int left = 0, right = 0, top = 0, bottom = 0;
  Real a = 0, b = 0, y0 = 0, y1 = 0;
  friend bool operator==(const ExactFrame&, const ExactFrame&) = default;
};

// Rows from … to of one column, both painted; from <= to.
struct RowRun {
  int from = 0, to = 0;
  friend bool operator==(const RowRun&, const RowRun&) = default;
};

// One entry for each column, left … right: its painted rows as runs, ascending,
// apart from one another by at least one row left unpainted.
using ExactColumns = std::vector<std::vector<RowRun>>;

// With X(p) = a + (b − a)·(p − left)/(right − left) and
// Y(q) = y0 + (y1 − y0)·(bottom − q)/(bottom − top), pixel (c, r) is painted
// exactly when the closure of the graph of F over the points of the domain
// in [X(c − ½), X(c + ½)] ∩ [a, b] meets [Y(r + ½), Y(r − ½)]. Computed
// exactly, in this process (ExactColumnsApart runs it in a child of its
// own), from the exact values of the coefficients a' … d'' as the draw
// command leaves them: each column costs O(1) exact values of F, plus one for
// each point inside it where F′ vanishes. Den ≡ 0 paints nothing. Never
// throws but std::bad_alloc.
ExactColumns ExactColumnsInProcess(const std::array<Real, 8>& coefficients,
                                   const ExactFrame& frame);

}  // namespace grafici
