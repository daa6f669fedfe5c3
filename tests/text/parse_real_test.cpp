// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/parse_real.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "support/case_name.h"
#include "support/real_testing.h"
#include "support/separator.h"

namespace grafici {
namespace {

// Expected values are the nearest extended values to the decimal texts,
// derived with exact rational arithmetic (tests/tools/extended.py's rnd).

struct ParseCase {
  const char* name;
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
  std::string text;  // '.' stands for the separator in force
  // nullopt when the text must be rejected; otherwise the nearest extended value, given as a hex
  // float so its bits are exact.
  std::optional<Real> expected;
};

// Long runs of zeros: "1" followed by 4932 zeros is 10^4932, which is within range because the
// largest value is about 1.19 × 10^4932; one more zero takes it out of range.
const std::string kZeros600(600, '0');
const std::string kZeros4932(4932, '0');
const std::string kZeros5000(5000, '0');

// Only spaces count as blanks. An exponent whose digits or sign are missing counts as 0, so "1e"
// is 1, and a lone separator is zero. 1E-4999 rounds to -0, yet 1E-5000 is rejected outright.
const ParseCase kParseCases[] = {
    {"zero", "0", 0.0L},
    {"integer", "42", 42.0L},
    {"leading zeros", "007", 7.0L},
    {"fraction", "1.5", 1.5L},
    {"not binary", "0.1", 0x1.999999999999999ap-4L},
    {"negative", "-2.25", -2.25L},
    {"plus", "+3", 3.0L},
    {"negative zero", "-0", -0.0L},
    {"blanks around", "   42  ", 42.0L},
    {"lone separator", ".", 0.0L},
    {"signed lone separator", "-.", -0.0L},
    {"no integer digits", ".5", 0.5L},
    {"no fraction digits", "5.", 5.0L},
    {"exponent", "1.5e3", 1500.0L},
    {"capital exponent", "25E-1", 2.5L},
    {"exponent without digits", "1e", 1.0L},
    {"exponent sign without digits", "1E+", 1.0L},
    {"exponent minus without digits", "2e- ", 2.0L},
    {"lone separator with exponent", ".e5", 0.0L},
    {"exponent leading zeros", "1E050", 0x1.11b0ec57e6499a20p+166L},
    {"exponent reaching the cap late", "1E00500", 0x1.f365fec9370d2baep+1660L},
    {"beyond double", "1E400", 0x1.b4ec7f91973ff3ccp+1328L},
    {"largest that fits", "1.189731495357231765053511E4932", 0x1.fffffffffffffffep+16383L},
    {"just above the range", "1.189731495357231765053512E4932", std::nullopt},
    {"capped exponent too large", "1E4999", std::nullopt},
    {"denormal", "1E-4940", 0x1.98c9e39880000000p-16411L},
    {"rounds up to the least denormal", "2E-4951", 0x1p-16445L},
    {"underflows to zero", "1E-4951", 0.0L},
    {"underflow far below", "-1E-4999", -0.0L},
    {"long mantissa brings a big exponent back", "0." + kZeros600 + "1E500",
     0x1.665bf1d3e6a8cac8p-336L},
    {"long mantissa with negative exponent", "1" + kZeros5000 + "E-500",
     0x1.99221cf0cc9ca26cp+14948L},
    {"long integer in range", "1" + kZeros4932, 0x1.ae596552b8fded9ap+16383L},
    {"long integer out of range", "1" + kZeros4932 + "0", std::nullopt},
    {"digit left after the cap", "1E5000", std::nullopt},
    {"digit left after the cap negative", "1E-5000", std::nullopt},
    {"empty", "", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"plus only", "+", std::nullopt},
    {"minus only", "-", std::nullopt},
    {"exponent only", "e5", std::nullopt},
    {"blank after sign", "+ 1", std::nullopt},
    {"two signs", "+-1", std::nullopt},
    {"tab before", "\t1", std::nullopt},
    {"tab after", "1\t", std::nullopt},
    {"newline after", "1\n", std::nullopt},
    {"blank before exponent", "1 e5", std::nullopt},
    {"blank inside exponent", "1e 5", std::nullopt},
    {"two exponent signs", "1e+-5", std::nullopt},
    {"two separators", "1..5", std::nullopt},
    {"digit group with blank", "1 000", std::nullopt},
    {"hexadecimal", "0x1p3", std::nullopt},
    {"infinity", "inf", std::nullopt},
    {"not a number", "nan", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"trailing letter", "1.5x", std::nullopt},
    {"embedded nul", std::string("1\0", 2), std::nullopt},
    {"non-ascii blank",
     "\xc2\xa0"
     "1",
     std::nullopt},
};

using ParseRealTable = ::testing::TestWithParam<ParseCase>;

TEST_P(ParseRealTable, AcceptsExactlyTheNumbersWithTheirNearestValue) {
  const ParseCase& c = GetParam();
  // WithSeparator puts the separator in force where the text has '.', so each case runs with both
  // separators.
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(std::string("separator ") + separator);
    const auto value = TryParseReal(testing::WithSeparator(c.text, separator), separator);
    // Acceptance is checked first; ASSERT stops the case there, so *value is read only when it is
    // present.
    ASSERT_EQ(c.expected.has_value(), value.has_value());
    if (c.expected) {
      EXPECT_REAL_EQ(*c.expected, *value);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRealTable, ::testing::ValuesIn(kParseCases),
                         testing::CaseName());

// With '.' in force a comma is neither a decimal point nor a digit-group mark, and with ',' in
// force the same holds for a point.
TEST(ParseReal, TheOtherSeparatorIsNotANumber) {
  EXPECT_FALSE(TryParseReal("1,5", '.'));
  EXPECT_FALSE(TryParseReal("1.5", ','));
  EXPECT_FALSE(TryParseReal("1,000.5", '.'));
  EXPECT_FALSE(TryParseReal("1.000,5", ','));
}

// The message quotes the text as typed, with its blanks and non-ASCII bytes, and nothing is
// trimmed.
TEST(ParseReal, RejectedTextIsNamedExactlyAsTyped) {
  const std::string typed = " a\xc3\xa8 1 ";
  try {
    // ParseReal throws ConvertError when TryParseReal would give no value.
    ParseReal(typed, '.');
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ("' a\xc3\xa8 1 ' is not a valid floating point value", e.Message());
  }
}

// An empty text still gets its quotes, with nothing between them.
TEST(ParseReal, EmptyTextGivesAnEmptyName) {
  try {
    ParseReal("", ',');
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ("'' is not a valid floating point value", e.Message());
  }
}

// With ',' in force and a leading blank, ParseReal returns -1.25 instead of throwing.
TEST(ParseReal, ThrowingFormGivesTheValue) { EXPECT_REAL_EQ(-1.25L, ParseReal(" -1,25", ',')); }

}  // namespace
}  // namespace grafici
