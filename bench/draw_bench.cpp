// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole draw command (ten fields read, sampling, four results written,
// the plot drawn into a raster) beside the sampling pass and the drawing
// alone, so the cost of the text conversions and the window plumbing shows;
// and the draw command with the scale on, which may cost at most 1.3 times
// as much.

#include <benchmark/benchmark.h>

#include "analysis/sample_interval.h"
#include "bench_analyses.h"
#include "core/fpu.h"
#include "draw/draw_command.h"
#include "plot/render_plot.h"
#include "support/fake_main_window.h"

namespace grafici {
namespace {

void WholeDrawCommand(benchmark::State& bench) {
  InitFpu();
  RasterCanvas raster = PlotRaster();
  testing::FakeMainWindow window(raster, kW, kH);
  // The function SmoothAnalysis samples, as typed.
  window.Type("-3", "3", {"1", "0", "-2", "1", "0", "1", "0", "4"});
  for (auto _ : bench) {
    DrawCommand(window, '.');
    benchmark::DoNotOptimize(raster.Indices());
    benchmark::ClobberMemory();
    window.plot.descriptions.clear();  // the target's log would grow with every run
  }
}

// The same with the scale on: ticks, their numbers and the title drawn too.
void WholeDrawCommandWithScale(benchmark::State& bench) {
  InitFpu();
  RasterCanvas raster = PlotRaster();
  testing::FakeMainWindow window(raster, kW, kH);
  window.plot.extras = {.scale = true, .background = 0x308CC6};
  window.Type("-3", "3", {"1", "0", "-2", "1", "0", "1", "0", "4"});
  for (auto _ : bench) {
    DrawCommand(window, '.');
    benchmark::DoNotOptimize(raster.Indices());
    benchmark::ClobberMemory();
    window.plot.descriptions.clear();  // the target's log would grow with every run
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

BENCHMARK(WholeDrawCommand)->Name("DrawCommand/833x579");
BENCHMARK(WholeDrawCommandWithScale)->Name("DrawCommand/833x579/scale");
BENCHMARK(SamplingAndRendering)->Name("SamplingAndRendering/833x579");

}  // namespace
}  // namespace grafici
