// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_area.h"

#include "core/checked.h"
#include "plot/map_to_pixel.h"

namespace grafici {
namespace {

// Sums on window sizes wrap to 32 bits: any client size is defined.
int Wrap(std::int64_t value) { return static_cast<std::int32_t>(value); }

// w0 + (w1 − w0)·(p − p0)/(p1 − p0), exactly w0 at p0 and w1 at p1.
Real Unmap(std::int32_t p0, std::int32_t p1, Real w0, Real w1, std::int32_t p) {
  if (p == p0) return w0;
  if (p == p1) return w1;
  const Real along =
      CheckedDiv(static_cast<Real>(std::int64_t{p} - p0), static_cast<Real>(std::int64_t{p1} - p0));
  return CheckedAdd(w0, CheckedMul(CheckedSub(w1, w0), along));
}

}  // namespace

PlotArea PlotArea::ForClientSize(int width, int height) {
  PlotArea area;
  area.right = Wrap(std::int64_t{width} - kRightMargin);
  area.bottom = Wrap(std::int64_t{height} - kBottomMargin);
  return area;
}

int PlotArea::FrameRight() const { return Wrap(std::int64_t{right} + kFrameGap); }
int PlotArea::FrameBottom() const { return Wrap(std::int64_t{bottom} + kFrameGap); }

bool PlotArea::SpansRow(std::int64_t y) const {
  return y >= std::int64_t{top} - kFrameGap && y <= std::int64_t{bottom} + kFrameGap;
}

int PlotMap::Column(Real x) const { return MapToPixel(area_.left, area_.right, a_, b_, x); }

int PlotMap::Row(Real y) const { return MapToPixel(area_.bottom, area_.top, inf_y_, sup_y_, y); }

Real PlotMap::XAtColumn(int px) const { return Unmap(area_.left, area_.right, a_, b_, px); }

Real PlotMap::YAtRow(int py) const { return Unmap(area_.bottom, area_.top, inf_y_, sup_y_, py); }

PlotMap MapOf(const PlotDescription& plot) {
  return PlotMap(PlotArea::ForClientSize(plot.client_width, plot.client_height), plot.state);
}

}  // namespace grafici
