// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one plot into a raster beside a plain fill of its frame rectangle:
// the fill is the memory-bandwidth floor the drawing is measured against.
// The scale alone (its margins wiped, ticks chosen, numbers and title
// drawn), as the plot window adds it to a drawing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "analysis/sample_interval.h"
#include "bench_analyses.h"
#include "core/fpu.h"
#include "plot/plot_scale.h"
#include "plot/render_plot.h"

namespace grafici {
namespace {

void RenderPlotIntoRaster(benchmark::State& bench) {
  InitFpu();
  PlotState s = SmoothAnalysis();
  SampleInterval(s);
  RasterCanvas raster = PlotRaster();
  for (auto _ : bench) {
    DrawPlot(s, kW, kH, raster);
    benchmark::DoNotOptimize(raster.Indices());
    benchmark::ClobberMemory();
  }
}

void ScaleIntoRaster(benchmark::State& bench) {
  InitFpu();
  PlotDescription plot{.state = SmoothAnalysis(), .client_width = kW, .client_height = kH};
  SampleInterval(plot.state);
  RasterCanvas raster = PlotRaster();
  for (auto _ : bench) {
    ClearScale(plot, kNeverDrawn, raster);
    DrawScale(plot, raster);
    benchmark::DoNotOptimize(raster.Indices());
    benchmark::ClobberMemory();
  }
}

void FillFrameRectangle(benchmark::State& bench) {
  std::vector<Color> raster(kW * kH, kBlack);
  Color* const pixels = raster.data();
  for (auto _ : bench) {
    // The fastest plain fill: one row, then whole-row copies (memcpy moves
    // vectors where a 32-bit fill loop stays one store per pixel at -O2).
    Color* const first = pixels + 38 * kW + 98;
    std::fill_n(first, 775 - 98, kWhite);
    for (int y = 39; y < 541; ++y)
      std::memcpy(pixels + y * kW + 98, first, (775 - 98) * sizeof(Color));
    benchmark::DoNotOptimize(pixels);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(RenderPlotIntoRaster)->Name("RenderPlot/833x579");
BENCHMARK(ScaleIntoRaster)->Name("Scale/833x579");
BENCHMARK(FillFrameRectangle)->Name("FrameFill/833x579");

}  // namespace
}  // namespace grafici
