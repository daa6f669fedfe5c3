// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers questions about the software extended type, one a line, for the
// exact model in check_soft_extended.py. Values are written as their bits,
// "tttt:ssssssssssssssss" (sign and exponent, significand), in hex.
//   read <+|-> <digits> <exponent>   nearest value to ±digits × 10^exponent
//   digits <bits>                   18 significant digits and the exponent E
//   add|sub|mul|div <bits> <bits>   the operation's result

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "core/soft_extended.h"
#include "text/extended_decimal.h"

namespace {

using grafici::SoftExtended;

SoftExtended Parse(const std::string& bits) {
  unsigned top = 0;
  unsigned long long significand = 0;
  std::sscanf(bits.c_str(), "%x:%llx", &top, &significand);
  return SoftExtended::FromBits(static_cast<std::uint16_t>(top), significand);
}

void Print(SoftExtended v) {
  std::printf("%04x:%016" PRIx64 "\n", v.SignExponent(), v.Significand());
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string op, x, y;
    in >> op >> x >> y;
    if (op == "read") {
      long exponent = 0;
      in >> exponent;
      Print(grafici::SoftExtendedFromDecimal(x == "-", y, exponent));
    } else if (op == "digits") {
      char digits[18];
      const int exponent = grafici::SoftExtendedDigits(Parse(x), 18, digits);
      std::printf("%.18s %d\n", digits, exponent);
    } else if (op == "add") {
      Print(Parse(x) + Parse(y));
    } else if (op == "sub") {
      Print(Parse(x) - Parse(y));
    } else if (op == "mul") {
      Print(Parse(x) * Parse(y));
    } else if (op == "div") {
      Print(Parse(x) / Parse(y));
    } else {
      std::printf("?\n");
    }
  }
}
