// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/soft_extended.h"

#include <cmath>

namespace grafici {

// NaN and infinity are rebuilt from the sign alone. Finite values scale the 64-bit significand by
// UnitExponent, and a zero keeps its sign.
long double SoftExtended::ToLongDouble() const {
  if (IsNan()) return Negative() ? -NAN : NAN;
  if (IsInf()) return Negative() ? -HUGE_VALL : HUGE_VALL;
  const long double magnitude = std::ldexp(static_cast<long double>(significand_), UnitExponent());
  return Negative() ? -magnitude : magnitude;
}

}  // namespace grafici
