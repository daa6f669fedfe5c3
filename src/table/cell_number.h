// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "study/function_study.h"

namespace grafici {

// The text of a number in a cell of the table, UTF-8: its exact form as a
// person writes it ("(√15 − √7)/2") when the study found one that the pixel
// font draws, else the study's decimal, with "−" (U+2212) for each minus;
// "−∞" / "+∞" for the infinities.
std::string CellNumber(const StudyNumber& number);

// The same number in LaTeX, for math mode: its exact form when the study
// found one ("\frac{\sqrt{15} - \sqrt{7}}{2}": LaTeX sets every form), else
// the study's decimal ("1 \cdot 10^{-7}"); "-\infty" / "+\infty".
std::string CellLatex(const StudyNumber& number);

// Whether the study's decimal `a` is below `b`, both as the study writes
// them (%.10g with a full stop, "-inf", "+inf"), compared exactly: no
// conversion to a floating type, whose range the extended reals exceed.
bool DecimalLess(const std::string& a, const std::string& b);

// The sign of the study's decimal: −1, 0 or +1.
int DecimalSign(const std::string& decimal);

}  // namespace grafici
