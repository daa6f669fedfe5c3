// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bit-exact comparison of Reals with hexfloat failure messages.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/real.h"

namespace grafici::testing {

// The value as a hexfloat with the integer bit before the point, as in the
// expectations' literals; read from the bits, the same for both Real types.
inline std::string Hex(Real v) {
  std::uint64_t significand;
  std::uint16_t top;
  std::memcpy(&significand, &v, 8);
  std::memcpy(&top, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
  const int biased = top & 0x7FFF;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s0x%d.%016llxp%+d", top & 0x8000 ? "-" : "",
                static_cast<int>(significand >> 63),
                static_cast<unsigned long long>(significand << 1),
                (biased == 0 ? 1 : biased) - 16383);
  return buf;
}

// The value with these bits: sign and biased exponent, then the significand
// with its integer bit, as the x87 stores them.
inline Real FromBits(std::uint16_t top, std::uint64_t significand) {
#if GRAFICI_SOFT_REAL
  return SoftExtended::FromBits(top, significand);
#else
  Real v{};
  std::memcpy(&v, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &top, 2);
  return v;
#endif
}

// Same sign, exponent and significand: -0 differs from +0.
inline bool SameBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

inline ::testing::AssertionResult RealBitsEqual(const char* expected_expr, const char* actual_expr,
                                                Real expected, Real actual) {
  if (SameBits(expected, actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual_expr << " is " << Hex(actual) << ", expected "
                                       << expected_expr << " = " << Hex(expected);
}

}  // namespace grafici::testing

#define EXPECT_REAL_EQ(expected, actual) \
  EXPECT_PRED_FORMAT2(::grafici::testing::RealBitsEqual, expected, actual)
#define ASSERT_REAL_EQ(expected, actual) \
  ASSERT_PRED_FORMAT2(::grafici::testing::RealBitsEqual, expected, actual)
