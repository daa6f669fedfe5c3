// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/render_plot.h"

#include <cstddef>

#include "core/colors.h"
#include "plot/plot_area.h"
#include "plot/plot_marks.h"
#include "plot/plot_scale.h"

namespace grafici {

void RenderPlot(const PlotDescription& plot, PlotTarget& target, const FunctionStudy* study) {
  target.Show();
  const PlotLayers layers = target.Layers();
  DrawPicture(plot, layers, study, target.StartDrawing(plot));
}

void DrawPicture(const PlotDescription& plot, const PlotLayers& layers, const FunctionStudy* study,
                 Canvas& canvas) {
  if (plot.exact) {
    DrawExactPlot(plot, canvas);
  } else {
    DrawPlot(plot.state, plot.client_width, plot.client_height, canvas);
  }
  if (layers.points && study) DrawStudyMarks(plot, *study, canvas);
  if (layers.wipe_scale) ClearScale(plot, layers.background, canvas);
  if (layers.scale) DrawScale(plot, canvas);
}

namespace {

// The frame, filled, and the axes that [A, B] × [InfY, SupY] holds.
void DrawFrameAndAxes(const PlotMap& map, const PlotState& state, Canvas& canvas) {
  canvas.SetBrushColor(kWhite);
  const PlotArea& area = map.Area();

  // The frame's fill also wipes an earlier plot of the same size.
  canvas.SetPenColor(kBlue);
  canvas.Rectangle(area.FrameLeft(), area.FrameTop(), area.FrameRight(), area.FrameBottom());

  canvas.SetPenColor(kNavy);
  // Inclusive tests: an end at 0 still draws the axis. A reversed interval
  // (A > B) never does.
  if (state.A <= 0 && state.B >= 0) {
    const int px = map.Column(0);
    canvas.MoveTo(px, area.top);
    canvas.LineTo(px, area.bottom);
  }
  if (state.InfY <= 0 && state.SupY >= 0) {
    const int py = map.Row(0);
    canvas.MoveTo(area.left, py);
    canvas.LineTo(area.right, py);
  }
}

}  // namespace

void DrawPlot(const PlotState& state, int W, int H, Canvas& canvas) {
  const PlotMap map(PlotArea::ForClientSize(W, H), state);
  DrawFrameAndAxes(map, state, canvas);

  // The curve goes over the axes.
  canvas.SetPenColor(kRed);
  for (std::size_t i = 0; i < SampleCount; ++i) {
    const int px = map.Column(state.Xs[i]);
    const int py = map.Row(state.Ys[i]);
    if (i == 0) {
      canvas.MoveTo(px, py);
    } else {
      canvas.LineTo(px, py);
    }
  }
}

void DrawExactPlot(const PlotDescription& plot, Canvas& canvas) {
  const PlotMap map = MapOf(plot);
  DrawFrameAndAxes(map, plot.state, canvas);
  // The curve goes over the axes: each column's runs, top to bottom.
  canvas.SetPenColor(kRed);
  const PlotArea& area = map.Area();
  int x = area.left;
  for (const std::vector<RowRun>& runs : plot.exact->columns) {
    for (const RowRun& run : runs) {
      canvas.MoveTo(x, run.from);
      canvas.LineTo(x, run.to + 1);
    }
    ++x;
  }
  DrawHoleRings(plot, canvas);  // over the curve
}

}  // namespace grafici
