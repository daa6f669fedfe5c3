// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/format_real.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/extended_decimal.h"

namespace grafici {
namespace {

constexpr int kExactDigits = 18;
constexpr int kSignificantDigits = 12;
constexpr int kDecimals = 3;

// 0.d1…dn × 10^exponent; n = 0 for zero.
struct Decimal {
  char digits[kExactDigits];
  int count = 0;
  int exponent = 0;
};

// The first 18 significant digits of |value|, rounded to nearest, ties to even.
Decimal ExactDecimal(Real value) {
  Decimal d;
  if (IsZeroOrDenormal(value)) return d;
#if GRAFICI_SOFT_REAL
  d.exponent = SoftExtendedDigits(value, kExactDigits, d.digits);
  d.count = kExactDigits;
#else
  char buf[48];  // d.ddddddddddddddddde+dddd
  const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                  std::chars_format::scientific, kExactDigits - 1)
                        .ptr;
  d.digits[0] = buf[0];
  std::copy(buf + 2, buf + 1 + kExactDigits, d.digits + 1);
  d.count = kExactDigits;
  const char* e = buf + 1 + kExactDigits + 1;  // past 'e'
  if (*e == '+') ++e;
  std::from_chars(e, end, d.exponent);
  d.exponent += 1;  // d1.d2… × 10^e is 0.d1d2… × 10^(e+1)
#endif
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundTo(Decimal& d, int keep) {
  if (d.count <= keep) return;
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[i] == '9') --i;
  if (i < 0) {  // 999… becomes 1 with the next exponent
    d.digits[0] = '1';
    d.count = 1;
    d.exponent += 1;
    return;
  }
  ++d.digits[i];
  d.count = i + 1;
}

}  // namespace

std::string FormatReal(Real value, char separator) {
  // No result of the draw command is ever one of these; the text is defined
  // all the same.
  if (IsNan(value)) return "NAN";
  if (!IsFinite(value)) return SignBit(value) ? "-INF" : "INF";
  Decimal d = ExactDecimal(value);
  const bool negative = d.count > 0 && SignBit(value);
  const int keep = d.exponent + kDecimals;
  if (keep < 0) return std::string("0") + separator + "000";
  RoundTo(d, std::min(keep, kSignificantDigits));
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;

  auto digit = [&](int i) { return i >= 0 && i < d.count ? d.digits[i] : '0'; };
  std::string out;
  if (negative) out += '-';
  if (d.exponent > kSignificantDigits) {
    out += d.digits[0];
    if (d.count > 1) {
      out += separator;
      out.append(d.digits + 1, d.count - 1);
    }
    out += 'E';
    char buf[8];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, d.exponent - 1).ptr);
    return out;
  }
  if (d.exponent <= 0) out += '0';
  for (int i = 0; i < d.exponent; ++i) out += digit(i);
  out += separator;
  for (int i = 0; i < kDecimals; ++i) out += digit(d.exponent + i);
  return out;
}

}  // namespace grafici
