// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/real.h"

namespace grafici {

// F saturates at ±ClipLevel; the same value starts the search for the
// extremes and marks "-Inf"/"+Inf".
inline constexpr Real ClipLevel = 20;

// F(x) = (a1x³ + b1x² + c1x + d1) / (a2x³ + b2x² + c2x + d2), clipped to
// [-ClipLevel, +ClipLevel]. A zero denominator gives +ClipLevel whatever the
// numerator. Throws OverflowError/InvalidOperationError on an arithmetic fault.
Real RationalValue(Real a1, Real b1, Real c1, Real d1, Real a2, Real b2, Real c2, Real d2, Real x);

}  // namespace grafici
