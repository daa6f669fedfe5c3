// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one plot into a raster beside a plain fill of its frame rectangle
// in the raster's own format: the fill is the memory-bandwidth floor the
// drawing is measured against.
// The scale alone (its margins wiped, ticks chosen, numbers and title
// drawn), as the plot window adds it to a drawing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>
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
  // The raster's own pixels (a palette index, one byte), so that the ratio
  // compares the same bytes written.
  using Pixel = std::remove_cvref_t<decltype(*PlotRaster().Indices())>;
  std::vector<Pixel> raster(std::size_t{kW} * kH, 0);
  Pixel* const pixels = raster.data();
  // The width known only at run time, as the raster's own: a constant one
  // would have each row filled by `rep stos`, slower than the C library's
  // memset (which std::fill_n calls for bytes), the fastest plain fill.
  std::size_t width = 775 - 98;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(width);
    for (int y = 38; y < 541; ++y) std::fill_n(pixels + y * kW + 98, width, Pixel{1});
    benchmark::DoNotOptimize(pixels);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(RenderPlotIntoRaster)->Name("RenderPlot/833x579");
BENCHMARK(ScaleIntoRaster)->Name("Scale/833x579");
BENCHMARK(FillFrameRectangle)->Name("FrameFill/833x579");

}  // namespace
}  // namespace grafici
