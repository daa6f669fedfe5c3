// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The read-back rule of result texts: a finite value's text, read by the
// parser and written again, gives the same text. Two texts cannot come back:
// -0.000 reads as zero and is then written 0.000, and the largest magnitudes
// round to 1.18973149536E4932, which is beyond the range and is rejected.

#include <optional>
#include <string>

#include "core/real.h"
#include "support/separator.h"
#include "text/format_real.h"
#include "text/parse_real.h"

namespace grafici::testing {

// What the result text `shown` gives when read back and written again;
// nothing when it must not read back.
inline std::optional<std::string> TextReadBack(const std::string& shown, char separator) {
  if (shown == WithSeparator("1.18973149536E4932", separator) ||
      shown == WithSeparator("-1.18973149536E4932", separator)) {
    return std::nullopt;
  }
  if (shown == WithSeparator("-0.000", separator)) return WithSeparator("0.000", separator);
  return shown;
}

// Empty when `value` (finite) obeys the rule with `separator`, else what
// went wrong.
inline std::string ReadBackFault(Real value, char separator) {
  const std::string text = FormatReal(value, separator);
  const auto back = TryParseReal(text, separator);
  const auto expected = TextReadBack(text, separator);
  if (!expected) return back ? "read back a text beyond the range: " + text : "";
  if (!back) return "does not read back: " + text;
  const std::string again = FormatReal(*back, separator);
  return again == *expected ? "" : "changed when read back: " + text + " -> " + again;
}

}  // namespace grafici::testing
