// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study of functions whose answers are known in closed form, record by
// record as the command line prints them.
#include "study/function_study.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "study/study_records.h"
#include "support/case_name.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

// The eight coefficients typed with a full stop.
std::array<Real, 8> Coefficients(const std::array<const char*, 8>& texts) {
  std::array<Real, 8> coefficients;
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(texts[i], '.');
  return coefficients;
}

// The lines of `records` of these kinds, in their order.
std::string LinesOf(const std::string& records, std::initializer_list<std::string_view> kinds) {
  std::istringstream lines(records);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    const std::string_view kind = std::string_view(line).substr(0, line.find('\t'));
    for (std::string_view k : kinds) {
      if (kind == k) out += line + '\n';
    }
  }
  return out;
}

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
    // Equal values at both ends: both.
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
     "sup\t24\t-5\t5\n"},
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
    {"hole",
     "-5",
     "5",
     {"0", "0", "1", "-1", "0", "1", "0", "-1"},
     "polo\t-1\t1\n"
     "buco\t1\t0.5\n"
     "asintoto_orizzontale\t0\n"
     "positiva\t-1\t1\n"
     "positiva\t1\t+inf\n"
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
     "positiva\t-1\t1\n"
     "positiva\t1\t+inf\n"
     "negativa\t-inf\t-1\n"
     "inf\t0.1666666667\t5\n"
     "sup\t0.5\t-\n"},
    // x with a hole at 1: the positive interval ends there.
    {"line_with_a_hole",
     "-5",
     "5",
     {"0", "1", "-1", "0", "0", "0", "1", "-1"},
     "zero\t0\t1\n"
     "buco\t1\t1\n"
     "asintoto_obliquo\t1\t0\n"
     "positiva\t0\t1\n"
     "positiva\t1\t+inf\n"
     "negativa\t-inf\t0\n"
     "inf\t-5\t-5\n"
     "sup\t5\t5\n"},
    // x with a hole at 0, where N vanishes: 0 ends the intervals once.
    {"line_with_a_hole_of_limit_zero",
     "-5",
     "5",
     {"0", "1", "0", "0", "0", "0", "1", "0"},
     "buco\t0\t0\n"
     "asintoto_obliquo\t1\t0\n"
     "positiva\t0\t+inf\n"
     "negativa\t-inf\t0\n"
     "inf\t-5\t-5\n"
     "sup\t5\t5\n"},
    // x³ − 3x on [-2, 2]: each bound reached at an end and at an extremum.
    {"bounds_reached_twice",
     "-2",
     "2",
     {"1", "0", "-3", "0", "0", "0", "0", "1"},
     "zero\t-1.732050808\t1\n"
     "zero\t0\t1\n"
     "zero\t1.732050808\t1\n"
     "positiva\t-1.732050808\t0\n"
     "positiva\t1.732050808\t+inf\n"
     "negativa\t-inf\t-1.732050808\n"
     "negativa\t0\t1.732050808\n"
     "massimo\t-1\t2\n"
     "minimo\t1\t-2\n"
     "flesso\t0\t0\n"
     "inf\t-2\t-2\t1\n"
     "sup\t2\t-1\t2\n"},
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
     "inf\t1\t-1\t1\n"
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
    // With A = 1e4000 and e = 1e-4000 as parsed, N = (x − 1)(A(x² + x + 1) − e·x)
    // and D = A·x(x − 1) + e(x + 1)(x² − x + 1): one zero, 1; poles near e/A,
    // 1 − 2e/A and −A/e; y = A/e. Near 1, F = 3 + O(e/(A(x − 1))): the
    // minimum and the inflection there are 3 to ten digits, though F′ and
    // F″ vanish within 1e-2666 of 1, beside two complex roots as near.
    {"range_ends",
     "-1e4000",
     "1e4000",
     {"1e4000", "-1e-4000", "1e-4000", "-1e4000", "1e-4000", "1e4000", "-1e4000", "1e-4000"},
     "zero\t1\t1\n"
     "polo\t-1e+8000\t1\n"
     "polo\t1e-8000\t1\n"
     "polo\t1\t1\n"
     "asintoto_orizzontale\t1e+8000\n"
     "positiva\t-inf\t-1e+8000\n"
     "positiva\t1e-8000\t1\n"
     "positiva\t1\t+inf\n"
     "negativa\t-1e+8000\t1e-8000\n"
     "negativa\t1\t1\n"
     "massimo\t-1\t-1\n"
     "minimo\t1\t3\n"
     "flesso\t1\t3\n"
     "flesso\t4.641588834e+2666\t4.641588834e+2666\n"
     "inf\t-inf\t-\n"
     "sup\t+inf\t-\n"},
    // 2e4000 is exactly 2A: N = A·x(x² − 2) + e and D = A(x² − 2) + e·x, so
    // zeros and poles pair up within 1e-8000 of ±√2, a zero sits at e/(2A)
    // and N − x·D = −e(x² − 1) gives y = x − e/A. The extrema are in the
    // cluster at −√2, where F′'s roots are nearer one another than 1e-4000.
    {"cluster_at_root_two",
     "-3",
     "3",
     {"1e4000", "0", "-2e4000", "1e-4000", "0", "1e4000", "1e-4000", "-2e4000"},
     "zero\t-1.414213562\t1\n"
     "zero\t5e-8001\t1\n"
     "zero\t1.414213562\t1\n"
     "polo\t-1.414213562\t1\n"
     "polo\t1.414213562\t1\n"
     "asintoto_obliquo\t1\t-1e-8000\n"
     "positiva\t-1.414213562\t-1.414213562\n"
     "positiva\t5e-8001\t1.414213562\n"
     "positiva\t1.414213562\t+inf\n"
     "negativa\t-inf\t-1.414213562\n"
     "negativa\t-1.414213562\t5e-8001\n"
     "negativa\t1.414213562\t1.414213562\n"
     "massimo\t-1.414213562\t-1.414213562\n"
     "minimo\t-1.414213562\t-1.414213562\n"
     "flesso\t3e+8000\t3e+8000\n"
     "inf\t-inf\t-\n"
     "sup\t+inf\t-\n"},
    // L the largest extended value, s the smallest denormal (3.6e-4951 rounds
    // to it): N = L·x(x² − 1) + s(x² + 1) and D = (x² − 1)(L − s·x), so poles
    // at ±1 exactly and at L/s, zeros within s/L of −1, 0 and 1, y = −L/s.
    {"largest_and_denormal",
     "-1e-4950",
     "1.18973149535723176502e4932",
     {"1.18973149535723176502e4932", "3.6e-4951", "-1.18973149535723176502e4932", "3.6e-4951",
      "-3.6e-4951", "1.18973149535723176502e4932", "3.6e-4951", "-1.18973149535723176502e4932"},
     "zero\t-1\t1\n"
     "zero\t3.063884201e-9883\t1\n"
     "zero\t1\t1\n"
     "polo\t-1\t1\n"
     "polo\t1\t1\n"
     "polo\t3.263830923e+9882\t1\n"
     "asintoto_orizzontale\t-3.263830923e+9882\n"
     "positiva\t-1\t-1\n"
     "positiva\t3.063884201e-9883\t1\n"
     "positiva\t1\t3.263830923e+9882\n"
     "negativa\t-inf\t-1\n"
     "negativa\t-1\t3.063884201e-9883\n"
     "negativa\t1\t1\n"
     "negativa\t3.263830923e+9882\t+inf\n"
     "massimo\t1\t1\n"
     "minimo\t1\t1\n"
     "inf\t-inf\t-\n"
     "sup\t+inf\t-\n"},
    // N = L·x³ + 1e-4000·x² − x + 1 and D = L·x³ − x² − x + 1e4000, L the
    // largest value: y = 1. On [-1e-4950, 1] the minimum near 5.3e-2467 and
    // the end -1e-4950 both give about 1/1e4000, too near for enclosures:
    // they are compared exactly, the minimum's value named by its own
    // polynomial (found where y·D − N at y = 0 has a lower degree).
    {"largest_cubed",
     "-1e-4950",
     "1",
     {"1.18973149535723176502e4932", "1e-4000", "-1", "1", "1.18973149535723176502e4932", "-1",
      "-1", "1e4000"},
     "zero\t-9.437356198e-1645\t1\n"
     "polo\t-2.033216758e-311\t1\n"
     "asintoto_orizzontale\t1\n"
     "positiva\t-inf\t-2.033216758e-311\n"
     "positiva\t-9.437356198e-1645\t+inf\n"
     "negativa\t-2.033216758e-311\t-9.437356198e-1645\n"
     "massimo\t-5.293158433e-2467\t1e-4000\n"
     "massimo\t1.732050808e+2000\t1\n"
     "minimo\t-1.732050808e+2000\t1\n"
     "minimo\t5.293158433e-2467\t1e-4000\n"
     "flesso\t-2.449489743e+2000\t1\n"
     "flesso\t-2.801752619e-8933\t1e-4000\n"
     "flesso\t1.61376521e-311\t0.3333333333\n"
     "flesso\t2.449489743e+2000\t1\n"
     "inf\t1e-4000\t5.293158433e-2467\n"
     "sup\t1\t1\n"},
};

class StudyTable : public ::testing::TestWithParam<StudyCase> {};

TEST_P(StudyTable, PrintsTheKnownRecords) {
  const StudyCase& c = GetParam();
  const std::array<Real, 8> coefficients = Coefficients(c.coefficients);
  const FunctionStudy study =
      StudyInProcess(coefficients, ParseReal(c.a, '.'), ParseReal(c.b, '.'));
  EXPECT_EQ(StudyRecords(study), c.records);
}

INSTANTIATE_TEST_SUITE_P(ClosedForms, StudyTable, ::testing::ValuesIn(kCases), testing::CaseName());

// The bounds of (x³ − x)/(x² − 4) on intervals that meet its parts in
// different ways: an extremum inside, an end, a pole at an end, one point.
struct BoundsCase {
  const char* name;
  friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
  const char* a;
  const char* b;
  const char* bounds;  // the inf and sup records
};

const BoundsCase kOddCubicBounds[] = {
    {"both_poles_inside", "-5", "5", "inf\t-inf\t-\nsup\t+inf\t-\n"},
    // x² = (11 − √105)/2 at the extrema between the poles.
    {"between_poles", "-1", "1",
     "inf\t-0.1055821942\t-0.6136160176\nsup\t0.1055821942\t0.6136160176\n"},
    // The minimum at x² = (11 + √105)/2; F(5) = 120/21.
    {"right_branch", "5", "3", "inf\t4.735646989\t3.259367329\nsup\t5.714285714\t5\n"},
    // F falls from +∞ at the pole 2 to F(3) = 24/5.
    {"pole_at_the_end", "2", "3", "inf\t4.8\t3\nsup\t+inf\t-\n"},
    {"one_point", "0.5", "0.5", "inf\t0.1\t0.5\nsup\t0.1\t0.5\n"},
};

class OddCubicBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(OddCubicBounds, AreTheExactValues) {
  const BoundsCase& c = GetParam();
  const std::array<Real, 8> coefficients = Coefficients({"1", "0", "-1", "0", "0", "1", "0", "-4"});
  const std::string records =
      StudyRecords(StudyInProcess(coefficients, ParseReal(c.a, '.'), ParseReal(c.b, '.')));
  const std::size_t inf = records.rfind("\ninf\t");
  ASSERT_NE(inf, std::string::npos);
  EXPECT_EQ(records.substr(inf + 1), c.bounds);
}

INSTANTIATE_TEST_SUITE_P(OnIntervals, OddCubicBounds, ::testing::ValuesIn(kOddCubicBounds),
                         testing::CaseName());

// The facts on the whole of F, after the formulas, on [-5, 5].
struct FactsCase {
  const char* name;
  friend void PrintTo(const FactsCase& c, std::ostream* os) { *os << c.name; }
  std::array<const char*, 8> coefficients;  // a', b', c', d', a'', b'', c'', d''
  const char* facts;
};

const FactsCase kFacts[] = {
    {"odd_cubic_over_quadratic",
     {"1", "0", "-1", "0", "0", "1", "0", "-4"},
     "parita\tdispari\n"
     "intercetta\t0\n"
     "limite\t-inf\t-inf\n"
     "limite\t+inf\t+inf\n"
     "limite_sinistro\t-2\t-inf\n"
     "limite_sinistro\t2\t-inf\n"
     "limite_destro\t-2\t+inf\n"
     "limite_destro\t2\t+inf\n"},
    {"reciprocal",
     {"0", "0", "0", "1", "0", "0", "1", "0"},
     "parita\tdispari\n"
     "limite\t-inf\t0\n"
     "limite\t+inf\t0\n"
     "limite_sinistro\t0\t-inf\n"
     "limite_destro\t0\t+inf\n"},
    {"parabola",
     {"0", "1", "0", "-1", "0", "0", "0", "1"},
     "parita\tpari\n"
     "intercetta\t-1\n"
     "limite\t-inf\t+inf\n"
     "limite\t+inf\t+inf\n"},
    // 1/(x + 1) with a hole at 1: the domain is symmetric, F is neither.
    {"hole",
     {"0", "0", "1", "-1", "0", "1", "0", "-1"},
     "parita\tnessuna\n"
     "intercetta\t1\n"
     "limite\t-inf\t0\n"
     "limite\t+inf\t0\n"
     "limite_sinistro\t-1\t-inf\n"
     "limite_destro\t-1\t+inf\n"},
    {"oblique",
     {"0", "1", "0", "1", "0", "0", "1", "-1"},
     "parita\tnessuna\n"
     "intercetta\t-1\n"
     "limite\t-inf\t-inf\n"
     "limite\t+inf\t+inf\n"
     "limite_sinistro\t1\t-inf\n"
     "limite_destro\t1\t+inf\n"},
    {"odd_cubic",
     {"1", "0", "-3", "0", "0", "0", "0", "1"},
     "parita\tdispari\n"
     "intercetta\t0\n"
     "limite\t-inf\t-inf\n"
     "limite\t+inf\t+inf\n"},
    {"bell",
     {"0", "0", "0", "1", "0", "1", "0", "1"},
     "parita\tpari\n"
     "intercetta\t1\n"
     "limite\t-inf\t0\n"
     "limite\t+inf\t0\n"},
    {"cube",
     {"1", "0", "0", "0", "0", "0", "0", "1"},
     "parita\tdispari\n"
     "intercetta\t0\n"
     "limite\t-inf\t-inf\n"
     "limite\t+inf\t+inf\n"},
    {"cubes",
     {"1", "0", "0", "1", "1", "0", "0", "-1"},
     "parita\tnessuna\n"
     "intercetta\t-1\n"
     "limite\t-inf\t1\n"
     "limite\t+inf\t1\n"
     "limite_sinistro\t1\t-inf\n"
     "limite_destro\t1\t+inf\n"},
    {"constant",
     {"0", "0", "0", "3", "0", "0", "0", "2"},
     "parita\tpari\nintercetta\t1.5\nlimite\t-inf\t1.5\nlimite\t+inf\t1.5\n"},
    {"zero",
     {"0", "0", "0", "0", "0", "0", "0", "1"},
     "parita\tpari\nintercetta\t0\nlimite\t-inf\t0\nlimite\t+inf\t0\n"},
    // x² with a hole at 1: the domain is not symmetric.
    {"square_with_hole",
     {"1", "-1", "0", "0", "0", "0", "1", "-1"},
     "parita\tnessuna\n"
     "intercetta\t0\n"
     "limite\t-inf\t+inf\n"
     "limite\t+inf\t+inf\n"},
    // x with holes at -1 and 1.
    {"line_with_holes",
     {"1", "0", "-1", "0", "0", "1", "0", "-1"},
     "parita\tdispari\n"
     "intercetta\t0\n"
     "limite\t-inf\t-inf\n"
     "limite\t+inf\t+inf\n"},
    // A constant with a hole at 1 only: not symmetric.
    {"constant_with_hole",
     {"0", "0", "2", "-2", "0", "0", "1", "-1"},
     "parita\tnessuna\nintercetta\t2\nlimite\t-inf\t2\nlimite\t+inf\t2\n"},
    // A double pole: the same infinity on both sides.
    {"double_pole",
     {"0", "0", "0", "-1", "0", "1", "0", "0"},
     "parita\tpari\n"
     "limite\t-inf\t0\n"
     "limite\t+inf\t0\n"
     "limite_sinistro\t0\t-inf\n"
     "limite_destro\t0\t-inf\n"},
    // −x³/(x − 1): degrees two apart, the same infinity at both ends.
    {"degrees_two_apart",
     {"-1", "0", "0", "0", "0", "0", "1", "-1"},
     "parita\tnessuna\n"
     "intercetta\t0\n"
     "limite\t-inf\t-inf\n"
     "limite\t+inf\t-inf\n"
     "limite_sinistro\t1\t+inf\n"
     "limite_destro\t1\t-inf\n"},
    // Irrational poles ±√2.
    {"root_two_poles",
     {"0", "0", "0", "1", "0", "1", "0", "-2"},
     "parita\tpari\n"
     "intercetta\t-0.5\n"
     "limite\t-inf\t0\n"
     "limite\t+inf\t0\n"
     "limite_sinistro\t-1.414213562\t+inf\n"
     "limite_sinistro\t1.414213562\t-inf\n"
     "limite_destro\t-1.414213562\t-inf\n"
     "limite_destro\t1.414213562\t+inf\n"},
};

class StudyFacts : public ::testing::TestWithParam<FactsCase> {};

TEST_P(StudyFacts, FollowTheFormulas) {
  const FactsCase& c = GetParam();
  const std::array<Real, 8> coefficients = Coefficients(c.coefficients);
  const std::string all = AllStudyRecords(StudyInProcess(coefficients, -5, 5));
  const std::string facts =
      LinesOf(all, {"parita", "intercetta", "limite", "limite_sinistro", "limite_destro"});
  EXPECT_EQ(facts, c.facts);
  const std::size_t at = all.find(facts);
  ASSERT_NE(at, std::string::npos) << all;  // together, in this order
  EXPECT_TRUE(
      all.substr(0, at).ends_with(LinesOf(all, {"funzione", "derivata", "derivata_seconda"})))
      << all;
  EXPECT_EQ(all.substr(at + facts.size()),
            LinesOf(all, {"crescente", "decrescente", "convessa", "concava"}));
}

INSTANTIATE_TEST_SUITE_P(WholeFunction, StudyFacts, ::testing::ValuesIn(kFacts),
                         testing::CaseName());

// F, F′ and F″ as formulas, and where F grows, falls, is convex and concave,
// on [-5, 5] (tests/app/study_sympy_test.py reads the same formulas back
// with sympy).
const FactsCase kFormulasAndShape[] = {
    // (x³ − x)/(x² − 4): F″'s numerator with its content and x pulled out.
    {"odd_cubic_over_quadratic",
     {"1", "0", "-1", "0", "0", "1", "0", "-4"},
     "funzione\t(x^3 - x)/(x^2 - 4)\n"
     "derivata\t(x^4 - 11*x^2 + 4)/(x^2 - 4)^2\n"
     "derivata_seconda\t6*x*(x^2 + 12)/(x^2 - 4)^3\n"
     "crescente\t-inf\t-3.259367329\n"
     "crescente\t-0.6136160176\t0.6136160176\n"
     "crescente\t3.259367329\t+inf\n"
     "decrescente\t-3.259367329\t-2\n"
     "decrescente\t-2\t-0.6136160176\n"
     "decrescente\t0.6136160176\t2\n"
     "decrescente\t2\t3.259367329\n"
     "convessa\t-2\t0\n"
     "convessa\t2\t+inf\n"
     "concava\t-inf\t-2\n"
     "concava\t0\t2\n"},
    // 1/x: a constant numerator.
    {"reciprocal",
     {"0", "0", "0", "1", "0", "0", "1", "0"},
     "funzione\t1/x\n"
     "derivata\t-1/x^2\n"
     "derivata_seconda\t2/x^3\n"
     "decrescente\t-inf\t0\n"
     "decrescente\t0\t+inf\n"
     "convessa\t0\t+inf\n"
     "concava\t-inf\t0\n"},
    // x² − 1.
    {"parabola",
     {"0", "1", "0", "-1", "0", "0", "0", "1"},
     "funzione\tx^2 - 1\n"
     "derivata\t2*x\n"
     "derivata_seconda\t2\n"
     "crescente\t0\t+inf\n"
     "decrescente\t-inf\t0\n"
     "convessa\t-inf\t+inf\n"},
    // (x − 1)/(x² − 1) = 1/(x + 1) but at 1: every interval ends at the hole.
    {"hole",
     {"0", "0", "1", "-1", "0", "1", "0", "-1"},
     "funzione\t1/(x + 1)\n"
     "derivata\t-1/(x + 1)^2\n"
     "derivata_seconda\t2/(x + 1)^3\n"
     "decrescente\t-inf\t-1\n"
     "decrescente\t-1\t1\n"
     "decrescente\t1\t+inf\n"
     "convessa\t-1\t1\n"
     "convessa\t1\t+inf\n"
     "concava\t-inf\t-1\n"},
    // (x² + 1)/(x − 1): extrema at 1 ± √2.
    {"oblique",
     {"0", "1", "0", "1", "0", "0", "1", "-1"},
     "funzione\t(x^2 + 1)/(x - 1)\n"
     "derivata\t(x^2 - 2*x - 1)/(x - 1)^2\n"
     "derivata_seconda\t4/(x - 1)^3\n"
     "crescente\t-inf\t-0.4142135624\n"
     "crescente\t2.414213562\t+inf\n"
     "decrescente\t-0.4142135624\t1\n"
     "decrescente\t1\t2.414213562\n"
     "convessa\t1\t+inf\n"
     "concava\t-inf\t1\n"},
    // x³ − 3x: 3 pulled out of F′.
    {"odd_cubic",
     {"1", "0", "-3", "0", "0", "0", "0", "1"},
     "funzione\tx^3 - 3*x\n"
     "derivata\t3*(x^2 - 1)\n"
     "derivata_seconda\t6*x\n"
     "crescente\t-inf\t-1\n"
     "crescente\t1\t+inf\n"
     "decrescente\t-1\t1\n"
     "convessa\t0\t+inf\n"
     "concava\t-inf\t0\n"},
    // x³: increasing on the whole line though F′(0) = 0.
    {"cube",
     {"1", "0", "0", "0", "0", "0", "0", "1"},
     "funzione\tx^3\n"
     "derivata\t3*x^2\n"
     "derivata_seconda\t6*x\n"
     "crescente\t-inf\t+inf\n"
     "convessa\t0\t+inf\n"
     "concava\t-inf\t0\n"},
    // (x³ + 1)/(x³ − 1): inflections at −cbrt(1/2) and 0, no extremum though F′(0) = 0.
    {"cubes",
     {"1", "0", "0", "1", "1", "0", "0", "-1"},
     "funzione\t(x^3 + 1)/(x^3 - 1)\n"
     "derivata\t-6*x^2/(x^3 - 1)^2\n"
     "derivata_seconda\t12*x*(2*x^3 + 1)/(x^3 - 1)^3\n"
     "decrescente\t-inf\t1\n"
     "decrescente\t1\t+inf\n"
     "convessa\t-0.793700526\t0\n"
     "convessa\t1\t+inf\n"
     "concava\t-inf\t-0.793700526\n"
     "concava\t0\t1\n"},
    // 1/(x² + 1): inflections at ±√3/3.
    {"bell",
     {"0", "0", "0", "1", "0", "1", "0", "1"},
     "funzione\t1/(x^2 + 1)\n"
     "derivata\t-2*x/(x^2 + 1)^2\n"
     "derivata_seconda\t2*(3*x^2 - 1)/(x^2 + 1)^3\n"
     "crescente\t-inf\t0\n"
     "decrescente\t0\t+inf\n"
     "convessa\t-inf\t-0.5773502692\n"
     "convessa\t0.5773502692\t+inf\n"
     "concava\t-0.5773502692\t0.5773502692\n"},
    // 2x + 1: neither convex nor concave.
    {"line",
     {"0", "0", "2", "1", "0", "0", "0", "1"},
     "funzione\t2*x + 1\n"
     "derivata\t2\n"
     "derivata_seconda\t0\n"
     "crescente\t-inf\t+inf\n"},
    // x with a hole at 1: increasing on either side of it.
    {"line_with_a_hole",
     {"0", "1", "-1", "0", "0", "0", "1", "-1"},
     "funzione\tx\n"
     "derivata\t1\n"
     "derivata_seconda\t0\n"
     "crescente\t-inf\t1\n"
     "crescente\t1\t+inf\n"},
    // x³/x = x² but at 0, where F′ would vanish.
    {"square_with_a_stationary_hole",
     {"1", "0", "0", "0", "0", "0", "1", "0"},
     "funzione\tx^2\n"
     "derivata\t2*x\n"
     "derivata_seconda\t2\n"
     "crescente\t0\t+inf\n"
     "decrescente\t-inf\t0\n"
     "convessa\t-inf\t0\n"
     "convessa\t0\t+inf\n"},
    // 1/x²: a pole of order 2, of order 3 in F′ and 4 in F″.
    {"double_pole",
     {"0", "0", "0", "1", "0", "1", "0", "0"},
     "funzione\t1/x^2\n"
     "derivata\t-2/x^3\n"
     "derivata_seconda\t6/x^4\n"
     "crescente\t-inf\t0\n"
     "decrescente\t0\t+inf\n"
     "convessa\t-inf\t0\n"
     "convessa\t0\t+inf\n"},
    // 1/(2x + 2): the denominator's content before its powers.
    {"rational_factor",
     {"0", "0", "0", "1", "0", "0", "2", "2"},
     "funzione\t1/(2*x + 2)\n"
     "derivata\t-1/(2*(x + 1)^2)\n"
     "derivata_seconda\t1/(x + 1)^3\n"
     "decrescente\t-inf\t-1\n"
     "decrescente\t-1\t+inf\n"
     "convessa\t-1\t+inf\n"
     "concava\t-inf\t-1\n"},
    // x³ − 3x² + 3x: F′ = 3(x − 1)², factored; increasing throughout.
    {"square_factor",
     {"1", "-3", "3", "0", "0", "0", "0", "1"},
     "funzione\tx^3 - 3*x^2 + 3*x\n"
     "derivata\t3*(x - 1)^2\n"
     "derivata_seconda\t6*(x - 1)\n"
     "crescente\t-inf\t+inf\n"
     "convessa\t1\t+inf\n"
     "concava\t-inf\t1\n"},
    // (x − 1)³/x²: F′'s numerator expanded, shorter than (x - 1)^2*(x + 2).
    {"cube_over_square",
     {"1", "-3", "3", "-1", "0", "1", "0", "0"},
     "funzione\t(x^3 - 3*x^2 + 3*x - 1)/x^2\n"
     "derivata\t(x^3 - 3*x + 2)/x^3\n"
     "derivata_seconda\t6*(x - 1)/x^4\n"
     "crescente\t-inf\t-2\n"
     "crescente\t0\t+inf\n"
     "decrescente\t-2\t0\n"
     "convessa\t1\t+inf\n"
     "concava\t-inf\t0\n"
     "concava\t0\t1\n"},
    // x³/2: a constant denominator.
    {"halved",
     {"0.5", "0", "0", "0", "0", "0", "0", "1"},
     "funzione\tx^3/2\n"
     "derivata\t3*x^2/2\n"
     "derivata_seconda\t3*x\n"
     "crescente\t-inf\t+inf\n"
     "convessa\t0\t+inf\n"
     "concava\t-inf\t0\n"},
    // (x² + 1)/(2x).
    {"halved_denominator",
     {"0", "1", "0", "1", "0", "0", "2", "0"},
     "funzione\t(x^2 + 1)/(2*x)\n"
     "derivata\t(x^2 - 1)/(2*x^2)\n"
     "derivata_seconda\t1/x^3\n"
     "crescente\t-inf\t-1\n"
     "crescente\t1\t+inf\n"
     "decrescente\t-1\t0\n"
     "decrescente\t0\t1\n"
     "convessa\t0\t+inf\n"
     "concava\t-inf\t0\n"},
    // The constant −3/2: its fraction, nothing else.
    {"constant", {"0", "0", "0", "3", "0", "0", "0", "-2"}, "funzione\t-3/2\n"},
};

class StudyShape : public ::testing::TestWithParam<FactsCase> {};

TEST_P(StudyShape, HasTheKnownFormulasAndIntervals) {
  const FactsCase& c = GetParam();
  const std::string all = AllStudyRecords(StudyInProcess(Coefficients(c.coefficients), -5, 5));
  EXPECT_EQ(LinesOf(all, {"funzione", "derivata", "derivata_seconda", "crescente", "decrescente",
                          "convessa", "concava"}),
            c.facts);
}

INSTANTIATE_TEST_SUITE_P(WholeFunction, StudyShape, ::testing::ValuesIn(kFormulasAndShape),
                         testing::CaseName());

// The factor cancelled from Num and Den, primitive; none when they are coprime.
TEST(StudyCancelled, IsThePrimitiveCommonFactor) {
  struct Case {
    std::array<const char*, 8> coefficients;
    const char* cancelled;
  };
  const Case cases[] = {
      {{"0", "0", "1", "-1", "0", "1", "0", "-1"}, "x - 1"},    // (x − 1)/(x² − 1)
      {{"0", "0", "2", "-2", "0", "4", "0", "-4"}, "x - 1"},    // (2x − 2)/(4x² − 4)
      {{"1", "0", "0", "0", "0", "0", "1", "0"}, "x"},          // x³/x
      {{"1", "0", "-1", "0", "0", "1", "0", "-1"}, "x^2 - 1"},  // (x³ − x)/(x² − 1)
      {{"0", "0", "2", "-2", "0", "0", "1", "-1"}, "x - 1"},    // a constant with a hole
      {{"1", "0", "-1", "0", "0", "1", "0", "-4"}, ""},
      {{"0", "0", "0", "3", "0", "0", "0", "2"}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StudyInProcess(Coefficients(c.coefficients), -5, 5).cancelled, c.cancelled)
        << c.coefficients[0] << " " << c.coefficients[2];
  }
}

TEST(StudyFacts, NoneForAnUndefinedF) {
  EXPECT_EQ(AllStudyRecords(StudyInProcess({0, 0, 0, 1, 0, 0, 0, 0}, -1, 1)), "indefinita\n");
}

// The points' positions are the exact ones rounded to the nearest Real, as
// ParseReal rounds a long decimal of them.
Real Near(const char* text) { return ParseReal(text, '.'); }

TEST(StudyPositions, AreTheNearestReals) {
  const Real sqrt2 = Near("1.41421356237309504880168872420969807856967187537694807317668");
  const Real root = Near("0.816496580927726032732428024901963797321982493552223376144231");
  const Real value = Near("1.08866210790363471030990403320261839642930999140296450152564");
  // x³ − 2x: zeros −√2, 0, √2; a maximum at −√(2/3), a minimum at √(2/3); inflection at 0.
  const FunctionStudy cubic =
      StudyInProcess({1, 0, -2, 0, 0, 0, 0, 1}, -2, 2, StudyPositions::kWith);
  ASSERT_EQ(cubic.zeros.size(), 3u);
  EXPECT_EQ(cubic.zeros[0].x_real, -sqrt2);
  EXPECT_EQ(cubic.zeros[1].x_real, 0);
  EXPECT_EQ(cubic.zeros[2].x_real, sqrt2);
  ASSERT_EQ(cubic.extrema.size(), 2u);
  EXPECT_EQ(cubic.extrema[0].x_real, -root);
  EXPECT_EQ(cubic.extrema[0].y_real, value);
  EXPECT_EQ(cubic.extrema[1].x_real, root);
  EXPECT_EQ(cubic.extrema[1].y_real, -value);
  ASSERT_EQ(cubic.inflections.size(), 1u);
  EXPECT_EQ(cubic.inflections[0].x_real, 0);
  EXPECT_EQ(cubic.inflections[0].y_real, 0);
  // (x² − 2)/(3x − 1): pole at 1/3, oblique asymptote y = x/3 + 1/9.
  const FunctionStudy oblique =
      StudyInProcess({0, 1, 0, -2, 0, 0, 3, -1}, -2, 2, StudyPositions::kWith);
  ASSERT_EQ(oblique.poles.size(), 1u);
  EXPECT_EQ(oblique.poles[0].x_real, Near("0.333333333333333333333333333333333333"));
  EXPECT_EQ(oblique.slope_real, Near("0.333333333333333333333333333333333333"));
  EXPECT_EQ(oblique.intercept_real, Near("0.111111111111111111111111111111111111"));
  // A hole: (x² − 1)/(x − 1) is x + 1 with a hole at 1 of limit 2.
  const FunctionStudy hole =
      StudyInProcess({0, 1, 0, -1, 0, 0, 1, -1}, -2, 2, StudyPositions::kWith);
  ASSERT_EQ(hole.holes.size(), 1u);
  EXPECT_EQ(hole.holes[0].x_real, 1);
  EXPECT_EQ(hole.holes[0].y_real, 2);
}

// Where F′ vanishes without changing sign: a stationary point, not an
// extremum (x, F(x) as decimals; none when F′ changes sign at each zero).
struct StationaryCase {
  const char* name;
  friend void PrintTo(const StationaryCase& c, std::ostream* os) { *os << c.name; }
  std::array<const char*, 8> coefficients;
  std::vector<std::pair<std::string, std::string>> points;
};

const StationaryCase kStationaryCases[] = {
    {"cube", {"1", "0", "0", "0", "0", "0", "0", "1"}, {{"0", "0"}}},
    {"cube_plus_one", {"1", "0", "0", "1", "0", "0", "0", "1"}, {{"0", "1"}}},
    {"cube_ratio", {"1", "0", "0", "1", "1", "0", "0", "-1"}, {{"0", "-1"}}},
    {"shifted_cube", {"1", "-3", "3", "-1", "0", "0", "0", "1"}, {{"1", "0"}}},
    {"parabola", {"0", "1", "0", "-1", "0", "0", "0", "1"}, {}},
    {"cubic_with_extrema", {"1", "0", "-3", "0", "0", "0", "0", "1"}, {}},
};

class StationaryPoints : public ::testing::TestWithParam<StationaryCase> {};

TEST_P(StationaryPoints, AreThoseWhereTheDerivativeKeepsItsSign) {
  const StationaryCase& c = GetParam();
  const FunctionStudy s = StudyInProcess(Coefficients(c.coefficients), -1, 1);
  std::vector<std::pair<std::string, std::string>> found;
  for (const FunctionStudy::Point& p : s.stationary) found.emplace_back(p.x.decimal, p.y.decimal);
  EXPECT_EQ(found, c.points);
  for (const FunctionStudy::Extremum& e : s.extrema) {
    for (const auto& [x, y] : c.points) EXPECT_NE(e.x.decimal, x);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StationaryPoints, ::testing::ValuesIn(kStationaryCases),
                         testing::CaseName());

}  // namespace
}  // namespace grafici
