// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/format_real.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "support/case_name.h"
#include "support/read_back.h"
#include "support/separator.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

struct FormatCase {
  const char* name;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
  Real value;
  const char* expected;  // '.' stands for the separator in force
};

// The nearest extended values to 0.9995 and 0.0005 lie just below them; they
// still round up because rounding starts from 18 significant digits.
const FormatCase kFormatCases[] = {
    {"zero", 0.0L, "0.000"},
    {"negative zero", -0.0L, "0.000"},
    {"one and a half", 1.5L, "1.500"},
    {"two thirds", 2.0L / 3, "0.667"},
    {"clip level", 20.0L, "20.000"},
    {"minus clip level", -20.0L, "-20.000"},
    {"half away from zero", 0.0625L, "0.063"},
    {"negative that keeps its sign", -0.0004L, "-0.000"},
    {"negative beyond the third decimal", -0.00004L, "0.000"},
    {"negative half rounds away", -0.0005L, "-0.001"},
    {"half from just below", 0.0005L, "0.001"},
    {"carry into the units", 0.9995L, "1.000"},
    {"tiny negative", -2.5e-7L, "0.000"},
    {"ten to the fifteenth", 1e15L, "1E15"},
    {"large with a fraction", 1.5e300L, "1.5E300"},
    {"eleven integer digits", 12345678901.24L, "12345678901.200"},
    {"twelve integer digits", 123456789012.75L, "123456789013.000"},
    {"twelve nines stay", 999999999999.4L, "999999999999.000"},
    {"just below 1e12 rounds up", 999999999999.5L, "1E12"},
    {"ten to the twelfth", 1e12L, "1E12"},
    {"exponent form keeps twelve digits", 123456789012345.0L, "1.23456789012E14"},
    {"negative exponent form", -2.5e20L, "-2.5E20"},
    {"beyond double", 1e400L, "1E400"},
    {"largest", std::numeric_limits<Real>::max(), "1.18973149536E4932"},
    {"most negative", -std::numeric_limits<Real>::max(), "-1.18973149536E4932"},
    {"least normal", std::numeric_limits<Real>::min(), "0.000"},
    {"denormal", std::numeric_limits<Real>::denorm_min(), "0.000"},
    {"negative denormal", -std::numeric_limits<Real>::denorm_min(), "0.000"},
    {"integer padding", 1e11L, "100000000000.000"},
    {"leading decimal zeros", 0.012L, "0.012"},
    {"abscissa of 1/x", -0.04666666666666666667L, "-0.047"},
    // Never a result of the draw command, but the text is defined.
    {"infinity", std::numeric_limits<Real>::infinity(), "INF"},
    {"negative infinity", -std::numeric_limits<Real>::infinity(), "-INF"},
    {"quiet NaN", std::numeric_limits<Real>::quiet_NaN(), "NAN"},
    {"negative NaN", -std::numeric_limits<Real>::quiet_NaN(), "NAN"},
    {"signalling NaN", std::numeric_limits<Real>::signaling_NaN(), "NAN"},
};

using FormatRealTable = ::testing::TestWithParam<FormatCase>;

TEST_P(FormatRealTable, WritesTwelveSignificantDigitsAndThreeDecimals) {
  const FormatCase& c = GetParam();
  for (const char separator : {'.', ','}) {
    EXPECT_EQ(testing::WithSeparator(c.expected, separator), FormatReal(c.value, separator));
  }
}

INSTANTIATE_TEST_SUITE_P(Values, FormatRealTable, ::testing::ValuesIn(kFormatCases),
                         testing::CaseName());

// Any finite Real, from its bits: normal numbers have the integer bit set,
// denormals (exponent field 0) have it clear. Half of them come from the
// whole range, half from magnitudes near 1, where the fixed form is written.
Real RandomReal(std::mt19937_64& rng) {
  const std::uint64_t bits = rng();
  const auto exponent = static_cast<std::uint16_t>(
      bits & 1 ? rng() % 0x7FFF : 0x3FFF - 48 + rng() % 96);  // never all ones
  const auto top = static_cast<std::uint16_t>(exponent | (rng() & 0x8000));
  const bool denormal = exponent == 0;
  const std::uint64_t significand = denormal ? bits & ~(1ULL << 63) : bits | (1ULL << 63);
  unsigned char raw[sizeof(Real)] = {};
  std::memcpy(raw, &significand, 8);
  std::memcpy(raw + 8, &top, 2);
  Real v;
  std::memcpy(&v, raw, sizeof v);
  return v;
}

// Reading a result back and writing it again gives the same text, but for
// the two exceptions of the read-back rule.
TEST(FormatRealProperty, WrittenTextReadsBackToTheSameText) {
  std::mt19937_64 rng(20240611);
  for (int n = 0; n < 40000; ++n) {
    const Real v = RandomReal(rng);
    ASSERT_TRUE(IsFinite(v));
    const char separator = n % 2 ? ',' : '.';
    ASSERT_EQ("", testing::ReadBackFault(v, separator));
  }
}

TEST(FormatRealProperty, TheLargestResultCannotBeReadBack) {
  EXPECT_FALSE(TryParseReal(FormatReal(std::numeric_limits<Real>::max(), '.'), '.'));
}

}  // namespace
}  // namespace grafici
