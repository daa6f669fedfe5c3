#pragma once

// What the benchmarks draw and sample, shared so that each figure and its
// baseline work on the same function and the same surface.

#include "analysis/plot_state.h"
#include "platform/canvas/raster_canvas.h"
#include "plot/render_plot.h"

namespace grafici {

// The plot window's designed size, also used as the main window's client
// size: the frame is [98, 775) × [38, 541).
inline constexpr int kW = 833, kH = 579;

// (x³ − 2x + 1) / (x² + 4) on [−3, 3]: never clips, both axes cross.
inline PlotState SmoothAnalysis() {
  PlotState s{};
  s.A = -3;
  s.B = 3;
  s.Coeffs = {1, 0, -2, 1, 0, 1, 0, 4};
  return s;
}

// 1/x on [−1, 1]: clips around the pole.
inline PlotState ClippingAnalysis() {
  PlotState s{};
  s.A = -1;
  s.B = 1;
  s.Coeffs = {0, 0, 0, 1, 0, 0, 1, 0};
  return s;
}

// A plot target that draws into a kW × kH raster.
class RasterTarget final : public PlotTarget {
 public:
  void Show() override {}
  Canvas& GetCanvas() override { return raster_; }
  const RasterCanvas& Raster() const { return raster_; }

 private:
  RasterCanvas raster_{kW, kH, clBlack};
};

}  // namespace grafici
