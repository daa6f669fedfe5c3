// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of variations beyond the study: its cells, their layout and the
// painting, on a raster (with the PNG's encoding) and as SVG, for the
// textbook functions (goal: a median of at most 2 ms each).
// Run with --benchmark_filter=Table --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true for the medians.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "canvas/raster_canvas.h"
#include "core/colors.h"
#include "files/png_encoder.h"
#include "support/complete_studies.h"
#include "svg/svg_canvas.h"
#include "table/table_drawing.h"
#include "table/table_layout.h"
#include "table/variation_table.h"

namespace grafici {
namespace {

class CountingSink final : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    size += bytes.size();
    return true;
  }
  std::size_t size = 0;
};

void BM_TableRaster(benchmark::State& state, const testing::CompleteStudyCase* c) {
  const FunctionStudy study = testing::CompleteStudy(*c);
  for (auto _ : state) {
    const TableLayout layout = LayOutTable(MakeVariationTable(study));
    RasterCanvas raster(layout.width, layout.height, kNeverDrawn);
    DrawTable(raster, layout);
    benchmark::DoNotOptimize(raster.Indices());
  }
}

void BM_TablePng(benchmark::State& state, const testing::CompleteStudyCase* c) {
  const FunctionStudy study = testing::CompleteStudy(*c);
  for (auto _ : state) {
    const TableLayout layout = LayOutTable(MakeVariationTable(study));
    RasterCanvas raster(layout.width, layout.height, kNeverDrawn);
    DrawTable(raster, layout);
    CountingSink png;
    EncodePng(raster, kWhite, png);
    benchmark::DoNotOptimize(png.size);
  }
}

void BM_TableSvg(benchmark::State& state, const testing::CompleteStudyCase* c) {
  const FunctionStudy study = testing::CompleteStudy(*c);
  for (auto _ : state) {
    const TableLayout layout = LayOutTable(MakeVariationTable(study));
    SvgCanvas svg(layout.width, layout.height, kWhite);
    DrawTable(svg, layout);
    benchmark::DoNotOptimize(svg.Document());
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const testing::CompleteStudyCase& c : testing::CompleteStudyCases()) {
    benchmark::RegisterBenchmark((std::string("TableRaster/") + c.name).c_str(), BM_TableRaster, &c)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("TablePng/") + c.name).c_str(), BM_TablePng, &c)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("TableSvg/") + c.name).c_str(), BM_TableSvg, &c)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace grafici
