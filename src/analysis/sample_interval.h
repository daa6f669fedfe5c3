// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/plot_state.h"
#include "core/real.h"

namespace grafici {

// 1/300, one over the steps between the samples, as the nearest extended
// value; the step is (B − A) times this, not (B − A) / 300.
inline constexpr Real kStepFactor = Real(1) / (SampleCount - 1);

// Samples F at SampleCount (301) abscissas accumulated step by step from A towards B and
// records the first smallest and first largest sample. Reads A, B, Coeffs;
// writes every other field. An arithmetic fault throws and leaves the arrays
// partly filled.
void SampleInterval(PlotState& state);

}  // namespace grafici
