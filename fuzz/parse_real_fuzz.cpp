// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number parser, with its own oracle:
//  - a text is accepted exactly when it matches the grammar, as decided by a
//    small state machine written here independently of the parser, except
//    that a value beyond the Real range is rejected;
//  - an accepted value has the sign and the order of magnitude of its text;
//  - the result text of an accepted value obeys the read-back rule
//    (support/read_back.h).
// Built with clang and -fsanitize=fuzzer, or with any compiler together with
// replay_main.cpp, which runs it over saved inputs.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/read_back.h"
#include "text/format_real.h"
#include "text/parse_real.h"

namespace {

using grafici::Real;

// What the grammar says about a text: whether it matches, and for the
// mantissa's first non-zero digit d, the decimal exponent p of d (the value
// lies in [10^p, 10^(p+1))).
struct Shape {
  bool matches = false;
  bool negative = false;
  bool zero = true;
  long long magnitude = 0;
};

Shape Grammar(std::string_view s, char separator) {
  enum class State { kLead, kSigned, kInt, kFrac, kExpMark, kExpSign, kExpDigits, kTrail };
  State state = State::kLead;
  Shape shape;
  bool mantissa = false;     // a digit or the separator seen
  long long int_places = 0;  // integer digits from the first non-zero one
  long long frac_place = 0;  // position after the separator
  long long first_frac = 0;  // position of the first non-zero decimal
  long long exponent = 0;
  bool negative_exponent = false;

  for (const char c : s) {
    const bool digit = c >= '0' && c <= '9';
    switch (state) {
      case State::kLead:
        if (c == ' ') continue;
        if (c == '+' || c == '-') {
          shape.negative = c == '-';
          state = State::kSigned;
          continue;
        }
        [[fallthrough]];
      case State::kSigned:
      case State::kInt:
        if (digit) {
          mantissa = true;
          if (c != '0' || !shape.zero) {
            shape.zero = false;
            ++int_places;
          }
          state = State::kInt;
          continue;
        }
        if (c == separator) {
          mantissa = true;
          state = State::kFrac;
          continue;
        }
        if (!mantissa) return {};
        [[fallthrough]];
      case State::kFrac:
        if (state == State::kFrac && digit) {
          ++frac_place;
          if (c != '0' && shape.zero) {
            shape.zero = false;
            first_frac = frac_place;
          }
          continue;
        }
        if (c == 'e' || c == 'E') {
          state = State::kExpMark;
          continue;
        }
        if (c == ' ') {
          state = State::kTrail;
          continue;
        }
        return {};
      case State::kExpMark:
        if (c == '+' || c == '-') {
          negative_exponent = c == '-';
          state = State::kExpSign;
          continue;
        }
        [[fallthrough]];
      case State::kExpSign:
      case State::kExpDigits:
        if (digit) {
          if (exponent >= 500) return {};  // the exponent stopped growing at 500
          exponent = exponent * 10 + (c - '0');
          state = State::kExpDigits;
          continue;
        }
        if (c == ' ') {
          state = State::kTrail;
          continue;
        }
        return {};
      case State::kTrail:
        if (c == ' ') continue;
        return {};
    }
  }
  if (!mantissa) return {};
  shape.matches = true;
  const long long e = negative_exponent ? -exponent : exponent;
  shape.magnitude = int_places > 0 ? int_places - 1 + e : -first_frac + e;
  return shape;
}

[[noreturn]] void Fail(const char* what, std::string_view text, char separator) {
  std::fprintf(stderr, "%s (separator '%c'): [%.*s]\n", what, separator,
               static_cast<int>(text.size()), text.data());
  std::abort();
}

void Check(std::string_view text, char separator) {
  const Shape shape = Grammar(text, separator);
  const auto value = grafici::TryParseReal(text, separator);
  if (!shape.matches) {
    if (value) Fail("accepted a text outside the grammar", text, separator);
    return;
  }
  // The largest Real is 1.19E4932: only a text of that order can go either way.
  const bool in_range = shape.zero || shape.magnitude <= 4931;
  const bool out_of_range = !shape.zero && shape.magnitude >= 4933;
  if (!value) {
    if (in_range) Fail("rejected a number in range", text, separator);
    return;
  }
  if (out_of_range) Fail("accepted a number beyond the range", text, separator);

  const Real v = *value;
  if (grafici::SignBit(v) != shape.negative) Fail("wrong sign", text, separator);
  if (shape.zero && v != 0) Fail("zero digits gave a non-zero value", text, separator);
  if (!shape.zero) {
    // The least denormal is 3.6E-4951; half of it and less become zero.
    if (shape.magnitude >= -4950 && v == 0) Fail("lost a value in range", text, separator);
    if (shape.magnitude <= -4953 && v != 0) Fail("kept a value below the range", text, separator);
    if (shape.magnitude > -4900 && std::llabs(static_cast<long long>(std::floor(std::log10(
                                                  static_cast<long double>(grafici::Abs(v))))) -
                                              shape.magnitude) > 1) {
      Fail("wrong order of magnitude", text, separator);
    }
  }

  const std::string shown = grafici::FormatReal(v, separator);
  if (!Grammar(shown, separator).matches) Fail("result text outside the grammar", text, separator);
  const std::string fault = grafici::testing::ReadBackFault(v, separator);
  if (!fault.empty()) Fail(fault.c_str(), text, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, '.');
  Check(text, ',');
  return 0;
}
