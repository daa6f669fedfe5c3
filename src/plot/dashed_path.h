// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "plot/plot_area.h"

namespace grafici {

// The dashes of the asymptotes: so many pixels drawn, so many left out,
// counted along the line from its start.
inline constexpr int kDashOn = 5;
inline constexpr int kDashOff = 4;

// Draws, with the pen's colour, the pixels of a path that lie in `area`
// (columns left … right, rows top … bottom), dashed: pixels are given in
// path order, one step at a time, and the kDashOn + kDashOff pattern runs
// along them from the first. Consecutive drawn pixels in one row or one
// column become one horizontal or vertical line (MoveTo, LineTo one past
// the end), so that every canvas covers exactly those pixels.
class DashedPath {
 public:
  DashedPath(const PlotArea& area, Canvas& canvas) : area_(area), canvas_(canvas) {}
  DashedPath(const DashedPath&) = delete;
  DashedPath& operator=(const DashedPath&) = delete;
  ~DashedPath() { Flush(); }

  // The run of `length` pixels of column `x` from row `y0` on, downwards
  // (rows increasing) when `down`, else upwards. Rows outside the area only
  // move the pattern on.
  void Column(int x, std::int64_t y0, std::int64_t length, bool down);

 private:
  void Add(int x, int y);
  void Flush();

  PlotArea area_;
  Canvas& canvas_;
  std::int64_t along_ = 0;  // pixels of the path so far
  bool open_ = false;       // a run is waiting to be drawn
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

}  // namespace grafici
