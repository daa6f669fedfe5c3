// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact study of F: ordinary functions (goal: a median of at most 1 ms
// each, also with every record --studio prints: formulas, whole facts,
// monotonicity and concavity) and the hardest inputs the parser lets
// through (goal: under 1 s).
// Run with --benchmark_filter=Study --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true for the medians.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "core/fpu.h"
#include "study/function_study.h"
#include "study/study_records.h"
#include "study_inputs.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

// The study of `input` and the records `print` makes of it.
template <std::string (*print)(const FunctionStudy&)>
void RunStudy(benchmark::State& bench, const StudyInput& input) {
  InitFpu();
  std::array<Real, 8> coefficients;
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(input.coefficients[i], '.');
  const Real a = ParseReal(input.a, '.'), b = ParseReal(input.b, '.');
  for (auto _ : bench) {
    std::string records = print(StudyInProcess(coefficients, a, b));
    benchmark::DoNotOptimize(records);
  }
}

// Every record, as --studio prints them.
std::string AllRecords(const FunctionStudy& study) { return AllStudyRecords(study); }

// The study with every number's exact form, and its records as
// --forme-esatte prints them (goal: a median of at most 5 ms on the
// ordinary functions, under 1 s on the hardest).
void RunStudyWithForms(benchmark::State& bench, const StudyInput& input) {
  InitFpu();
  std::array<Real, 8> coefficients;
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(input.coefficients[i], '.');
  const Real a = ParseReal(input.a, '.'), b = ParseReal(input.b, '.');
  for (auto _ : bench) {
    std::string records = AllStudyRecords(
        StudyInProcess(coefficients, a, b, StudyPositions::kWithout, StudyForms::kWith),
        StudyRecordNumbers::kExactWhereFound);
    benchmark::DoNotOptimize(records);
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const StudyInput& input : kOrdinary) {
    benchmark::RegisterBenchmark((std::string("Study/ordinary/") + input.name).c_str(),
                                 RunStudy<StudyRecords>, input)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Study/all_records/") + input.name).c_str(),
                                 RunStudy<AllRecords>, input)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const StudyInput& input : kHardest) {
    benchmark::RegisterBenchmark((std::string("Study/hardest/") + input.name).c_str(),
                                 RunStudy<StudyRecords>, input)
        ->Unit(benchmark::kMillisecond);
  }
  for (const StudyInput& input : kOrdinary) {
    benchmark::RegisterBenchmark((std::string("StudyWithForms/ordinary/") + input.name).c_str(),
                                 RunStudyWithForms, input)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const StudyInput& input : kHardest) {
    benchmark::RegisterBenchmark((std::string("StudyWithForms/hardest/") + input.name).c_str(),
                                 RunStudyWithForms, input)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace grafici
