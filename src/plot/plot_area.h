// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "analysis/plot_state.h"
#include "core/real.h"
#include "plot/plot_description.h"

namespace grafici {

// Where a plot lies in the plot window, in plot-window pixels, for the main
// window's client size W × H: columns left … right = 100 … W − 60, rows
// top … bottom = 40 … H − 40, ends included. The frame is drawn two pixels
// outside. Sums on the client size are made in 64 bits and wrap to 32 bits,
// so any int size gives an area (a reversed one for a small window). This is
// the only place that knows the margins: the renderer, the readout, the menu
// and the fuzz targets ask here.
struct PlotArea {
  static constexpr int kLeft = 100;
  static constexpr int kTop = 40;
  static constexpr int kRightMargin = 60;   // from the client width
  static constexpr int kBottomMargin = 40;  // from the client height
  static constexpr int kFrameGap = 2;       // the frame lies this far outside

  int left = kLeft;
  int top = kTop;
  int right = 0;
  int bottom = 0;

  // The area for a client size of `width` × `height`.
  static PlotArea ForClientSize(int width, int height);

  // The frame's rectangle as Canvas::Rectangle takes it: (left − 2, top − 2)
  // to (right + 2, bottom + 2), the right and bottom edges left out.
  int FrameLeft() const { return left - kFrameGap; }
  int FrameTop() const { return top - kFrameGap; }
  int FrameRight() const;
  int FrameBottom() const;

  // True when pixel row `y` lies between the frame's top and bottom rows
  // (64-bit comparison: no wrap).
  bool SpansRow(std::int64_t y) const;

  // True when pixel (x, y) lies in the area, its edges included.
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The two-way map between a plot's values and its pixels: x from A to B runs
// over the columns left … right, y from InfY to SupY over the rows
// bottom … top (upwards). Value → pixel is MapToPixel, in extended precision
// and rounded to nearest with ties to even, exactly as the renderer places
// every vertex; pixel → value is the inverse line, with the area's ends
// giving the interval's ends themselves. Every call may throw OverflowError,
// ZeroDivideError or InvalidOperationError (ends near the end of the extended range, a
// zero-width range).
class PlotMap {
 public:
  PlotMap(const PlotArea& area, Real a, Real b, Real inf_y, Real sup_y)
      : area_(area), a_(a), b_(b), inf_y_(inf_y), sup_y_(sup_y) {}
  // The map of a sampled plot: [A, B] × [InfY, SupY] of `state`.
  PlotMap(const PlotArea& area, const PlotState& state)
      : PlotMap(area, state.A, state.B, state.InfY, state.SupY) {}

  const PlotArea& Area() const { return area_; }

  // The column of abscissa x: left + round((right − left)·(x − A)/(B − A)).
  int Column(Real x) const;
  // The row of value y: bottom + round((top − bottom)·(y − InfY)/(SupY − InfY)).
  int Row(Real y) const;

  // The abscissa under column `px`: A + (B − A)·(px − left)/(right − left),
  // exactly A at left and B at right. Meant for left ≤ px ≤ right; columns
  // outside extrapolate. Throws ZeroDivideError when right = left.
  Real XAtColumn(int px) const;
  // The value at row `py`: InfY + (SupY − InfY)·(bottom − py)/(bottom − top),
  // exactly InfY at bottom and SupY at top.
  Real YAtRow(int py) const;

 private:
  PlotArea area_;
  Real a_, b_, inf_y_, sup_y_;
};

// The map of a described plot: the area of its client size, its interval
// and range.
PlotMap MapOf(const PlotDescription& plot);

}  // namespace grafici
