// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/plot_reading.h"

#include <cstddef>
#include <cstdint>

#include "analysis/rational_value.h"
#include "core/checked.h"
#include "core/errors.h"
#include "plot/map_to_pixel.h"
#include "plot/render_plot.h"
#include "text/format_real.h"

namespace grafici {
namespace {

constexpr int kLeft = 100;
constexpr int kTop = 40;

// A value as the result boxes show it: the clip level as a marker.
std::string ValueText(Real y, char separator) {
  if (y == -ClipLevel) return "-Inf";
  if (y == ClipLevel) return "+Inf";
  return FormatReal(y, separator);
}

// Fills texts and pixels of a reading at (x, y).
PlotReading Reading(const PlotDescription& plot, Real x, Real y) {
  const PlotState& s = plot.state;
  return {x,
          y,
          FormatReal(x, plot.separator),
          ValueText(y, plot.separator),
          MapToPixel(PlotLeft(plot), PlotRight(plot), s.A, s.B, x),
          MapToPixel(PlotBottom(plot), PlotTop(plot), s.InfY, s.SupY, y)};
}

}  // namespace

int PlotLeft(const PlotDescription&) { return kLeft; }

int PlotTop(const PlotDescription&) { return kTop; }

int PlotBottom(const PlotDescription& plot) {
  return static_cast<std::int32_t>(std::int64_t{plot.client_height} - 40);
}

int PlotRight(const PlotDescription& plot) {
  return static_cast<std::int32_t>(std::int64_t{plot.client_width} - 60);
}

std::optional<Real> AbscissaAtColumn(const PlotDescription& plot, int px) {
  const int left = PlotLeft(plot), right = PlotRight(plot);
  if (right <= left || px < left || px > right) return std::nullopt;
  const PlotState& s = plot.state;
  try {
    const Real along = CheckedDiv(static_cast<Real>(px - left), static_cast<Real>(right - left));
    // The ends are a and b themselves, as the curve's first sample is a.
    return px == left    ? s.A
           : px == right ? s.B
                         : CheckedAdd(s.A, CheckedMul(CheckedSub(s.B, s.A), along));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::optional<PlotReading> ReadingAtColumn(const PlotDescription& plot, int px) {
  const std::optional<Real> x = AbscissaAtColumn(plot, px);
  if (!x) return std::nullopt;
  const auto& c = plot.state.Coeffs;
  try {
    const Real y = RationalValue(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], *x);
    return Reading(plot, *x, y);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::optional<PlotReading> ReadingAtSample(const PlotDescription& plot, int i) {
  if (i < 0 || i >= SampleCount) return std::nullopt;
  try {
    const auto k = static_cast<std::size_t>(i);  // 0 ≤ i < SampleCount, tested above
    return Reading(plot, plot.state.Xs[k], plot.state.Ys[k]);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace grafici
