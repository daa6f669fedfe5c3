// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact value of an extended real, and "%.10g" of an exact rational.
#include "study/decimal_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "study/exact_real.h"
#include "study/flint_types.h"
#include "text/parse_real.h"

namespace grafici::study {
namespace {

void SetFraction(fmpq_t q, const char* num, const char* den) {
  fmpz_set_str(fmpq_numref(q), num, 10);
  fmpz_set_str(fmpq_denref(q), den, 10);
  fmpq_canonicalise(q);
}

std::string TextOf(const char* num, const char* den) {
  Fmpq q;
  SetFraction(q.get(), num, den);
  return FormatTenDigits(q.get());
}

TEST(FormatTenDigits, PrintsAsPrintfWithCorrectRounding) {
  const struct {
    const char *num, *den, *text;
  } cases[] = {
      {"0", "1", "0"},
      {"1", "2", "0.5"},
      {"-1", "1", "-1"},
      {"1", "3", "0.3333333333"},
      {"2", "3", "0.6666666667"},
      {"1", "100000", "1e-05"},
      {"1", "10000", "0.0001"},
      {"250000000000000000000", "1", "2.5e+20"},
      {"1234567890", "1", "1234567890"},
      {"12345678901", "1", "1.23456789e+10"},
      // Exact ties go to the even digit, also when it carries into a new power of ten.
      {"19999999997", "2", "9999999998"},
      {"19999999998", "2", "9999999999"},
      {"19999999999", "20", "1000000000"},
      {"99999999995", "10", "1e+10"},
      {"10000000005", "10000000000", "1"},
      {"10000000015", "10000000000", "1.000000002"},
      {"-10000000015", "10000000000", "-1.000000002"},
      // A hair beyond a tie is no tie.
      {"100000000050000000001", "100000000000000000000", "1.000000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(c.num, c.den), c.text) << c.num << "/" << c.den;
}

TEST(FormatTenDigits, SaysWhetherNothingWasRoundedAway) {
  const struct {
    const char *num, *den;
    bool exact;
  } cases[] = {
      {"0", "1", true},           {"3", "4", true},
      {"-7", "4", true},          {"1", "3", false},
      {"1234567891", "1", true},  {"12345678901", "1", false},   // 1.23456789e+10 lost the last 1
      {"12345678900", "1", true}, {"19999999999", "20", false},  // rounds to 1000000000
      {"1", "1048576", false},  // 9.5367431640625e-07: fourteen digits
      {"1", "1024", true},      // 0.0009765625
  };
  for (const auto& c : cases) {
    Fmpq q;
    SetFraction(q.get(), c.num, c.den);
    EXPECT_EQ(TenDigitsAreExact(q.get()), c.exact) << c.num << "/" << c.den;
  }
}

// glibc prints a double's exact binary value correctly rounded, ties to
// even: the same answer for the same rational.
TEST(FormatTenDigits, AgreesWithTheCLibraryOnDoubles) {
  std::mt19937_64 random(24);
  std::uniform_int_distribution<int> exponent(-1070, 1020);
  std::uniform_int_distribution<std::uint64_t> bits;
  Fmpq q;
  for (int i = 0; i < 20000; ++i) {
    // Mostly random doubles, some with few significant bits (often exact ties).
    const auto significand = static_cast<double>(bits(random) >> (i % 2 == 0 ? 11 : 40));
    const double d =
        std::ldexp(i % 3 == 0 ? -significand : significand, exponent(random) / (i % 5 + 1) - 53);
    if (d == 0) continue;  // printf keeps the sign of -0
    int e = 0;
    const double m = std::frexp(d, &e);
    fmpz_set_d(fmpq_numref(q.get()), std::ldexp(m, 53));
    fmpz_one(fmpq_denref(q.get()));
    if (e - 53 >= 0) {
      fmpz_mul_2exp(fmpq_numref(q.get()), fmpq_numref(q.get()), static_cast<ulong>(e - 53));
    } else {
      fmpz_mul_2exp(fmpq_denref(q.get()), fmpq_denref(q.get()), static_cast<ulong>(53 - e));
    }
    fmpq_canonicalise(q.get());
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.10g", d);
    ASSERT_EQ(FormatTenDigits(q.get()), expected) << d;
  }
}

TEST(ExactRational, TakesTheBitsOfTheExtendedReal) {
  const struct {
    const char *text, *exact;
  } cases[] = {
      {"0.5", "1/2"},       {"-3", "-3"},
      {"0", "0"},           {"0.1", "14757395258967641293/147573952589676412928"},
      {"1e-4950", nullptr},  // a denormal: checked below
  };
  Fmpq q;
  for (const auto& c : cases) {
    ExactRational(q.get(), ParseReal(c.text, '.'));
    if (c.exact == nullptr) {
      // The nearest denormal to 1e-4950 is 3 · 2^-16445.
      Fmpq scaled;
      fmpq_mul_2exp(scaled.get(), q.get(), 16445);
      EXPECT_TRUE(fmpz_equal_si(fmpq_numref(scaled.get()), 3) &&
                  fmpz_is_one(fmpq_denref(scaled.get())));
      EXPECT_EQ(FormatTenDigits(q.get()), "1.09355986e-4950");
      continue;
    }
    char* text = fmpq_get_str(nullptr, 10, q.get());
    EXPECT_EQ(std::string(text), c.exact) << c.text;
    flint_free(text);
  }
}

}  // namespace
}  // namespace grafici::study
