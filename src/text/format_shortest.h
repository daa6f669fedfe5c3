// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/real.h"

namespace grafici {

// The shortest text the user could type (the parser's syntax, with
// `separator`) whose value is exactly `value`, for writing a chosen number
// into an edit box: the fewest significant digits that read back to the
// same value, the digits nearest it, then the shorter of the plain and the
// exponent notation, the plain one on a tie (-1, 0,5, 100, 1E6, 1,25E-4).
// Zero is 0 or -0. A value that is not finite has
// no such text: the result is empty.
std::string FormatShortest(Real value, char separator);

// The exact decimal digits × 10^exponent as text in the same notation: the
// shorter of plain and exponent form, the plain one on a tie (5, -4 gives
// 5E-4; 25, -1 gives 2,5). Its value is whatever the parser reads.
std::string FormatDecimal(long long digits, int exponent, char separator);

}  // namespace grafici
