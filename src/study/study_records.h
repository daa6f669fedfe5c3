// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "study/function_study.h"

namespace grafici {

// The study as the command line prints it (AllStudyRecords): one
// tab-separated record a line, kinds in this order, each kind by x ascending:
//   indefinita                (Den ≡ 0: nothing else)
//   costante  Y               (then only buco, inf, sup, funzione, parita,
//                             intercetta, limite)
//   zero X M, polo X M, buco X Y, asintoto_orizzontale Q | asintoto_obliquo M Q,
//   positiva X1 X2, negativa X1 X2, massimo X Y, minimo X Y, flesso X Y,
//   inf Y X1 X2 …, sup Y X1 X2 …  (on [a, b]; Y may be ±inf; every X where
//                             reached, ascending, or "-" when not reached)
//   funzione EXPR, derivata EXPR, derivata_seconda EXPR
//                             (the reduced F, F′ and F″ in the command line's
//                             syntax: "2*x*(x^2 + 12)/(x^2 - 4)^3")
//   parita pari|dispari|nessuna, intercetta Y (F(0), when 0 is in the domain),
//   limite -inf L, limite +inf L, limite_sinistro X L, limite_destro X L
//                             (L a number, -inf or +inf; X each pole)
//   crescente X1 X2, decrescente X1 X2, convessa X1 X2, concava X1 X2
// Every line ends with a newline. Numbers are the study's decimals, or with
// kExactWhereFound its exact forms where it found them (--forme-esatte).
enum class StudyRecordNumbers { kDecimal, kExactWhereFound };
std::string AllStudyRecords(const FunctionStudy& study,
                            StudyRecordNumbers numbers = StudyRecordNumbers::kDecimal);

// Those records up to inf and sup: the points, the sign and the bounds,
// without the facts on the whole of F (what the study window copies).
std::string StudyRecords(const FunctionStudy& study);

}  // namespace grafici
