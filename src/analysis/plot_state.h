// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/real.h"

namespace grafici {

// The samples of F on [a, b]: 301, so 300 steps. The one home of both.
inline constexpr int SampleCount = 301;

// The analysis record of the main window. Zero-filled when created; every
// draw command overwrites it. The arrays live inside the record: no
// allocation per command.
struct PlotState {
  Real XRun{};                   // running abscissa; after a pass, the last one
  Real Step{};                   // sampling step h
  Real A{};                      // left end as typed (may exceed B)
  Real B{};                      // right end
  Real XInf{};                   // abscissa where InfY was first reached
  Real XSup{};                   // abscissa where SupY was first reached
  Real InfY{};                   // smallest sample
  Real SupY{};                   // largest sample
  std::array<Real, 8> Coeffs{};  // a', b', c', d', a'', b'', c'', d''
  std::array<Real, SampleCount> Xs{};
  std::array<Real, SampleCount> Ys{};
};

}  // namespace grafici
