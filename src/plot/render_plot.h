// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/plot_state.h"
#include "canvas/canvas.h"
#include "core/colors.h"
#include "plot/plot_description.h"
#include "study/function_study.h"

namespace grafici {

// What a drawing shows beyond frame, axes and curve. All off: the plot alone.
struct PlotLayers {
  // Ticks, their numbers and the title line (DrawScale).
  bool scale = false;
  // The study's zeros, extrema and inflections in [a, b] and its asymptotes,
  // inside the plot area (DrawStudyMarks), when the study is given.
  bool points = false;
  // The margins a scale takes wiped to `background` first (ClearScale): on
  // a surface that keeps what earlier drawings put there.
  bool wipe_scale = false;
  Paint background = kNeverDrawn;
};

// Where a plot is drawn: the plot window, or a test double.
class PlotTarget {
 public:
  virtual ~PlotTarget() = default;
  // What this target draws beyond the plot, asked at each drawing.
  virtual PlotLayers Layers() const { return {}; }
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

// Draws frame and axes of the exact view `plot.exact` as DrawPlot does, and
// its curve: the painted pixels of each column, in the curve's colour, then
// its holes' rings over it (DrawHoleRings).
void DrawExactPlot(const PlotDescription& plot, Canvas& canvas);

// Draws `plot` at its client size (DrawPlot; DrawExactPlot for an exact
// view), then the layers asked for: the
// points' marks from `study`, the exact study of the plot's F with the
// points' positions; none without it (not made, or not there yet). Nothing
// here studies F.
void DrawPicture(const PlotDescription& plot, const PlotLayers& layers, const FunctionStudy* study,
                 Canvas& canvas);

// Shows `target`, starts a drawing there with `plot` and draws its picture
// with the target's layers and `study` (DrawPicture).
void RenderPlot(const PlotDescription& plot, PlotTarget& target,
                const FunctionStudy* study = nullptr);

}  // namespace grafici
