// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/real.h"

namespace grafici {

// Fixed-point text with 12 significant digits and 3 decimals: 1.500, -0.001,
// 20.000. From 18 significant digits of the exact value, the first E + 3 (at
// most 12) are kept, rounded half away from zero, where 0.d1d2… × 10^E is the
// magnitude. Above 12 integer digits the text becomes 1.5E300. Zero, negative
// zero and denormals read 0.000; a negative value that rounds to nothing at
// the third decimal keeps its sign (-0.000) unless even its first digit lies
// beyond it (0.000). An infinity reads INF or -INF, a NaN NAN.
std::string FormatReal(Real value, char separator);

}  // namespace grafici
