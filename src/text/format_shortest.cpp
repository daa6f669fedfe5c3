// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/format_shortest.h"

#include <string_view>

#include "text/format_round_trip.h"
#include "text/parse_real.h"
#include "text/significant_digits.h"

namespace grafici {
namespace {

// ±0.d1…dn × 10^e as text, the digits without trailing zeros: the shorter
// of the plain and the exponent notation, the plain one when they tie.
std::string Compose(bool negative, std::string_view digits, int e, char separator) {
  const int n = static_cast<int>(digits.size());
  std::string exponent = negative ? "-" : "";
  exponent += digits[0];
  if (n > 1) {
    exponent += separator;
    exponent.append(digits.substr(1));
  }
  exponent += 'E';
  exponent += std::to_string(e - 1);
  // Plain notation needs |e| zeros or so: beyond the exponent form's length
  // it cannot be the shorter.
  if (e > n + static_cast<int>(exponent.size()) || -e > static_cast<int>(exponent.size())) {
    return exponent;
  }
  std::string plain = negative ? "-" : "";
  if (e >= n) {
    plain.append(digits);
    plain.append(static_cast<std::size_t>(e - n), '0');
  } else if (e > 0) {
    plain.append(digits.substr(0, static_cast<std::size_t>(e)));
    plain += separator;
    plain.append(digits.substr(static_cast<std::size_t>(e)));
  } else {
    plain += '0';
    plain += separator;
    plain.append(static_cast<std::size_t>(-e), '0');
    plain.append(digits);
  }
  return plain.size() <= exponent.size() ? plain : exponent;
}

}  // namespace

std::string FormatDecimal(long long digits, int exponent, char separator) {
  if (digits == 0) return "0";
  const bool negative = digits < 0;
  std::string text = std::to_string(digits);
  if (negative) text.erase(0, 1);
  while (text.size() > 1 && text.back() == '0') {
    text.pop_back();
    ++exponent;
  }
  // digits × 10^exponent = 0.d1…dn × 10^(n + exponent)
  return Compose(negative, text, static_cast<int>(text.size()) + exponent, separator);
}

std::string FormatShortest(Real value, char separator) {
  if (!IsFinite(value)) return {};
  const bool negative = SignBit(value);
  if (value == Real(0)) return negative ? "-0" : "0";
  char digits[kRoundTripDigits];
  std::string text;
  for (int count = 1; count <= kRoundTripDigits; ++count) {
    const int e = SignificantDigits(Abs(value), count, digits);
    int n = count;
    while (n > 1 && digits[n - 1] == '0') --n;
    text = Compose(negative, std::string_view(digits, static_cast<std::size_t>(n)), e, separator);
    const std::optional<Real> back = TryParseReal(text, separator);
    if (back && *back == value) break;
  }
  // 21 digits always read back (kRoundTripDigits).
  return text;
}

}  // namespace grafici
