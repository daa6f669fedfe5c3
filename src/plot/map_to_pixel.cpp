// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/map_to_pixel.h"

#include "core/checked.h"

namespace grafici {

std::int32_t MapToPixel(std::int32_t p0, std::int32_t p1, Real w0, Real w1, Real v) {
  // The pixel span in 64 bits so that it cannot wrap; it is exact in Real.
  const Real span = static_cast<Real>(static_cast<std::int64_t>(p1) - p0);
  const Real scaled = CheckedMul(span, CheckedSub(v, w0));
  const std::int32_t offset = RoundToInt32(CheckedDiv(scaled, CheckedSub(w1, w0)));
  // The sum wraps to 32 bits, so that every offset gives a defined pixel;
  // it only matters for offsets near the ends of the int range.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(p0) + offset);
}

}  // namespace grafici
