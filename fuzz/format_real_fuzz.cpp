// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number formatter: any 80-bit pattern, the non-canonical
// ones of the x87 format included, with any separator the program can have.
//  - every value gives a text, of the fixed form, the exponent form, or
//    INF, -INF, NAN;
//  - a finite value's text reads back to the same text (support/read_back.h).
// Built with clang and -fsanitize=fuzzer, or with any compiler together with
// replay_main.cpp, which runs it over saved inputs.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/real.h"
#include "support/read_back.h"
#include "text/format_real.h"

namespace {

using grafici::Real;

constexpr std::size_t kRealBytes = 10;  // sign, exponent, 64-bit significand
constexpr std::string_view kSeparators = ".,'/:;_";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t Digits(std::string_view s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// Fixed form: -?D{1,12}.DDD. Exponent form: -?D(.D{1,11})?ED+, the first
// digit and the last decimal not zero, no leading zero in the exponent.
// Non-finite values: a word.
bool WellFormed(std::string_view s, char separator, bool finite) {
  if (!finite) return s == "INF" || s == "-INF" || s == "NAN";
  if (s.starts_with('-')) s.remove_prefix(1);
  const std::size_t int_end = Digits(s, 0);
  if (int_end == 0) return false;
  const std::string_view rest = s.substr(int_end);
  const std::size_t e = rest.find('E');
  if (e == std::string_view::npos) {
    return int_end <= 12 && rest.size() == 4 && rest[0] == separator && Digits(rest, 1) == 4;
  }
  if (int_end != 1 || s[0] == '0') return false;
  const std::string_view decimals = rest.substr(0, e);
  if (!decimals.empty() &&
      (decimals[0] != separator || decimals.size() < 2 || decimals.size() > 12 ||
       Digits(decimals, 1) != decimals.size() || decimals.back() == '0')) {
    return false;
  }
  const std::string_view exponent = rest.substr(e + 1);
  return !exponent.empty() && Digits(exponent, 0) == exponent.size() && exponent[0] != '0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bits[sizeof(Real)] = {};
  std::memcpy(bits, data, size < kRealBytes ? size : kRealBytes);
  Real value;
  std::memcpy(&value, bits, sizeof value);
  const char separator = kSeparators[size > kRealBytes ? data[kRealBytes] % kSeparators.size() : 0];

  const std::string text = grafici::FormatReal(value, separator);
  const bool finite = grafici::IsFinite(value);
  if (!WellFormed(text, separator, finite)) {
    std::fprintf(stderr, "malformed text (separator '%c'): [%s]\n", separator, text.c_str());
    std::abort();
  }
  if (finite) {
    const std::string fault = grafici::testing::ReadBackFault(value, separator);
    if (!fault.empty()) {
      std::fprintf(stderr, "%s (separator '%c')\n", fault.c_str(), separator);
      std::abort();
    }
  }
  return 0;
}
