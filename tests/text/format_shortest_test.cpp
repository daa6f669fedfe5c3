// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/format_shortest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "support/case_name.h"
#include "support/real_testing.h"
#include "support/separator.h"
#include "text/parse_real.h"
#include "text/significant_digits.h"

namespace grafici {
namespace {

using testing::FromBits;
using testing::SameBits;
using testing::WithSeparator;

struct ShortestCase {
  const char* name;
  friend void PrintTo(const ShortestCase& c, std::ostream* os) { *os << c.name; }
  Real value;
  // Each expected text is also checked with ',' in place of the full stop, and must read back to
  // the same bits.
  const char* expected;  // with a full stop; the tests use both separators
};

// The cases show that the exponent form is chosen only when it is shorter: 0.001 becomes 1E-3, but
// 100 keeps its plain form because 1E2 is no shorter.
const ShortestCase kCases[] = {
    {"zero", Real(0), "0"},
    {"negative zero", -Real(0), "-0"},
    {"minus one", Real(-1), "-1"},
    {"one half", Real(1) / 2, "0.5"},
    {"a tenth, the extended value nearest it", Real(1) / 10, "0.1"},
    {"one third: twenty digits", Real(1) / 3, "0.33333333333333333334"},
    {"minus clip level", -Real(20), "-20"},
    {"a hundred: a tie, plain", Real(100), "100"},
    {"a thousandth: the exponent is shorter", Real(1) / 1000, "1E-3"},
    {"three hundredths", Real(3) / 100, "0.03"},
    {"an eighth of a thousandth", Real(1) / 8000, "1.25E-4"},
    {"a million", Real(1000000), "1E6"},
    {"digits and zeros", Real(1234500), "1234500"},
    {"minus two and a half million million", -Real(25) * Real(100000000000), "-2.5E12"},
    {"smallest denormal", FromBits(0x0000, 1), "4E-4951"},
    {"largest", FromBits(0x7FFE, ~std::uint64_t{0}), "1.189731495357231765E4932"},
};

class FormatShortestCase : public ::testing::TestWithParam<ShortestCase> {};

// For each separator, the exact text is checked and then read back with that same separator.
TEST_P(FormatShortestCase, WritesTheFewestDigitsThatReadBack) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    const std::string text = FormatShortest(GetParam().value, separator);
    EXPECT_EQ(WithSeparator(GetParam().expected, separator), text);
    const auto back = TryParseReal(text, separator);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_TRUE(SameBits(GetParam().value, *back)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, FormatShortestCase, ::testing::ValuesIn(kCases),
                         testing::CaseName());

TEST(FormatShortest, NoTextForWhatIsNotFinite) {
  // Exponent field all ones: infinity here, with only the integer bit set, and a quiet NaN on the
  // last line, with the top two bits set. All three give an empty text.
  EXPECT_EQ(FormatShortest(FromBits(0x7FFF, std::uint64_t{1} << 63), '.'), "");
  EXPECT_EQ(FormatShortest(-FromBits(0x7FFF, std::uint64_t{1} << 63), '.'), "");
  EXPECT_EQ(FormatShortest(FromBits(0x7FFF, std::uint64_t{3} << 62), '.'), "");
}

// Any finite value reads back to its bits, and one significant digit fewer
// (the nearest such digits, hence any) would not.
TEST(FormatShortest, ReadsBackAndNoShorterTextDoes) {
  std::mt19937_64 rng(20261216);
  for (int i = 0; i < 3000; ++i) {
    const auto biased = static_cast<std::uint16_t>(rng() % 0x7FFF);
    // One value in three has its significand shifted right, so short significands and tiny
    // denormals also occur.
    std::uint64_t significand = rng() >> (rng() % 3 == 0 ? rng() % 64 : 0);
    if (biased == 0) {
      significand &= ~(std::uint64_t{1} << 63);
    } else {
      significand |= std::uint64_t{1} << 63;
    }
    const Real v =
        FromBits(static_cast<std::uint16_t>(biased | (rng() % 2 ? 0x8000 : 0)), significand);
    const char separator = rng() % 2 ? ',' : '.';
    const std::string text = FormatShortest(v, separator);
    const auto back = TryParseReal(text, separator);
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_TRUE(SameBits(v, *back)) << text;
    // Zero has no nonzero digit to count, so it is only read back.
    if (v == Real(0)) continue;
    // Significant digits: from the first nonzero digit to the last.
    std::string mantissa;
    // Keeps only the digits before 'E', dropping the sign and the separator.
    for (const char c : text.substr(0, text.find('E'))) {
      if (c >= '0' && c <= '9') mantissa += c;
    }
    const auto first = mantissa.find_first_not_of('0'), last = mantissa.find_last_not_of('0');
    // For example, "1.25E-4" gives "125" and 3 digits, while "0.03" gives "003", where first
    // equals last and the count is 1.
    const int digits = static_cast<int>(last - first + 1);
    // A single significant digit cannot be made shorter.
    if (digits <= 1) continue;
    char fewer[21];
    // SignificantDigits returns the nearest digits - 1 digits of |v| together with an exponent;
    // the text is then built as 0.ddd E exponent.
    const int exponent = SignificantDigits(Abs(v), digits - 1, fewer);
    std::string shorter = std::string("0.") +
                          std::string(fewer, static_cast<std::size_t>(digits - 1)) + "E" +
                          std::to_string(exponent);
    // The shorter text is always built with '.', so it is read with '.'.
    const auto near = TryParseReal(shorter, '.');
    ASSERT_TRUE(near.has_value()) << shorter;
    // The shorter text has no sign, so it is compared with |v|; it must read back to a different
    // value.
    EXPECT_FALSE(SameBits(Abs(v), *near)) << text << " could be " << shorter;
  }
}

}  // namespace
}  // namespace grafici
