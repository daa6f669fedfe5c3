// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "Tabella" beyond the study, for each draw of "Studio di F": the
// table laid out, painted with its calls kept for the files, its pixels as
// the image shown, and its cells for screen readers (goal: a median of at
// most 2 ms each, as the table's own pictures).
// Run with --benchmark_filter=TableTab --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true for the medians.

#include <benchmark/benchmark.h>

#include <string>

#include "support/complete_studies.h"
#include "table/table_layout.h"
#include "table/variation_table.h"
#include "ui/table_cells.h"
#include "ui/table_picture.h"

namespace grafici {
namespace {

void BM_TableTab(benchmark::State& state, const testing::CompleteStudyCase* c) {
  const FunctionStudy study = testing::CompleteStudy(*c);
  for (auto _ : state) {
    const VariationTable table = MakeVariationTable(study);
    const TablePicture picture(LayOutTable(table));
    benchmark::DoNotOptimize(picture.Image().constBits());
    benchmark::DoNotOptimize(TableCells(table).size());
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const testing::CompleteStudyCase& c : testing::CompleteStudyCases()) {
    benchmark::RegisterBenchmark((std::string("TableTab/") + c.name).c_str(), BM_TableTab, &c)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace grafici
