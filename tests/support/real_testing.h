#pragma once

// Bit-exact comparison of Reals with hexfloat failure messages.

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

#include "platform/core/real.h"

namespace grafici::testing {

inline std::string Hex(Real v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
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
