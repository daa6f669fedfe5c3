// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole draw command (ten texts read, sampling, four results written,
// the plot drawn into a raster) beside the sampling pass and the drawing
// alone, so the cost of the text conversions and the outcome shows; and the
// draw command with the scale on as the plot window draws it (its margins
// wiped first), which may cost at most 1.3 times as much; and with the
// study's marks on, which studies F exactly at every draw (no goal: the
// figure says what the marks cost). The plot target keeps nothing between
// runs.

#include <benchmark/benchmark.h>

#include "analysis/sample_interval.h"
#include "bench_analyses.h"
#include "command/draw_command.h"
#include "core/fpu.h"
#include "plot/render_plot.h"
#include "support/canvas_plot_target.h"

namespace grafici {
namespace {

void WholeDrawCommand(benchmark::State& bench, PlotLayers layers) {
  InitFpu();
  RasterCanvas raster = PlotRaster();
  testing::CanvasPlotTarget target(raster, layers);
  // The function SmoothAnalysis samples, as typed.
  const TypedTexts typed{"-3", "3", {"1", "0", "-2", "1", "0", "1", "0", "4"}};
  for (auto _ : bench) {
    const DrawOutcome outcome = Draw(typed, '.', kW, kH);
    if (outcome.Plotted()) RenderPlot(outcome.plot, target);
    benchmark::DoNotOptimize(raster.Indices());
    benchmark::ClobberMemory();
  }
}

void SamplingAndRendering(benchmark::State& bench) {
  InitFpu();
  PlotState s = SmoothAnalysis();
  RasterCanvas raster = PlotRaster();
  for (auto _ : bench) {
    SampleInterval(s);
    DrawPlot(s, kW, kH, raster);
    benchmark::DoNotOptimize(raster.Indices());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(WholeDrawCommand, plain, PlotLayers{})->Name("DrawCommand/833x579");
BENCHMARK_CAPTURE(WholeDrawCommand, scale, PlotLayers{.scale = true, .wipe_scale = true})
    ->Name("DrawCommand/833x579/scale");
BENCHMARK_CAPTURE(WholeDrawCommand, points, PlotLayers{.points = true})
    ->Name("DrawCommand/833x579/points");
BENCHMARK(SamplingAndRendering)->Name("SamplingAndRendering/833x579");

}  // namespace
}  // namespace grafici
