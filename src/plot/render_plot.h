// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/plot_state.h"
#include "canvas/canvas.h"

namespace grafici {

// Where a plot is drawn: the plot window, or a test double.
class PlotTarget {
 public:
  virtual ~PlotTarget() = default;
  // Makes the target visible and brings it to the front (also when visible).
  virtual void Show() = 0;
  // Starts a drawing: the canvas to draw on. What is drawn appears once the
  // current event is handled, also when a fault ends the drawing half-way.
  virtual Canvas& StartDrawing() = 0;
};

// Draws frame, axes and curve of `state` on `target`; W and H are the main
// window's client size. A fault after the frame leaves the frame and throws.
void RenderPlot(const PlotState& state, int W, int H, PlotTarget& target);

}  // namespace grafici
