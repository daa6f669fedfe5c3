// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exact decimal conversions of the software extended type, for processors
// whose C library has no x87 long double to convert with.

#include <string_view>

#include "core/soft_extended.h"

namespace grafici {

// The value ±digits × 10^exponent rounded to nearest, ties to even, with
// gradual underflow; ±infinity beyond the range. `digits` holds decimal digits
// only; none, or only zeros, give a signed zero.
SoftExtended SoftExtendedFromDecimal(bool negative, std::string_view digits, long exponent);

// The first `count` (1…21) significant decimal digits of |v|, finite and not
// zero, rounded to nearest, ties to even: writes them to `digits` and returns
// E with |v| ≈ 0.d1…dcount × 10^E.
int SoftExtendedDigits(SoftExtended v, int count, char* digits);

}  // namespace grafici
