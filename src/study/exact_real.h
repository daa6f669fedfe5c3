// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <flint/fmpq.h>

#include "core/real.h"

namespace grafici::study {

// Sets `out` to the exact value of the finite `value`: sign · significand ·
// 2^(exponent − 16383 − 63), a denormal's exponent read as 1. The same bits
// give the same rational whether Real is the x87 long double or SoftExtended.
// Precondition: value is finite (the parser admits nothing else).
void ExactRational(fmpq_t out, Real value);

}  // namespace grafici::study
