// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "core/real.h"

namespace grafici {

// Text to number, as the user types it:
//   blanks* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] blanks* end
// Blanks are spaces (code 32) only. The mantissa needs at least one digit or
// the separator (a lone separator is 0). Exponent digits are accumulated until
// the exponent reaches 500; a digit left over makes the text invalid, so
// 1E00500 and 1E4999 pass the grammar and 1E5000 does not. The value is the
// nearest Real to the decimal text; beyond the Real range (1E4999 is) the text
// is rejected, below it the value quietly becomes a denormal or zero.

// The value of `text`, or nothing when it is not a number.
std::optional<Real> TryParseReal(std::string_view text, char separator);

// The value of `text`; throws ConvertError naming the text as typed (a long
// one shortened, see QuotedText).
Real ParseReal(std::string_view text, char separator);

}  // namespace grafici
