// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/real.h"

namespace grafici {

// Significant digits that give back every 80-bit value when read: the
// 64-bit significand needs ceil(64 · log10 2) + 1.
inline constexpr int kRoundTripDigits = 21;

// The value for other programs: scientific notation with 21 significant
// digits, rounded to nearest, ties to even, a full stop whatever the system's
// separator, and an exponent of at least two digits, as C's "%.20Le" writes
// it: 1.50000000000000000000e+00, -2.00000000000000000000e-05, and
// -0.00000000000000000000e+00 for negative zero. Read back by the parser
// (with '.'), strtold or an exact decimal reader it gives the same value.
// Infinities are inf and -inf, a NaN nan.
std::string FormatRoundTrip(Real value);

}  // namespace grafici
