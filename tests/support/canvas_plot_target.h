// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas/canvas.h"
#include "plot/render_plot.h"

namespace grafici::testing {

// The plot window in benchmarks: draws on the canvas it is given, with the
// layers it is given, and keeps nothing, so that a run measures the drawing
// and nothing else.
class CanvasPlotTarget final : public PlotTarget {
 public:
  explicit CanvasPlotTarget(Canvas& canvas, PlotLayers layers = {})
      : canvas_(canvas), layers_(layers) {}

  PlotLayers Layers() const override { return layers_; }

  void Show() override {}
  Canvas& StartDrawing(const PlotDescription&) override { return canvas_; }

 private:
  Canvas& canvas_;
  PlotLayers layers_;
};

}  // namespace grafici::testing
