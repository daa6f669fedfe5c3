// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result boxes' tool tips, from the study of F that the program makes.
#include "command/result_tips.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "study/study_on_demand.h"
#include "support/case_name.h"

namespace grafici {
namespace {

// One row of the table: a function given by its eight coefficients, the interval ends, the box
// whose tip is asked for, the decimal separator, and the whole tip text expected.
struct TipCase {
  const char* name;
  // Lets gtest print a failing row by its name instead of dumping the struct's bytes.
  friend void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }
  std::array<Real, 8> coefficients;  // a', b', c', d', a'', b'', c'', d''
  // The ends are passed in the order given; rows with 2, -2 or 5, 1 still expect the interval
  // written low end first, so the order of a and b must not matter.
  Real a, b;
  ResultBox box;
  // With ',' the expected tips write decimals with a comma and separate the interval ends with ";
  // " rather than ", ", as the rows with a comma show.
  char separator;
  // Matched as a whole string, so any change of wording, spacing, or the minus sign in "−∞" breaks
  // the row.
  const char* tip;
};

// The rows cover bounds reached at an end, a bound reached at two abscissas, a pole that makes the
// exact bound −∞, a limit at a hole that is not reached, and a function with an all-zero
// denominator whose tip keeps only the sentence about the samples.
const TipCase kTips[] = {
    {"cubic_inf",
     {1, 0, -3, 0, 0, 0, 0, 1},
     -4,
     6,
     ResultBox::kInf,
     '.',
     "Il più piccolo dei 301 campioni di F, troncata a ±20. "
     "Estremo inferiore esatto su [-4, 6]: -52, in x = -4."},
    {"cubic_x_of_sup",
     {1, 0, -3, 0, 0, 0, 0, 1},
     -4,
     6,
     ResultBox::kXOfSup,
     '.',
     "Dove il più grande dei 301 campioni di F, troncata a ±20, è raggiunto per primo. "
     "Estremo superiore esatto su [-4, 6]: 198, in x = 6."},
    // x³ − 3x on [-2, 2]: each bound at an end and at an extremum.
    {"reached_twice",
     {1, 0, -3, 0, 0, 0, 0, 1},
     2,
     -2,
     ResultBox::kSup,
     '.',
     "Il più grande dei 301 campioni di F, troncata a ±20. "
     "Estremo superiore esatto su [-2, 2]: 2, in x = -1 e x = 2."},
    {"pole_inside",
     {0, 0, 0, 1, 0, 0, 1, 0},
     -1,
     1,
     ResultBox::kInf,
     '.',
     "Il più piccolo dei 301 campioni di F, troncata a ±20. "
     "Estremo inferiore esatto su [-1, 1]: −∞."},
    // (x − 1)/(x² − 1) on [1, 5]: the limit at the hole, not reached; a comma.
    {"hole_at_the_end",
     {0, 0, 1, -1, 0, 1, 0, -1},
     5,
     1,
     ResultBox::kSup,
     ',',
     "Il più grande dei 301 campioni di F, troncata a ±20. "
     "Estremo superiore esatto su [1; 5]: 0,5, non raggiunto."},
    {"decimal_with_a_comma",
     {0, 0, 1, -1, 0, 1, 0, -1},
     5,
     1,
     ResultBox::kXOfInf,
     ',',
     "Dove il più piccolo dei 301 campioni di F, troncata a ±20, è raggiunto per primo. "
     "Estremo inferiore esatto su [1; 5]: 0,1666666667, in x = 5."},
    {"undefined",
     {0, 0, 0, 1, 0, 0, 0, 0},
     -1,
     1,
     ResultBox::kInf,
     '.',
     "Il più piccolo dei 301 campioni di F, troncata a ±20."},
};

class ResultTips : public ::testing::TestWithParam<TipCase> {};

TEST_P(ResultTips, SayWhatTheBoxAndTheStudyHold) {
  const TipCase& c = GetParam();
  // A fresh study is made for each row from the coefficients and the ends as given, and is passed
  // to ResultTip by address.
  const FunctionStudy study = StudyOnDemand(c.coefficients, c.a, c.b);
  EXPECT_EQ(ResultTip(c.box, &study, c.separator), c.tip);
}

// One test per table row, named through CaseName from the row's name field.
INSTANTIATE_TEST_SUITE_P(Boxes, ResultTips, ::testing::ValuesIn(kTips), testing::CaseName());

// With a null study only the sentence about the sampled values remains, the same text the
// "undefined" row gets with a study.
TEST(ResultTips, WithoutAStudySayOnlyWhatTheBoxHolds) {
  // The separator has nothing to change here because this text holds no number.
  EXPECT_EQ(ResultTip(ResultBox::kSup, nullptr, ','),
            "Il più grande dei 301 campioni di F, troncata a ±20.");
  EXPECT_EQ(ResultTip(ResultBox::kXOfInf, nullptr, '.'),
            "Dove il più piccolo dei 301 campioni di F, troncata a ±20, è raggiunto per primo.");
}

}  // namespace
}  // namespace grafici
