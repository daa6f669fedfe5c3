// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "study/function_study.h"

namespace grafici {

// One line of "Studio di F", for each of its readers: Unicode text as a
// person writes it, a LaTeX line (prose with $…$ math), and the Italian
// words a screen reader says.
struct StudyLine {
  std::string text, latex, spoken;
  friend bool operator==(const StudyLine&, const StudyLine&) = default;
};

struct StudyGroup {
  StudyLine title;
  std::vector<StudyLine> lines;
};

// The study as the book orders it: Dominio (with the reduced F), Simmetrie,
// Intersezioni con gli assi, Segno, Limiti e asintoti, Derivata prima,
// Derivata seconda, Su [a, b] (a constant F skips what it has not); one
// sentence a line. Each number is its exact form followed by "≈" and its
// decimal when the decimal is rounded, "3/4 = 0.75" when the decimal of a
// form is exact but written otherwise, the decimal alone without a form;
// ±∞ as symbols. A formula the study left empty leaves its line out.
std::vector<StudyGroup> StudyGroups(const FunctionStudy& study);

// A number as the lines write it for the eye: "(√15 − √7)/2 ≈ 0.6136160176",
// "−52", "−∞" (the result boxes' tool tips say their bounds so).
std::string NumberText(const StudyNumber& number);

// The groups as a LaTeX fragment for the body of any document: each title
// in bold over an itemize of its lines; no package needed.
std::string StudyLatex(const std::vector<StudyGroup>& groups);

}  // namespace grafici
