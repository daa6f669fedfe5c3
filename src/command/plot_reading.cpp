// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command/plot_reading.h"

#include <cstddef>

#include "analysis/rational_value.h"
#include "command/value_text.h"
#include "core/errors.h"
#include "plot/plot_area.h"
#include "text/format_real.h"

namespace grafici {
namespace {

// Fills texts and pixels of a reading at (x, y).
PlotReading Reading(const PlotDescription& plot, const PlotMap& map, Real x, Real y) {
  return {x,         y, FormatReal(x, plot.separator), ValueText(y, plot.separator), map.Column(x),
          map.Row(y)};
}

}  // namespace

std::optional<PlotReading> ReadingAtColumn(const PlotDescription& plot, int px) {
  const PlotMap map = MapOf(plot);
  const PlotArea& area = map.Area();
  if (area.right <= area.left || px < area.left || px > area.right) return std::nullopt;
  const auto& c = plot.state.Coeffs;
  try {
    // The ends are a and b themselves, as the curve's first sample is a.
    const Real x = map.XAtColumn(px);
    const Real y = RationalValue(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], x);
    return Reading(plot, map, x, y);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::optional<PlotReading> ReadingAtSample(const PlotDescription& plot, int i) {
  if (i < 0 || i >= SampleCount) return std::nullopt;
  try {
    const auto k = static_cast<std::size_t>(i);  // 0 ≤ i < SampleCount, tested above
    return Reading(plot, MapOf(plot), plot.state.Xs[k], plot.state.Ys[k]);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace grafici
