// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/plot_zoom.h"

#include <algorithm>

#include "core/checked.h"
#include "core/errors.h"
#include "plot/plot_area.h"
#include "text/format_shortest.h"
#include "text/parse_real.h"
#include "text/significant_digits.h"

namespace grafici {
namespace {

std::optional<ZoomInterval> Chosen(Real a, Real b) {
  // The ends are not reordered: a greater than b stays as given.
  if (!IsFinite(a) || !IsFinite(b) || a == b) return std::nullopt;
  return ZoomInterval{a, b};
}

}  // namespace

Real ColumnAbscissa(const PlotMap& map, int px) {
  const Real x = map.XAtColumn(px);
  if (x == Real(0) || !IsFinite(x)) return x;
  // Up to 18 digits fit a long long; beyond, the abscissa itself.
  char digits[18];
  // Tries 1, 2, … 18 significant digits and returns the first that reads back into column px, so
  // the fewest digits win; n holds those digits as an integer and e − count scales it.
  for (int count = 1; count <= 18; ++count) {
    const int e = SignificantDigits(Abs(x), count, digits);
    long long n = 0;
    for (int i = 0; i < count; ++i) n = n * 10 + (digits[i] - '0');
    const std::optional<Real> v =
        TryParseReal(FormatDecimal(SignBit(x) ? -n : n, e - count, '.'), '.');
    // A candidate that fails to parse or falls in another column is skipped.
    if (v && map.Column(*v) == px) return *v;
  }
  return x;
}

std::optional<ZoomInterval> ZoomToColumns(const PlotDescription& plot, int from, int to) {
  const PlotMap map = MapOf(plot);
  const PlotArea& area = map.Area();
  if (area.right <= area.left) return std::nullopt;
  // Ordering by min and max puts the left column first whichever way the drag went; clamping makes
  // columns beyond the area count as its edges.
  const int first = std::clamp(std::min(from, to), area.left, area.right);
  const int last = std::clamp(std::max(from, to), area.left, area.right);
  // For example, a drag from 120 to 122 is 2 columns, below 3: a click.
  if (last - first < kZoomDragPixels) return std::nullopt;
  try {
    return Chosen(ColumnAbscissa(map, first), ColumnAbscissa(map, last));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::optional<ZoomInterval> ZoomAround(const PlotDescription& plot, Real x, Real factor) {
  const PlotState& s = plot.state;
  try {
    // A fault in either end throws and gives no interval.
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
