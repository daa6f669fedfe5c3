// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/format_round_trip.h"

#include <algorithm>
#include <charconv>

#include "text/significant_digits.h"

namespace grafici {

std::string FormatRoundTrip(Real value) {
  if (IsNan(value)) return "nan";
  // The sign is taken before the infinity test, so -inf keeps it and negative zero prints with its
  // minus.
  std::string out = SignBit(value) ? "-" : "";
  if (!IsFinite(value)) return out + "inf";

  // |value| = 0.d1…d21 × 10^exponent
  char digits[kRoundTripDigits];
  // Zero skips the digit conversion, which needs a magnitude above zero; exponent 1 makes e 0, so
  // zero reads 0.00000000000000000000e+00.
  int exponent = 1;
  if (value == Real(0)) {
    std::fill(digits, digits + kRoundTripDigits, '0');
  } else {
    exponent = SignificantDigits(Abs(value), kRoundTripDigits, digits);
  }
  out += digits[0];
  out += '.';
  out.append(digits + 1, kRoundTripDigits - 1);
  const int e = exponent - 1;  // d1.d2… × 10^e
  out += e < 0 ? "e-" : "e+";
  const int magnitude = e < 0 ? -e : e;
  // At least two exponent digits, as %Le writes them: e = -5 gives e-05, e = 123 gives e+123.
  if (magnitude < 10) out += '0';
  char buf[8];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, magnitude).ptr);
  return out;
}

}  // namespace grafici
