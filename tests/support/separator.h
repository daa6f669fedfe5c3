// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal separator in tests: one guard that restores it, one way to
// write an expectation once for both separators.

#include <string>

#include "text/decimal_separator.h"

namespace grafici::testing {

// Puts `separator` in force for one scope; the separator before comes back
// when the guard goes, also when the test fails half-way.
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~ScopedDecimalSeparator() { SetDecimalSeparator(saved_); }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char saved_;
};

// `text` with every full stop replaced by `separator`.
inline std::string WithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == '.') c = separator;
  }
  return text;
}

}  // namespace grafici::testing
