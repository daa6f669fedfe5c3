// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checked sampling pass beside a bare loop of the same 301 evaluations
// with no fault checks, so the cost of fault detection shows in one run.

#include <benchmark/benchmark.h>

#include "analysis/rational_value.h"
#include "analysis/sample_interval.h"
#include "bench_analyses.h"
#include "core/fpu.h"

namespace grafici {
namespace {

// The same pass as SampleInterval, in the same operation order, with no
// checks. Only the per-sample call stays out of line, as RationalValue is.
inline Real BareCubic(Real a, Real b, Real c, Real d, Real x) {
  return a * x * x * x + b * x * x + c * x + d;
}

[[gnu::noinline]] Real BareValue(const std::array<Real, 8>& k, Real x) {
  const Real n = BareCubic(k[0], k[1], k[2], k[3], x);
  const Real d = BareCubic(k[4], k[5], k[6], k[7], x);
  if (d == 0) return ClipLevel;
  const Real q = n / d;
  if (q < ClipLevel && q > -ClipLevel) return q;
  return (n < 0) != (d < 0) ? -ClipLevel : ClipLevel;  // the sign from n and d, not n·d
}

void BareSampling(PlotState& s) {
  s.InfY = ClipLevel;
  s.SupY = -ClipLevel;
  s.XInf = s.A;
  s.XSup = s.B;
  s.Step = (s.B - s.A) * kStepFactor;
  s.XRun = s.A - s.Step;
  for (std::size_t i = 0; i < SampleCount; ++i) {
    s.XRun += s.Step;
    s.Xs[i] = s.XRun;
    const Real y = BareValue(s.Coeffs, s.XRun);
    s.Ys[i] = y;
    if (y < s.InfY) s.InfY = y, s.XInf = s.XRun;
    if (y > s.SupY) s.SupY = y, s.XSup = s.XRun;
  }
}

template <PlotState (*Make)(), void (*Pass)(PlotState&)>
void Run(benchmark::State& bench) {
  InitFpu();
  PlotState s = Make();
  for (auto _ : bench) {
    Pass(s);
    benchmark::DoNotOptimize(s);
  }
}

BENCHMARK(Run<SmoothAnalysis, SampleInterval>)->Name("SampleInterval/smooth");
BENCHMARK(Run<SmoothAnalysis, BareSampling>)->Name("BareLoop/smooth");
BENCHMARK(Run<ClippingAnalysis, SampleInterval>)->Name("SampleInterval/clipping");
BENCHMARK(Run<ClippingAnalysis, BareSampling>)->Name("BareLoop/clipping");

}  // namespace
}  // namespace grafici
