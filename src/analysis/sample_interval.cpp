// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/sample_interval.h"

#include <cstddef>

#include "analysis/rational_value.h"
#include "core/checked.h"

namespace grafici {

void SampleInterval(PlotState& state) {
  PlotState& s = state;  // short name for the many fields below
  s.InfY = ClipLevel;
  s.SupY = -ClipLevel;
  s.XInf = s.A;
  s.XSup = s.B;
  s.Step = CheckedMul(CheckedSub(s.B, s.A), kStepFactor);
  s.XRun = CheckedSub(s.A, s.Step);
  const auto& c = s.Coeffs;
  for (std::size_t i = 0; i < SampleCount; ++i) {
    // Accumulated, never A + i·h: Xs[300] is only approximately B.
    s.XRun = CheckedAdd(s.XRun, s.Step);
    const Real x = s.XRun;
    s.Xs[i] = x;
    const Real y = RationalValue(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], x);
    s.Ys[i] = y;
    // Strict comparisons: on ties the earliest sample keeps the extreme.
    if (y < s.InfY) {
      s.InfY = y;
      s.XInf = x;
    }
    if (y > s.SupY) {
      s.SupY = y;
      s.XSup = x;
    }
  }
}

}  // namespace grafici
