// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The same 80 bits as a hardware x87 long double and as the software type,
// for the tests that hold one against the other.

#include "core/fpu.h"

#if GRAFICI_HAS_X87 && __LDBL_MANT_DIG__ == 64

#include <cstdint>
#include <cstring>

#include "core/soft_extended.h"

namespace grafici::testing {

inline long double ToHardware(SoftExtended v) {
  long double h = 0;
  const std::uint64_t significand = v.Significand();
  const std::uint16_t top = v.SignExponent();
  std::memcpy(&h, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&h) + 8, &top, 2);
  return h;
}

inline SoftExtended FromHardware(long double h) {
  std::uint64_t significand;
  std::uint16_t top;
  std::memcpy(&significand, &h, 8);
  std::memcpy(&top, reinterpret_cast<const unsigned char*>(&h) + 8, 2);
  return SoftExtended::FromBits(top, significand);
}

}  // namespace grafici::testing

#endif
