// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "study/function_study.h"

namespace grafici {

// The study as the command line prints it: one tab-separated record a line,
// kinds in this order, each kind by x ascending:
//   indefinita                (Den ≡ 0: nothing else)
//   costante  Y               (then only buco, inf and sup)
//   zero X M, polo X M, buco X Y, asintoto_orizzontale Q | asintoto_obliquo M Q,
//   positiva X1 X2, negativa X1 X2, massimo X Y, minimo X Y, flesso X Y,
//   inf Y X, sup Y X          (on [a, b]; Y may be ±inf, X "-" when not reached)
// Every line ends with a newline.
std::string StudyRecords(const FunctionStudy& study);

}  // namespace grafici
