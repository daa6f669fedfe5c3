// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tool tips of the main window's four result boxes: what the box holds
// (a sample of F, clipped), and, from the exact study, what F's bounds on
// [a, b] truly are.

#include <string>

#include "study/function_study.h"

namespace grafici {

enum class ResultBox { kInf, kSup, kXOfInf, kXOfSup };

// "Il più piccolo dei 301 campioni di F, troncata a ±20." and, with the
// study of the F sampled, "Estremo inferiore esatto su [-4, 6]: -52, in
// x = -4." after it: the study's decimals with `separator` as the decimal
// separator (the ends of [a, b] then apart by "; " when it is a comma),
// every x where the bound is reached, "non raggiunto" when none, −∞ and +∞
// as symbols. Without a study (none yet, or its module missing), or for an
// undefined F, the first sentence alone.
std::string ResultTip(ResultBox box, const FunctionStudy* study, char separator);

}  // namespace grafici
