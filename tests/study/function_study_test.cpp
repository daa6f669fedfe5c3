// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study of functions whose answers are known in closed form, record by
// record as the command line prints them.
#include "study/function_study.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "study/study_records.h"
#include "support/case_name.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

struct StudyCase {
  const char* name;
  friend void PrintTo(const StudyCase& c, std::ostream* os) { *os << c.name; }
  const char* a;
  const char* b;
  std::array<const char*, 8> coefficients;  // a', b', c', d', a'', b'', c'', d''
  const char* records;
};

const StudyCase kCases[] = {
    {"reciprocal",
     "-1",
     "1",
     {"0", "0", "0", "1", "0", "0", "1", "0"},
     "polo\t0\t1\n"
     "asintoto_orizzontale\t0\n"
     "positiva\t0\t+inf\n"
     "negativa\t-inf\t0\n"
     "inf\t-inf\t-\n"
     "sup\t+inf\t-\n"},
    // Equal values at both ends: the smaller x.
    {"parabola",
     "-5",
     "5",
     {"0", "1", "0", "-1", "0", "0", "0", "1"},
     "zero\t-1\t1\n"
     "zero\t1\t1\n"
     "positiva\t-inf\t-1\n"
     "positiva\t1\t+inf\n"
     "negativa\t-1\t1\n"
     "minimo\t0\t-1\n"
     "inf\t-1\t0\n"
     "sup\t24\t-5\n"},
    // x² = (11 ± √105)/2 at the extrema: irrational points and values.
    {"odd_cubic_over_quadratic",
     "-5",
     "5",
     {"1", "0", "-1", "0", "0", "1", "0", "-4"},
     "zero\t-1\t1\n"
     "zero\t0\t1\n"
     "zero\t1\t1\n"
     "polo\t-2\t1\n"
     "polo\t2\t1\n"
     "asintoto_obliquo\t1\t0\n"
     "positiva\t-2\t-1\n"
     "positiva\t0\t1\n"
     "positiva\t2\t+inf\n"
     "negativa\t-inf\t-2\n"
     "negativa\t-1\t0\n"
     "negativa\t1\t2\n"
     "massimo\t-3.259367329\t-4.735646989\n"
     "massimo\t0.6136160176\t0.1055821942\n"
     "minimo\t-0.6136160176\t-0.1055821942\n"
     "minimo\t3.259367329\t4.735646989\n"
     "flesso\t0\t0\n"
     "inf\t-inf\t-\n"
     "sup\t+inf\t-\n"},
    // Between the poles only: the bounds are the extrema's exact values.
    {"odd_cubic_between_poles",
     "-1",
     "1",
     {"1", "0", "-1", "0", "0", "1", "0", "-4"},
     "zero\t-1\t1\n"
     "zero\t0\t1\n"
     "zero\t1\t1\n"
     "polo\t-2\t1\n"
     "polo\t2\t1\n"
     "asintoto_obliquo\t1\t0\n"
     "positiva\t-2\t-1\n"
     "positiva\t0\t1\n"
     "positiva\t2\t+inf\n"
     "negativa\t-inf\t-2\n"
     "negativa\t-1\t0\n"
     "negativa\t1\t2\n"
     "massimo\t-3.259367329\t-4.735646989\n"
     "massimo\t0.6136160176\t0.1055821942\n"
     "minimo\t-0.6136160176\t-0.1055821942\n"
     "minimo\t3.259367329\t4.735646989\n"
     "flesso\t0\t0\n"
     "inf\t-0.1055821942\t-0.6136160176\n"
     "sup\t0.1055821942\t0.6136160176\n"},
    {"hole",
     "-5",
     "5",
     {"0", "0", "1", "-1", "0", "1", "0", "-1"},
     "polo\t-1\t1\n"
     "buco\t1\t0.5\n"
     "asintoto_orizzontale\t0\n"
     "positiva\t-1\t+inf\n"
     "negativa\t-inf\t-1\n"
     "inf\t-inf\t-\n"
     "sup\t+inf\t-\n"},
    // The supremum is the limit at the hole, not reached.
    {"hole_at_the_end",
     "5",
     "1",
     {"0", "0", "1", "-1", "0", "1", "0", "-1"},
     "polo\t-1\t1\n"
     "buco\t1\t0.5\n"
     "asintoto_orizzontale\t0\n"
     "positiva\t-1\t+inf\n"
     "negativa\t-inf\t-1\n"
     "inf\t0.1666666667\t5\n"
     "sup\t0.5\t-\n"},
    {"cube",
     "-1",
     "2",
     {"1", "0", "0", "0", "0", "0", "0", "1"},
     "zero\t0\t3\n"
     "positiva\t0\t+inf\n"
     "negativa\t-inf\t0\n"
     "flesso\t0\t0\n"
     "inf\t-1\t-1\n"
     "sup\t8\t2\n"},
    {"constant_after_cancelling",
     "-1",
     "1",
     {"0", "1", "0", "1", "0", "1", "0", "1"},
     "costante\t1\n"
     "inf\t1\t-1\n"
     "sup\t1\t-1\n"},
    {"constant_with_hole",
     "1",
     "3",
     {"0", "0", "2", "-2", "0", "0", "1", "-1"},
     "costante\t2\n"
     "buco\t1\t2\n"
     "inf\t2\t3\n"
     "sup\t2\t3\n"},
    {"zero_over_zero", "-1", "1", {"0", "0", "0", "0", "0", "0", "0", "0"}, "indefinita\n"},
    {"double_pole",
     "-1",
     "1",
     {"0", "0", "0", "1", "0", "1", "0", "0"},
     "polo\t0\t2\n"
     "asintoto_orizzontale\t0\n"
     "positiva\t-inf\t0\n"
     "positiva\t0\t+inf\n"
     "inf\t1\t-1\n"
     "sup\t+inf\t-\n"},
    {"ends_of_the_range",
     "-1",
     "1",
     {"0", "0", "1e4000", "-1e-4000", "0", "0", "0", "1"},
     "zero\t1e-8000\t1\n"
     "asintoto_obliquo\t1e+4000\t-1e-4000\n"
     "positiva\t1e-8000\t+inf\n"
     "negativa\t-inf\t1e-8000\n"
     "inf\t-1e+4000\t-1\n"
     "sup\t1e+4000\t1\n"},
    // 9.8765432109876543210 / 1.2345678901234567890 as extended reals is
    // 8.0000000729000006634…
    {"twenty_digits",
     "0",
     "10",
     {"0", "0", "1.2345678901234567890", "-9.8765432109876543210", "0", "0", "0", "1"},
     "zero\t8.000000073\t1\n"
     "asintoto_obliquo\t1.23456789\t-9.876543211\n"
     "positiva\t8.000000073\t+inf\n"
     "negativa\t-inf\t8.000000073\n"
     "inf\t-9.876543211\t0\n"
     "sup\t2.46913569\t10\n"},
    // A zero at 1.0000000005 and a pole at 1.0000000015: exact ties of the
    // tenth digit, to even.
    {"decimal_ties",
     "0",
     "1",
     {"0", "0", "2e9", "-2000000001", "0", "0", "2e9", "-2000000003"},
     "zero\t1\t1\n"
     "polo\t1.000000002\t1\n"
     "asintoto_orizzontale\t1\n"
     "positiva\t-inf\t1\n"
     "positiva\t1.000000002\t+inf\n"
     "negativa\t1\t1.000000002\n"
     "inf\t0.3333333333\t1\n"
     "sup\t0.999999999\t0\n"},
    // Values at exact ties: 1234567890.5 and 1234567891.5.
    {"ties_at_the_ends",
     "1234567890.5",
     "1234567891.5",
     {"0", "0", "1", "0", "0", "0", "0", "1"},
     "zero\t0\t1\n"
     "asintoto_obliquo\t1\t0\n"
     "positiva\t0\t+inf\n"
     "negativa\t-inf\t0\n"
     "inf\t1234567890\t1234567890\n"
     "sup\t1234567892\t1234567892\n"},
};

class StudyTable : public ::testing::TestWithParam<StudyCase> {};

TEST_P(StudyTable, PrintsTheKnownRecords) {
  const StudyCase& c = GetParam();
  std::array<Real, 8> coefficients;
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(c.coefficients[i], '.');
  const FunctionStudy study = StudyFunction(coefficients, ParseReal(c.a, '.'), ParseReal(c.b, '.'));
  EXPECT_EQ(StudyRecords(study), c.records);
}

INSTANTIATE_TEST_SUITE_P(ClosedForms, StudyTable, ::testing::ValuesIn(kCases), testing::CaseName());

}  // namespace
}  // namespace grafici
