// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact view at 833×579: the whole draw command with it on (the view
// made by the study's module in a child process, the picture drawn; goal: a
// median of at most 2 ms on the ordinary functions), with the marks too
// (goal: 5 times the designed draw with marks, measured beside it), and the view's pixels alone in
// this process, the hardest inputs too (goal: under 1 s). Run with --benchmark_filter=ExactView
// --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true for the medians.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "bench_analyses.h"
#include "command/draw_command.h"
#include "core/fpu.h"
#include "plot/plot_area.h"
#include "plot/render_plot.h"
#include "study/exact_columns.h"
#include "study_inputs.h"
#include "support/canvas_plot_target.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

TypedTexts Typed(const StudyInput& input) {
  TypedTexts typed{input.a, input.b, {}};
  for (std::size_t i = 0; i < 8; ++i) typed.coefficients[i] = input.coefficients[i];
  return typed;
}

// The draw command and its picture, with the marks or without, in the exact
// view or the designed plot.
void RunDraw(benchmark::State& bench, const StudyInput& input, bool exact, bool marks) {
  InitFpu();
  RasterCanvas raster = PlotRaster();
  testing::CanvasPlotTarget target(raster, PlotLayers{.points = marks});
  const TypedTexts typed = Typed(input);
  for (auto _ : bench) {
    const DrawOutcome outcome =
        Draw(typed, '.', kW, kH, {.marks = marks}, StudyOnDemand, {.view = exact});
    if (outcome.Plotted()) {
      RenderPlot(outcome.plot, target, outcome.study ? &*outcome.study : nullptr);
    }
    benchmark::DoNotOptimize(raster.Indices());
    benchmark::ClobberMemory();
  }
}

void RunViewInProcess(benchmark::State& bench, const StudyInput& input) {
  InitFpu();
  std::array<Real, 8> coefficients;
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(input.coefficients[i], '.');
  const PlotArea area = PlotArea::ForClientSize(kW, kH);
  const ExactFrame frame{area.left,
                         area.right,
                         area.top,
                         area.bottom,
                         ParseReal(input.a, '.'),
                         ParseReal(input.b, '.'),
                         0,
                         0};
  for (auto _ : bench) {
    ExactView view = ExactViewInProcess(coefficients, frame, std::nullopt);
    benchmark::DoNotOptimize(view);
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const StudyInput& input : kOrdinary) {
    benchmark::RegisterBenchmark((std::string("ExactView/draw/") + input.name).c_str(), RunDraw,
                                 input, true, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("ExactView/draw_with_marks/") + input.name).c_str(),
                                 RunDraw, input, true, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        (std::string("ExactView/designed_with_marks/") + input.name).c_str(), RunDraw, input, false,
        true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("ExactView/in_process/") + input.name).c_str(),
                                 RunViewInProcess, input)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const StudyInput& input : kHardest) {
    benchmark::RegisterBenchmark((std::string("ExactView/hardest/") + input.name).c_str(),
                                 RunViewInProcess, input)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace grafici
