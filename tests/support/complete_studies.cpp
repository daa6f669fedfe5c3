// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/complete_studies.h"

#include <cstddef>
#include <string>

#include "text/parse_real.h"

namespace grafici::testing {
namespace {

// Each end of the interval carries only its decimal text; its other two members are left empty and
// false.
FunctionStudy::Interval Between(const char* from, const char* to) {
  return {{from, {}, false}, {to, {}, false}};
}

}  // namespace

// Built once, on the first call, as a function-local static, so every caller gets the same vector.
// In each case the eight texts are the numerator's and then the denominator's coefficients,
// highest power first: "reciprocal" has 0, 0, 0, 1 over 0, 0, 1, 0, which is 1/x. The four lists
// that follow are the increasing, decreasing, convex and concave intervals.
const std::vector<CompleteStudyCase>& CompleteStudyCases() {
  static const std::vector<CompleteStudyCase> cases = {
      {"reciprocal",
       {"0", "0", "0", "1", "0", "0", "1", "0"},
       {},
       {Between("-inf", "0"), Between("0", "+inf")},
       {Between("0", "+inf")},
       {Between("-inf", "0")}},
      {"parabola",
       {"0", "1", "0", "-1", "0", "0", "0", "1"},
       {Between("0", "+inf")},
       {Between("-inf", "0")},
       {Between("-inf", "+inf")},
       {}},
      // F′ = (x⁴ − 11x² + 4)/(x² − 4)², F″ = 6x(x² + 12)/(x² − 4)³.
      {"odd_cubic_over_quadratic",
       {"1", "0", "-1", "0", "0", "1", "0", "-4"},
       {Between("-inf", "-3.259367329"), Between("-0.6136160176", "0.6136160176"),
        Between("3.259367329", "+inf")},
       {Between("-3.259367329", "-2"), Between("-2", "-0.6136160176"), Between("0.6136160176", "2"),
        Between("2", "3.259367329")},
       {Between("-2", "0"), Between("2", "+inf")},
       {Between("-inf", "-2"), Between("0", "2")}},
      // 1/(x + 1) but at 1: F′ = −1/(x + 1)², F″ = 2/(x + 1)³.
      {"hole",
       {"0", "0", "1", "-1", "0", "1", "0", "-1"},
       {},
       {Between("-inf", "-1"), Between("-1", "1"), Between("1", "+inf")},
       {Between("-1", "1"), Between("1", "+inf")},
       {Between("-inf", "-1")}},
      {"cube",
       {"1", "0", "0", "0", "0", "0", "0", "1"},
       {Between("-inf", "+inf")},
       {},
       {Between("0", "+inf")},
       {Between("-inf", "0")}},
      // F′ = (x² − 2x − 1)/(x − 1)², zero at 1 ± √2; F″ = 4/(x − 1)³.
      {"oblique",
       {"0", "1", "0", "1", "0", "0", "1", "-1"},
       {Between("-inf", "-0.4142135624"), Between("2.414213562", "+inf")},
       {Between("-0.4142135624", "1"), Between("1", "2.414213562")},
       {Between("1", "+inf")},
       {Between("-inf", "1")}},
  };
  return cases;
}

FunctionStudy CompleteStudy(const CompleteStudyCase& c, StudyForms forms) {
  std::array<Real, 8> coefficients;
  // The table writes every decimal with a point, so it is parsed with '.' whatever separator a
  // test uses.
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(c.coefficients[i], '.');
  // The interval [-5, 5] is fixed for every case, and positions are never asked for; only the
  // forms vary.
  return StudyInProcess(coefficients, -5, 5, StudyPositions::kWithout, forms);
}

}  // namespace grafici::testing
