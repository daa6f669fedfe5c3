// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the shortest formatter (the texts a zoom writes into the
// interval's boxes): any 80-bit pattern, the non-canonical ones of the x87
// format included, with any separator the program can have.
//  - a value that is not finite gives no text;
//  - a finite value's text is in the parser's syntax and reads back to the
//    same value, sign of zero included.
// Built with clang and -fsanitize=fuzzer, or with any compiler together with
// replay_main.cpp, which runs it over saved inputs.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/real.h"
#include "text/format_shortest.h"
#include "text/parse_real.h"

namespace {

using grafici::Real;

constexpr std::size_t kRealBytes = 10;  // sign, exponent, 64-bit significand
constexpr std::string_view kSeparators = ".,'/:;_";

[[noreturn]] void Fail(const char* what, const std::string& text, char separator) {
  std::fprintf(stderr, "%s (separator '%c'): [%s]\n", what, separator, text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bits[sizeof(Real)] = {};
  std::memcpy(bits, data, size < kRealBytes ? size : kRealBytes);
  Real raw;
  std::memcpy(&raw, bits, sizeof raw);
  // Values as arithmetic leaves them: an encoding no arithmetic produces
  // (a pseudo-denormal, an unnormal) is made canonical, or NaN, first.
  static volatile int one = 1;  // read at run time: the product is not folded away
  const Real value = raw * Real(one);
  const char separator = kSeparators[size > kRealBytes ? data[kRealBytes] % kSeparators.size() : 0];

  const std::string text = grafici::FormatShortest(value, separator);
  if (!grafici::IsFinite(value)) {
    if (!text.empty()) Fail("a text for a value that is not finite", text, separator);
    return 0;
  }
  const std::optional<Real> back = grafici::TryParseReal(text, separator);
  if (!back) Fail("a text the parser refuses", text, separator);
  // The same value; a zero keeps its sign.
  if (!(*back == value) || grafici::SignBit(*back) != grafici::SignBit(value)) {
    Fail("a text that reads back to another value", text, separator);
  }
  return 0;
}
