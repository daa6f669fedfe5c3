// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/real.h"
#include "draw/interval_history.h"
#include "plot/plot_area.h"
#include "plot/plot_description.h"

namespace grafici {

// A drag shorter than this many pixels is a click: no zoom.
inline constexpr int kZoomDragPixels = 3;

// The ends a zoom chooses, as numbers.
struct ZoomInterval {
  Real a{}, b{};
};

// The abscissa a zoom chooses for column `px`: of the values the map puts
// in that column, the one with the fewest significant digits (nearest the
// column's own abscissa, PlotMap::XAtColumn, among those); that abscissa
// itself when no shorter one does. Throws as the map does.
Real ColumnAbscissa(const PlotMap& map, int px);

// The interval between two columns of a drag across the plot, each read as
// ColumnAbscissa, a at the left column as on the plot (a reversed plot
// stays reversed). Columns beyond the plot
// area count as its edges. None for a click (columns fewer than
// kZoomDragPixels apart) or when the ends would be equal or not finite.
std::optional<ZoomInterval> ZoomToColumns(const PlotDescription& plot, int from, int to);

// [a, b] scaled by `factor` around `x`: x + (A − x)·factor and
// x + (B − x)·factor, 1/2 zooming in and 2 out. None when the arithmetic
// faults or the ends would be equal.
std::optional<ZoomInterval> ZoomAround(const PlotDescription& plot, Real x, Real factor);

// The texts a zoom writes into the boxes of a and b: the shortest with
// `separator` that read back to exactly the chosen values.
IntervalTexts ZoomTexts(const ZoomInterval& interval, char separator);

}  // namespace grafici
