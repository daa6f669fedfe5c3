// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checked.h"

#include <cmath>
#include <limits>

namespace grafici {

void RaiseFaultOf(Real result) {
  if (IsNan(result)) throw InvalidOperationError();
  throw OverflowError();
}

std::int32_t RoundToInt32(Real v) {
#if GRAFICI_SOFT_REAL
  const Real r = RoundToIntegral(v);
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) throw InvalidOperationError();
  return static_cast<std::int32_t>(r);
#else
  // One x87 integer store in the rounding mode InitFpu sets (nearest, ties to
  // even), where rintl and a cast take frndint and two switches of the mode:
  // most of the cost of a pixel coordinate. NaN and values beyond 64 bits
  // give the integer indefinite, LLONG_MIN.
  const long long r = std::llrintl(v);
  if (r < std::numeric_limits<std::int32_t>::min() ||
      r > std::numeric_limits<std::int32_t>::max()) {
    throw InvalidOperationError();
  }
  return static_cast<std::int32_t>(r);
#endif
}

}  // namespace grafici
