// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checked.h"

namespace grafici {

void RaiseFaultOf(Real result) {
  if (IsNan(result)) throw EInvalidOp();
  throw EOverflow();
}

std::int32_t RoundToInt32(Real v) {
  const Real r = RoundToIntegral(v);
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) throw EInvalidOp();
  return static_cast<std::int32_t>(r);
}

}  // namespace grafici
