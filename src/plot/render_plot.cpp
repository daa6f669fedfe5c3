// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/render_plot.h"

#include <cstddef>
#include <cstdint>

#include "core/colors.h"
#include "plot/map_to_pixel.h"
#include "plot/plot_scale.h"

namespace grafici {
namespace {

// Sums on the window sizes are made in 64 bits and wrap to 32 bits, as int
// arithmetic does on the 32-bit target: any client size is defined.
int Wrap(std::int64_t value) { return static_cast<std::int32_t>(value); }

// The plot area, in plot-window pixels, sized from the main window.
ScaleArea AreaOf(int W, int H) {
  return {.left = 100,
          .top = 40,
          .right = Wrap(std::int64_t{W} - 60),
          .bottom = Wrap(std::int64_t{H} - 40),
          .width = W,
          .height = H};
}

}  // namespace

void RenderPlot(const PlotDescription& plot, PlotTarget& target) {
  target.Show();
  const PlotExtras extras = target.Extras();
  Canvas& canvas = target.StartDrawing(plot);
  DrawPlot(plot.state, plot.client_width, plot.client_height, canvas);
  const ScaleArea area = AreaOf(plot.client_width, plot.client_height);
  if (extras.scale) {
    DrawScale(plot, area, extras.background, canvas);
  } else if (extras.clear_scale) {
    ClearScale(area, extras.background, canvas);
  }
}

void DrawPlot(const PlotState& state, int W, int H, Canvas& canvas) {
  canvas.SetBrushColor(clWhite);

  const auto [left, top, right, bottom, width, height] = AreaOf(W, H);

  // Frame two pixels outside the plot area; its fill also wipes an earlier
  // plot of the same size.
  canvas.SetPenColor(clBlue);
  canvas.Rectangle(left - 2, top - 2, Wrap(std::int64_t{right} + 2),
                   Wrap(std::int64_t{bottom} + 2));

  canvas.SetPenColor(clNavy);
  // Inclusive tests: an end at 0 still draws the axis. A reversed interval
  // (A > B) never does.
  if (state.A <= 0 && state.B >= 0) {
    const int px = MapToPixel(left, right, state.A, state.B, 0);
    canvas.MoveTo(px, top);
    canvas.LineTo(px, bottom);
  }
  if (state.InfY <= 0 && state.SupY >= 0) {
    const int py = MapToPixel(bottom, top, state.InfY, state.SupY, 0);
    canvas.MoveTo(left, py);
    canvas.LineTo(right, py);
  }

  // The curve goes over the axes.
  canvas.SetPenColor(clRed);
  for (std::size_t i = 0; i < SampleCount; ++i) {
    const int px = MapToPixel(left, right, state.A, state.B, state.Xs[i]);
    const int py = MapToPixel(bottom, top, state.InfY, state.SupY, state.Ys[i]);
    if (i == 0) {
      canvas.MoveTo(px, py);
    } else {
      canvas.LineTo(px, py);
    }
  }
}

}  // namespace grafici
