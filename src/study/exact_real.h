// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <arf.h>
#include <flint/fmpq.h>

#include <optional>

#include "core/real.h"

namespace grafici::study {

// Sets `out` to the exact value of the finite `value`: sign · significand ·
// 2^(exponent − 16383 − 63), a denormal's exponent read as 1. The same bits
// give the same rational whether Real is the x87 long double or SoftExtended.
// Precondition: value is finite (the parser admits nothing else).
void ExactRational(fmpq_t out, Real value);

// The Real nearest to every number from `low` to `high` (ties to the even
// significand, denormals and infinities as the x87 rounds), or nothing when
// the two ends round to different Reals. Precondition: low <= high.
std::optional<Real> NearestReal(const arf_t low, const arf_t high);

}  // namespace grafici::study
