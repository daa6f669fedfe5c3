// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/real.h"

namespace grafici {

// p0 + round((p1 − p0)·(v − w0)/(w1 − w0)), in extended precision, rounded to
// nearest with ties to even. Throws OverflowError / ZeroDivideError / InvalidOperationError.
std::int32_t MapToPixel(std::int32_t p0, std::int32_t p1, Real w0, Real w1, Real v);

}  // namespace grafici
