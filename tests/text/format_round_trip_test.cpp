// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/format_round_trip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "support/case_name.h"
#include "support/real_testing.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

using testing::FromBits;

struct RoundTripCase {
  const char* name;
  friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
  Real value;
  // Holds 21 significant digits in printf's %.20Le form, with a sign only when negative, or
  // "-inf".
  const char* expected;
};

// Digits of the exact values from Python's decimal module.
const RoundTripCase kCases[] = {
    {"zero", Real(0), "0.00000000000000000000e+00"},
    {"negative zero", -Real(0), "-0.00000000000000000000e+00"},
    {"one and a half", Real(3) / 2, "1.50000000000000000000e+00"},
    {"minus clip level", -Real(20), "-2.00000000000000000000e+01"},
    {"power of two below one", Real(1) / 1024, "9.76562500000000000000e-04"},
    {"one third", Real(1) / 3, "3.33333333333333333342e-01"},
    {"smallest denormal", FromBits(0x0000, 1), "3.64519953188247460253e-4951"},
    {"largest", FromBits(0x7FFE, ~std::uint64_t{0}), "1.18973149535723176502e+4932"},
    {"infinity", -FromBits(0x7FFF, std::uint64_t{1} << 63), "-inf"},
};

class FormatRoundTripCase : public ::testing::TestWithParam<RoundTripCase> {};

// The full stop in the name is the decimal point: FormatRoundTrip always uses '.', whatever
// separator is in force.
TEST_P(FormatRoundTripCase, WritesTwentyOneDigitsAndAFullStop) {
  EXPECT_EQ(GetParam().expected, FormatRoundTrip(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Values, FormatRoundTripCase, ::testing::ValuesIn(kCases),
                         testing::CaseName());

// Any finite value, normal or denormal, comes back to the bit when read.
TEST(FormatRoundTrip, ReadsBackToTheSameBits) {
  std::mt19937_64 rng(20261215);
  for (int i = 0; i < 5000; ++i) {
    // The exponent field runs from 0 to 7FFE and is never all ones, so the value is never infinity
    // or NaN.
    const auto biased = static_cast<std::uint16_t>(rng() % 0x7FFF);  // finite
    // One value in four has its significand shifted right by 0 to 63 bits, so significands with
    // zeros below the top bit, and tiny denormals, also occur.
    std::uint64_t significand = rng() >> (rng() % 4 == 0 ? rng() % 64 : 0);
    if (biased == 0) {
      significand &= ~(std::uint64_t{1} << 63);  // a denormal has no integer bit
    } else {
      // A normal value must have the integer bit set.
      significand |= std::uint64_t{1} << 63;
    }
    const Real v =
        FromBits(static_cast<std::uint16_t>(biased | (rng() % 2 ? 0x8000 : 0)), significand);
    const std::string text = FormatRoundTrip(v);
    // The text is read back with '.', the separator FormatRoundTrip writes.
    const auto back = TryParseReal(text, '.');
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_REAL_EQ(v, *back) << text;
#if !GRAFICI_SOFT_REAL
    // When Real is the hardware long double, the text must also match printf's %.20Le byte for
    // byte.
    char expected[64];  // the C library's exact conversion
    std::snprintf(expected, sizeof expected, "%.20Le", static_cast<long double>(v));
    ASSERT_EQ(expected, text);
#endif
  }
}

}  // namespace
}  // namespace grafici
