// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "core/real.h"
#include "plot/plot_area.h"
#include "plot/plot_description.h"

namespace grafici {

// A value read off a plot: the abscissa and F there, as numbers and as the
// result boxes write them ("-Inf" and "+Inf" at the clip level), and the
// plot-window pixel they are drawn at.
struct PlotReading {
  Real x{}, y{};
  std::string x_text, y_text;
  int px = 0, py = 0;
};

// The reading at pixel column `px` of the plot area: the abscissa under the
// column (PlotMap::XAtColumn: A at left, B at right), and F there evaluated as
// the draw command evaluates it (clipped at ±20). None outside the columns
// left … right, or when the arithmetic faults (interval ends near the end of
// the extended range).
std::optional<PlotReading> ReadingAtColumn(const PlotDescription& plot, int px);

// The reading of sample `i` (0 … 300): its abscissa and value, where the
// curve passes through it. None when the pixel map faults.
std::optional<PlotReading> ReadingAtSample(const PlotDescription& plot, int i);

}  // namespace grafici
