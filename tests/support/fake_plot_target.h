// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

#include "canvas/canvas.h"
#include "plot/plot_description.h"
#include "plot/render_plot.h"

namespace grafici::testing {

// The plot window in tests and benchmarks: draws on the canvas it is given
// (a RecordingCanvas to see the calls, a RasterCanvas to see the pixels),
// logs what is asked of it, in order, and keeps the description of each
// drawing.
class FakePlotTarget final : public PlotTarget {
 public:
  enum class Call { kShow, kStartDrawing };

  explicit FakePlotTarget(Canvas& canvas) : canvas_(canvas) {}

  PlotLayers Layers() const override { return layers; }
  void Show() override { calls.push_back(Call::kShow); }
  Canvas& StartDrawing(const PlotDescription& description) override {
    calls.push_back(Call::kStartDrawing);
    descriptions.push_back(description);
    return canvas_;
  }

  int Shown() const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), Call::kShow));
  }

  std::vector<Call> calls;
  std::vector<PlotDescription> descriptions;
  // What it draws beyond the plot: nothing unless a test asks.
  PlotLayers layers;

 private:
  Canvas& canvas_;
};

}  // namespace grafici::testing
