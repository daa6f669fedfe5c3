#include "platform/core/checked.h"

namespace grafici {

void RaiseFaultOf(Real result) {
  if (std::isnan(result)) throw EInvalidOp();
  throw EOverflow();
}

std::int32_t RoundToInt32(Real v) {
  // rintl follows the rounding mode InitFpu sets: nearest, ties to even. It
  // may raise the inexact flag, which nothing reads; nearbyintl avoids that by
  // saving and restoring the whole FPU environment, several times slower.
  const Real r = std::rintl(v);
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) throw EInvalidOp();
  return static_cast<std::int32_t>(r);
}

}  // namespace grafici
