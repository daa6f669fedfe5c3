// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of numbers in the table and the order of the study's decimals.
#include "table/cell_number.h"

#include <gtest/gtest.h>

#include <string>

namespace grafici {
namespace {

TEST(CellNumber, WritesTheMinusAndTheInfinitiesAsSymbols) {
  const struct {
    const char* decimal;
    const char* text;
  } cases[] = {
      {"0", "0"},
      {"-2", "\u22122"},
      {"0.6136160176", "0.6136160176"},
      {"-1.5e-07", "\u22121.5e\u221207"},
      {"1e+20", "1e+20"},
      {"-inf", "\u2212\u221E"},
      {"+inf", "+\u221E"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellNumber({c.decimal, {}, false}), c.text) << c.decimal;
  }
}

// A form the font draws is the cell's text; one it cannot, or none, leaves
// the decimal.
TEST(CellNumber, WritesTheExactFormWhenThereIsOne) {
  const struct {
    const char *decimal, *exact, *text;
  } cases[] = {
      {"0.6136160176", "(sqrt(15)-sqrt(7))/2", "(\u221A15 \u2212 \u221A7)/2"},
      {"-0.7937005260", "-cbrt(4)/2", "\u2212\u221B4/2"},
      {"-0.3333333333", "-1/3", "\u22121/3"},
      {"2.414213562", "1+sqrt(2)", "1 + \u221A2"},
      {"0.6136160176", "", "0.6136160176"},
      {"0.6136160176", "(sqrt(15)", "0.6136160176"},  // not a form: the decimal
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellNumber({c.decimal, c.exact, true}), c.text) << c.exact;
  }
}

// Ascending, each below every later one; equal texts of one value too.
TEST(DecimalLess, OrdersTheStudysDecimalsExactly) {
  const char* const ascending[] = {
      "-inf",        "-1e+4000",    "-1.5e+20", "-3.259367329", "-2",      "-0.6136160176",
      "-1e-300",     "0",           "1e-4000",  "2e-05",        "0.5",     "1",
      "1.000000001", "2.414213562", "10",       "1.1e+19",      "1e+4000", "+inf"};
  const std::size_t n = std::size(ascending);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      EXPECT_EQ(DecimalLess(ascending[i], ascending[j]), i < j)
          << ascending[i] << " < " << ascending[j];
    }
  }
  EXPECT_FALSE(DecimalLess("10", "1e+01"));
  EXPECT_FALSE(DecimalLess("1e+01", "10"));
  EXPECT_FALSE(DecimalLess("-0", "0"));
  EXPECT_EQ(DecimalSign("-0.5"), -1);
  EXPECT_EQ(DecimalSign("0"), 0);
  EXPECT_EQ(DecimalSign("+inf"), 1);
}

}  // namespace
}  // namespace grafici
