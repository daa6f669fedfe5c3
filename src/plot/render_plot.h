// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/plot_state.h"
#include "canvas/canvas.h"
#include "core/colors.h"
#include "plot/plot_description.h"

namespace grafici {

// What a target draws beyond frame, axes and curve.
struct PlotExtras {
  // The scale (DrawScale), its margins wiped to `background`.
  bool scale = false;
  // Without the scale, the margins an earlier scale took wiped (ClearScale).
  bool clear_scale = false;
  TColor background = clWhite;
};

// Where a plot is drawn: the plot window, or a test double.
class PlotTarget {
 public:
  virtual ~PlotTarget() = default;
  // Asked at each drawing; nothing beyond the plot unless overridden.
  virtual PlotExtras Extras() const { return {}; }
  // Makes the target visible and brings it to the front (also when visible).
  virtual void Show() = 0;
  // Starts the drawing of the plot `description` describes: the canvas to
  // draw on. What is drawn appears once the current event is handled, also
  // when a fault ends the drawing half-way. The description lives only for
  // the call: keep a copy of what is needed later.
  virtual Canvas& StartDrawing(const PlotDescription& description) = 0;
};

// Draws frame, axes and curve of `state` on `canvas` in the plot area of the
// main window's client size W × H (PlotArea::ForClientSize), each vertex
// where PlotMap puts it. A fault after the frame leaves the frame and throws.
void DrawPlot(const PlotState& state, int W, int H, Canvas& canvas);

// Shows `target`, starts a drawing there with `plot` and draws plot.state at
// the plot's client size (DrawPlot), then what the target's extras ask for.
void RenderPlot(const PlotDescription& plot, PlotTarget& target);

}  // namespace grafici
