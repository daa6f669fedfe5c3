// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/extended_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "core/fpu.h"
#include "support/case_name.h"
#include "support/soft_extended_operands.h"
#include "support/x87_bits.h"

#if GRAFICI_HAS_X87 && __LDBL_MANT_DIG__ == 64
#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cstring>
#endif

namespace grafici {
namespace {

using Soft = SoftExtended;

// Writes the 16-bit sign-and-exponent field and the 64-bit significand in hex, in the form the
// expected cases use, so a mismatch shows which field differs.
std::string Bits(Soft v) {
  // The text needs 4 + 1 + 16 characters plus the terminator.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04x:%016llx", v.SignExponent(),
                static_cast<unsigned long long>(v.Significand()));
  return buf;
}

std::string Digits(Soft v, int count) {
  // The string is built from count characters, so no terminator is read.
  char digits[19];
  const int exponent = SoftExtendedDigits(v, count, digits);
  return std::string(digits, static_cast<std::size_t>(count)) +  // count ≤ 19
         "e" + std::to_string(exponent);
}

// Cases at the edges, checked on every processor; expectations from exact
// rational arithmetic (tests/tools/extended.py).
struct FromDecimalCase {
  const char* name;
  // PrintTo makes gtest show the case name rather than the raw bytes of the struct when a case
  // fails.
  friend void PrintTo(const FromDecimalCase& c, std::ostream* os) { *os << c.name; }
  // negative, digits and exponent are the arguments of SoftExtendedFromDecimal: the value is
  // ±digits × 10^exponent, with digits read as a whole number ("1", -1 is a tenth).
  bool negative;
  std::string digits;
  long exponent;
  // The expected result, in the form Bits writes.
  const char* bits;
};

class FromDecimal : public ::testing::TestWithParam<FromDecimalCase> {};

TEST_P(FromDecimal, RoundsToTheNearestExtended) {
  const FromDecimalCase& c = GetParam();
  EXPECT_EQ(c.bits, Bits(SoftExtendedFromDecimal(c.negative, c.digits, c.exponent)));
}

// Half the least denormal lies between 18225997659412373012e-4970 and …013e-4970, so the first
// rounds to zero and the second to the least denormal; past the largest value, the result is the
// infinity bits 7fff:8000….
INSTANTIATE_TEST_SUITE_P(
    Texts, FromDecimal,
    ::testing::Values(
        FromDecimalCase{"zero digits keep the sign", true, "000", 7, "8000:0000000000000000"},
        FromDecimalCase{"no digits", false, "", 0, "0000:0000000000000000"},
        FromDecimalCase{"one tenth", false, "1", -1, "3ffb:cccccccccccccccd"},
        // 1 + 2^-64 exactly: the tie goes to the even 1 …
        FromDecimalCase{"tie to even", false,
                        "10000000000000000000542101086242752217003726400434970855712890625", -64,
                        "3fff:8000000000000000"},
        // … and anything above it, however far down, goes up.
        FromDecimalCase{"just above the tie", false,
                        "10000000000000000000542101086242752217003726400434970855712890625" +
                            std::string(20000, '0') + "1",
                        -20065, "3fff:8000000000000001"},
        FromDecimalCase{"largest", false, "1189731495357231765053511", 4908,
                        "7ffe:ffffffffffffffff"},
        FromDecimalCase{"beyond the largest", false, "1189731495357231765053512", 4908,
                        "7fff:8000000000000000"},
        FromDecimalCase{"far beyond", true, "1", 100000, "ffff:8000000000000000"},
        FromDecimalCase{"least denormal", false, "36451995318824746025", -4970,
                        "0000:0000000000000001"},
        FromDecimalCase{"just below half the least denormal", false, "18225997659412373012", -4970,
                        "0000:0000000000000000"},
        FromDecimalCase{"just over half the least denormal", false, "18225997659412373013", -4970,
                        "0000:0000000000000001"},
        FromDecimalCase{"far below", false, "1", -100000, "0000:0000000000000000"}),
    testing::CaseName());

// With 18 digits, …785 lies halfway between …78 and …79 and goes to the even 8, and …795 goes to
// …80; 9999999999999999995 rounds up to 10^19, so the exponent rises from 19 to 20.
TEST(SoftExtendedDigits, RoundTheEighteenthDigitToEven) {
  // 19-digit integers ending in 5 are exact ties at the 18th digit.
  EXPECT_EQ("123456789012345678e19", Digits(Soft(std::int64_t{1234567890123456785}), 18));
  EXPECT_EQ("123456789012345680e19", Digits(Soft(std::int64_t{1234567890123456795}), 18));
  EXPECT_EQ("100000000000000000e20", Digits(Soft(std::uint64_t{9999999999999999995u}), 18));
  EXPECT_EQ("150000000000000000e1", Digits(Soft(1.5L), 18));
  EXPECT_EQ("118973149535723177e4933", Digits(std::numeric_limits<Soft>::max(), 18));
  EXPECT_EQ("364519953188247460e-4950", Digits(std::numeric_limits<Soft>::denorm_min(), 18));
  // 2.5 to one digit is a tie between 2 and 3 and goes to the even 2.
  EXPECT_EQ("2e1", Digits(Soft(2.5L), 1));
}

#if GRAFICI_HAS_X87 && __LDBL_MANT_DIG__ == 64

// Both conversions against the C library's x87 long double ones.
locale_t CLocale() {
  // Built once and kept, so strtold_l reads '.' as the decimal point whatever locale the process
  // has.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

using testing::FromHardware;

// Random decimal texts are read by strtold_l into the hardware long double and by
// SoftExtendedFromDecimal; the two bit patterns must be equal.
TEST(ExtendedDecimalDifferential, TextsReadAsStrtold) {
  // A fixed seed makes any failure repeatable.
  std::mt19937_64 rng(4932);
  for (long n = 0; n < testing::Soak(5000); ++n) {
    // Short and long digit strings, exponents over the whole range and its edges.
    const int length = static_cast<int>(n % 4 == 0 ? 1 + rng() % 200 : 1 + rng() % 25);
    std::string digits;
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + rng() % 10);
    // Every third text gets up to 29 more zeros (odd n) or nines (even n) at its end.
    if (n % 3 == 0) digits += std::string(rng() % 30, n % 2 ? '0' : '9');
    // Subtracting length keeps digits × 10^exponent roughly between 10^-5000 and 10^5000, whatever
    // the length (the appended run aside).
    long exponent = static_cast<long>(rng() % 10000) - 5000 - length;
    // Every fifth text is aimed at an edge: n%10 == 5 lands near 10^4932, the top of the range,
    // and n%10 == 0 near 10^-4951, the least denormal, each give or take 2.
    if (n % 5 == 0) exponent = (n % 10 ? 4932 : -4951) - length + static_cast<long>(rng() % 5) - 2;
    const bool negative = rng() & 1;
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    const long double expected = strtold_l(text.c_str(), nullptr, CLocale());
    // Bits shows both fields when they differ, and the text is printed so the case can be rerun.
    ASSERT_EQ(Bits(FromHardware(expected)),
              Bits(SoftExtendedFromDecimal(negative, digits, exponent)))
        << text;
  }
}

// The 18 digits must equal those of to_chars in scientific form with 17 digits after the point,
// with d.ddd…e±x rearranged into the 18 digits and x+1.
TEST(ExtendedDecimalDifferential, DigitsAsToChars) {
  testing::OperandSource source(1815);
  std::mt19937_64 rng(18);
  for (long n = 0; n < testing::Soak(5000); ++n) {
    Soft v = source.Any();
    // Ties at the 18th digit: 19-digit integers ending in 5.
    if (n % 4 == 0) v = Soft((100000000000000000 + rng() % 900000000000000000) * 10 + 5);
    // Infinities, NaNs and values whose exponent field is 0 (zero and denormals) are skipped.
    if (v.IsNan() || v.IsInf() || v.BiasedExponent() == 0) continue;  // not written
    long double h;
    // This build's long double has the same 64-bit-significand layout, so copying the bytes gives
    // the same value.
    std::memcpy(&h, &v, sizeof h);
    char buf[48];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, h < 0 ? -h : h, std::chars_format::scientific, 17).ptr;
    const std::string text(static_cast<const char*>(buf), end);  // d.ddddddddddddddddde±x
    // to_chars gives d.ddd × 10^x while the digits read as 0.dddd × 10^(x+1), so for 1.5 "e+00"
    // becomes exponent 1.
    const int exponent = std::stoi(text.substr(text.find('e') + 1)) + 1;
    const std::string expected =
        text.substr(0, 1) + text.substr(2, 17) + "e" + std::to_string(exponent);
    ASSERT_EQ(expected, Digits(v, 18)) << Bits(v);
  }
}

#endif

}  // namespace
}  // namespace grafici
