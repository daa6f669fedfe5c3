// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact view's curve: which pixels of the plot area the graph of F
// meets, decided exactly, column by column.

#include <array>
#include <optional>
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

// The y-range [y0, y1] the exact view shows on [a, b] (or [b, a]) when the
// user sets none: from the least to the greatest of the values of F at the
// ends of the interval that are in the domain; 0 at a zero inside; F at the
// extrema and inflections inside; the limits at the holes inside; and, for
// each pole inside, F at the abscissas |b − a|/20 either side of it that lie
// inside and in the domain; each value rounded to the nearest Real, then
// widened by a tenth of the span on each side (by 1 when the span is 0) and
// rounded again. None when no such value exists (no point of the domain),
// or when the widened ends are not finite and apart as Reals.
std::optional<std::array<Real, 2>> ExactRangeInProcess(const std::array<Real, 8>& coefficients,
                                                       Real a, Real b);

// The exact view of F on a frame: its y-range, its painted pixels and its
// holes in [a, b] (each x and the limit there, rounded to the nearest Real),
// for their rings. `drawn` is false when no y-range was given and none
// could be chosen.
struct ExactView {
  bool drawn = false;
  Real y0 = 0, y1 = 0;
  ExactColumns columns;
  std::vector<Real> hole_x, hole_limit;
  friend bool operator==(const ExactView&, const ExactView&) = default;
};

// With `range` given, the view of `frame` with that range as y0 and y1;
// without, with ExactRangeInProcess's (frame.y0 and frame.y1 unread).
ExactView ExactViewInProcess(const std::array<Real, 8>& coefficients, ExactFrame frame,
                             const std::optional<std::array<Real, 2>>& range);

}  // namespace grafici
