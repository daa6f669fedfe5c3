#pragma once

// What a result text gives when it is read back and written again.

#include <optional>
#include <string>

#include "support/separator.h"

namespace grafici::testing {

// The same text, except that -0.000 reads as zero and is written 0.000.
// Nothing when the text cannot be read back: the largest magnitudes are
// written 1.18973149536E4932, which is beyond the Real range.
inline std::optional<std::string> TextReadBack(const std::string& shown, char separator) {
  if (shown == WithSeparator("1.18973149536E4932", separator) ||
      shown == WithSeparator("-1.18973149536E4932", separator)) {
    return std::nullopt;
  }
  if (shown == WithSeparator("-0.000", separator)) return WithSeparator("0.000", separator);
  return shown;
}

}  // namespace grafici::testing
