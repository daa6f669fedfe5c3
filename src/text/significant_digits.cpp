// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/significant_digits.h"

#include <algorithm>
#include <charconv>

#include "text/extended_decimal.h"

namespace grafici {

int SignificantDigits(Real magnitude, int count, char* digits) {
#if GRAFICI_SOFT_REAL
  return SoftExtendedDigits(magnitude, count, digits);
#else
  char buf[48];  // d.dddddddddddddddddddde+dddd
  const char* end =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, count - 1).ptr;
  digits[0] = buf[0];
  // The exponent's width varies, so 'e' is searched for; with count 1 there is no point, buf + 2
  // lies past 'e' and the copy is skipped (5e+00).
  const char* mark = std::find(static_cast<const char*>(buf), end, 'e');
  if (count > 1) std::copy(static_cast<const char*>(buf) + 2, mark, digits + 1);
  const char* e = mark + 1;
  if (*e == '+') ++e;
  int exponent = 0;
  std::from_chars(e, end, exponent);
  // d1.d2… × 10^x equals 0.d1d2… × 10^(x+1), so 1.5e+00 returns 1.
  return exponent + 1;
#endif
}

}  // namespace grafici
