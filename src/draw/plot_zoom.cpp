// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/plot_zoom.h"

#include <algorithm>

#include "core/checked.h"
#include "core/errors.h"
#include "plot/plot_area.h"
#include "text/format_shortest.h"

namespace grafici {
namespace {

std::optional<ZoomInterval> Chosen(Real a, Real b) {
  if (!IsFinite(a) || !IsFinite(b) || a == b) return std::nullopt;
  return ZoomInterval{a, b};
}

}  // namespace

std::optional<ZoomInterval> ZoomToColumns(const PlotDescription& plot, int from, int to) {
  const PlotMap map = MapOf(plot);
  const PlotArea& area = map.Area();
  if (area.right <= area.left) return std::nullopt;
  const int first = std::clamp(std::min(from, to), area.left, area.right);
  const int last = std::clamp(std::max(from, to), area.left, area.right);
  if (last - first < kZoomDragPixels) return std::nullopt;
  try {
    return Chosen(map.XAtColumn(first), map.XAtColumn(last));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::optional<ZoomInterval> ZoomAround(const PlotDescription& plot, Real x, Real factor) {
  const PlotState& s = plot.state;
  try {
    return Chosen(CheckedAdd(x, CheckedMul(CheckedSub(s.A, x), factor)),
                  CheckedAdd(x, CheckedMul(CheckedSub(s.B, x), factor)));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

IntervalTexts ZoomTexts(const ZoomInterval& interval, char separator) {
  return {FormatShortest(interval.a, separator), FormatShortest(interval.b, separator)};
}

}  // namespace grafici
