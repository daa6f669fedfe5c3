#pragma once

// The read-back rule of result texts: a finite value's text, read by the
// parser and written again, gives the same text. Two texts cannot come back:
// -0.000 reads as zero and is then written 0.000, and the largest magnitudes
// round to 1.18973149536E4932, which is beyond the range and is rejected.

#include <cmath>
#include <string>

#include "platform/core/real.h"
#include "platform/text/format_real.h"
#include "platform/text/parse_real.h"

namespace grafici::testing {

inline std::string WithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == '.') c = separator;
  }
  return text;
}

// Empty when `value` (finite) obeys the rule with `separator`, else what
// went wrong.
inline std::string ReadBackFault(Real value, char separator) {
  const std::string text = FormatReal(value, separator);
  const auto back = TryParseReal(text, separator);
  if (text == WithSeparator("1.18973149536E4932", separator) ||
      text == WithSeparator("-1.18973149536E4932", separator)) {
    return back ? "read back a text beyond the range: " + text : "";
  }
  if (!back) return "does not read back: " + text;
  const std::string again = FormatReal(*back, separator);
  const std::string expected =
      text == WithSeparator("-0.000", separator) ? WithSeparator("0.000", separator) : text;
  return again == expected ? "" : "changed when read back: " + text + " -> " + again;
}

}  // namespace grafici::testing
