// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "study/function_study.h"

namespace grafici::testing {

// A function of the textbook whose study is known in closed form, with the
// intervals of monotonicity and concavity worked out by hand (their ends'
// decimals), to check the study's own against.
struct CompleteStudyCase {
  const char* name;
  std::array<const char*, 8> coefficients;  // a', b', c', d', a'', b'', c'', d''
  std::vector<FunctionStudy::Interval> increasing, decreasing, convex, concave;
  friend void PrintTo(const CompleteStudyCase& c, std::ostream* os) { *os << c.name; }
};

// 1/x, x² − 1, (x³ − x)/(x² − 4), (x − 1)/(x² − 1), x³, (x² + 1)/(x − 1).
const std::vector<CompleteStudyCase>& CompleteStudyCases();

// The study of `c` on [-5, 5] (decimals only unless asked for the exact
// forms: the table shows them as they are).
FunctionStudy CompleteStudy(const CompleteStudyCase& c, StudyForms forms = StudyForms::kWithout);

}  // namespace grafici::testing
