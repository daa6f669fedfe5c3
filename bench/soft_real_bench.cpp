// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling pass computed with the software extended type beside the same
// pass on the x87's long double, in one run: what a processor without the
// x87 pays for the same bits. The pass is the checked one of SampleInterval,
// written once for both types.

#include <benchmark/benchmark.h>

#include <array>

#include "analysis/plot_state.h"
#include "analysis/sample_interval.h"
#include "bench_analyses.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/real.h"

namespace grafici {
namespace {

template <class T>
struct Samples {
  T a, b, step, x_run, inf_y, sup_y, x_inf, x_sup;
  std::array<T, 8> k;
  std::array<T, SampleCount> xs, ys;
};

template <class T>
T Checked(T v) {
  if (!IsFinite(v)) [[unlikely]] {
    if (IsNan(v)) throw InvalidOperationError();
    throw OverflowError();
  }
  return v;
}

template <class T>
T Cubic(T a, T b, T c, T d, T x) {
  return ((a * x) * x) * x + (b * x) * x + c * x + d;
}

template <class T>
[[gnu::noinline]] T Value(const std::array<T, 8>& k, T x) {
  const T n = Checked(Cubic(k[0], k[1], k[2], k[3], x));
  const T d = Checked(Cubic(k[4], k[5], k[6], k[7], x));
  const T clip = 20;
  if (d == 0) return clip;
  const T q = Checked(n / d);
  if (Abs(q) < clip) return q;
  Checked(n * d);  // its overflow is a fault; the sign comes from n and d
  return (n < 0) != (d < 0) ? -clip : clip;
}

template <class T>
void Sample(Samples<T>& s) {
  const T clip = 20;
  const T factor = T(1) / 300;
  s.inf_y = clip;
  s.sup_y = -clip;
  s.x_inf = s.a;
  s.x_sup = s.b;
  s.step = Checked((s.b - s.a) * factor);
  s.x_run = Checked(s.a - s.step);
  for (std::size_t i = 0; i < SampleCount; ++i) {
    s.x_run = Checked(s.x_run + s.step);
    s.xs[i] = s.x_run;
    const T y = Value(s.k, s.x_run);
    s.ys[i] = y;
    if (y < s.inf_y) s.inf_y = y, s.x_inf = s.x_run;
    if (y > s.sup_y) s.sup_y = y, s.x_sup = s.x_run;
  }
}

// This copy of the pass must give SampleInterval's samples to the bit, or its
// figure says nothing about the program.
template <class T>
bool SameAsSampleInterval(const Samples<T>& s, PlotState p) {
  SampleInterval(p);
  for (std::size_t i = 0; i < SampleCount; ++i) {
    if (!(Real(s.xs[i]) == p.Xs[i] && Real(s.ys[i]) == p.Ys[i])) return false;
  }
  return Real(s.inf_y) == p.InfY && Real(s.sup_y) == p.SupY;
}

template <class T, PlotState (*Make)()>
void Run(benchmark::State& bench) {
  InitFpu();
  const PlotState p = Make();
  Samples<T> s{};
  s.a = p.A;
  s.b = p.B;
  for (std::size_t i = 0; i < 8; ++i) s.k[i] = p.Coeffs[i];
  Sample(s);
  if (!SameAsSampleInterval(s, p)) {
    bench.SkipWithError("the pass no longer gives SampleInterval's samples");
    return;
  }
  for (auto _ : bench) {
    Sample(s);
    benchmark::DoNotOptimize(s);
  }
}

BENCHMARK(Run<Real, SmoothAnalysis>)->Name("RealPass/smooth");
BENCHMARK(Run<SoftExtended, SmoothAnalysis>)->Name("SoftExtendedPass/smooth");
BENCHMARK(Run<Real, ClippingAnalysis>)->Name("RealPass/clipping");
BENCHMARK(Run<SoftExtended, ClippingAnalysis>)->Name("SoftExtendedPass/clipping");

}  // namespace
}  // namespace grafici
