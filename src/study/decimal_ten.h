// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <flint/fmpq.h>

#include <string>

namespace grafici::study {

// The text C's printf("%.10g") gives for the exact rational `value`, with the
// decimal digits correctly rounded from the exact value (an exact tie goes to
// the even digit) and a full stop: 0.5, -1, 0.3333333333, 1e-05, 2.5e+20.
// Exactly 0 gives "0". Any size of numerator and denominator.
std::string FormatTenDigits(const fmpq_t value);

// Whether FormatTenDigits(value) is `value` itself, nothing rounded away.
bool TenDigitsAreExact(const fmpq_t value);

}  // namespace grafici::study
