// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The analysis record of F = Num/Den on [a, b], before and after sampling.

#include <array>

#include "analysis/plot_state.h"
#include "analysis/sample_interval.h"

namespace grafici::testing {

// Coefficients a', b', c', d', a'', b'', c'', d''.
inline PlotState Unsampled(Real a, Real b, const std::array<Real, 8>& coeffs) {
  PlotState s{};
  s.A = a;
  s.B = b;
  s.Coeffs = coeffs;
  return s;
}

inline PlotState Sampled(Real a, Real b, const std::array<Real, 8>& coeffs) {
  PlotState s = Unsampled(a, b, coeffs);
  SampleInterval(s);
  return s;
}

}  // namespace grafici::testing
