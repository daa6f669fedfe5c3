// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/real.h"

namespace grafici {

// The first `count` (1…21) significant decimal digits of `magnitude`,
// finite and greater than zero, rounded to nearest, ties to even: writes
// them to `digits` and returns E with magnitude ≈ 0.d1…dcount × 10^E. The
// hardware's conversion for the x87 type, the exact one for the software type.
int SignificantDigits(Real magnitude, int count, char* digits);

}  // namespace grafici
