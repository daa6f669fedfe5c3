// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/map_to_pixel.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <variant>

#include "core/errors.h"
#include "support/case_name.h"

namespace grafici {
namespace {

// Which error a faulting case expects: kOverflow maps to OverflowError, kZeroDivide to
// ZeroDivideError and kInvalid to InvalidOperationError, as the switch below checks.
enum class Fault { kOverflow, kZeroDivide, kInvalid };

// One call of MapToPixel(p0, p1, w0, w1, v). For example, 100, 695, -1, 1, 0 gives 595·1/2 =
// 297.5, which rounds half to even to 298, plus 100 is 398.
struct MapCase {
  const char* name;
  std::int32_t p0, p1;
  Real w0, w1, v;
  // Holds either the exact pixel or the fault that must be thrown, never both.
  std::variant<std::int32_t, Fault> expected;
  // gtest prints a case by its name alone, so a failure names its row of the table.
  friend void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }
};

using MapToPixelTest = ::testing::TestWithParam<MapCase>;

TEST_P(MapToPixelTest, MapsOrFaults) {
  const MapCase& c = GetParam();
  // Wrapped in a lambda so that EXPECT_THROW runs the call itself and catches what it throws.
  const auto map = [&] { return MapToPixel(c.p0, c.p1, c.w0, c.w1, c.v); };
  // A pixel in the variant means the map must succeed, and the return keeps the fault checks from
  // running.
  if (const auto* pixel = std::get_if<std::int32_t>(&c.expected)) {
    EXPECT_EQ(*pixel, map());
    return;
  }
  switch (std::get<Fault>(c.expected)) {
    case Fault::kOverflow:
      EXPECT_THROW(map(), OverflowError);
      break;
    case Fault::kZeroDivide:
      EXPECT_THROW(map(), ZeroDivideError);
      break;
    case Fault::kInvalid:
      EXPECT_THROW(map(), InvalidOperationError);
      break;
  }
}

constexpr Real kHuge = 1e4931L;  // times a few hundred pixels: beyond the range

// Cases that map: the ends land on p0 and p1, halves round to even before p0 is added, a reversed
// pixel or world range flips the direction, and values outside [w0, w1] extrapolate.
INSTANTIATE_TEST_SUITE_P(
    Pixels, MapToPixelTest,
    ::testing::Values(
        MapCase{"ends map to ends", 100, 695, -1, 1, -1, 100},
        MapCase{"right end", 100, 695, -1, 1, 1, 695},
        MapCase{"half way 297.5 goes to even 298", 100, 695, -1, 1, 0, 398},
        MapCase{"2.5 to 2", 0, 5, 0, 2, 1, 2}, MapCase{"3.5 to 4", 0, 7, 0, 2, 1, 4},
        MapCase{"-2.5 to -2", 0, -5, 0, 2, 1, -2}, MapCase{"-3.5 to -4", 0, -7, 0, 2, 1, -4},
        MapCase{"p0 added after rounding", 10, 15, 0, 2, 1, 12},
        // Values run upwards: bottom for the smallest, top for the largest.
        MapCase{"value axis bottom", 442, 40, -20, 20, -20, 442},
        MapCase{"value axis top", 442, 40, -20, 20, 20, 40},
        MapCase{"value axis -201 exactly", 442, 40, -20, 20, 0, 241},
        MapCase{"value axis -249.5 to -250", 539, 40, -20, 20, 0, 289},
        MapCase{"w0 above w1", 100, 700, 5, -5, 0, 400},
        MapCase{"w0 above w1 left end", 100, 700, 5, -5, 5, 100},
        MapCase{"w0 above w1 right end", 100, 700, 5, -5, -5, 700},
        MapCase{"v beyond w1", 100, 200, 0, 1, 2, 300},
        MapCase{"v before w0", 100, 200, 0, 1, -1, 0},
        // 21·5 = 105, 105/14 = 7.5 → 8; 21·(5/14) would round to 7.
        MapCase{"product before quotient", 0, 21, 0, 14, 5, 8},
        // The pixel span is taken in 64 bits: 2^32 − 1 here, not −1.
        MapCase{"span of the whole int range", INT_MIN, INT_MAX, 0, 4, 1, -1073741824},
        MapCase{"-2147483648.5 to even, in range", 0, 1, 0, 2, -4294967297.0L, INT_MIN},
        // The sum wraps to 32 bits like the integer addition it stands for.
        MapCase{"sum wraps", 2147483547, 2147483647, 0, 1, 2, -2147483549}),
    testing::CaseName());

// The rounded offset must fit in int32 before p0 is added. For example, 4294967295/2 =
// 2147483647.5 rounds to 2^31 and is invalid, while -2147483648.5 rounds to INT_MIN and passes.
// Equal ends divide by zero, or give 0/0 when v lies on them.
INSTANTIATE_TEST_SUITE_P(
    Faults, MapToPixelTest,
    ::testing::Values(
        MapCase{"product overflows", -300, 300, -kHuge, kHuge, 0, Fault::kOverflow},
        MapCase{"v - w0 overflows", 0, 1, -1.1e4932L, 0, 1.1e4932L, Fault::kOverflow},
        MapCase{"w1 - w0 overflows", 0, 0, -1.1e4932L, 1.1e4932L, 0, Fault::kOverflow},
        MapCase{"equal ends", 0, 10, 1, 1, 2, Fault::kZeroDivide},
        MapCase{"equal ends, v on them: 0/0", 0, 10, 1, 1, 1, Fault::kInvalid},
        MapCase{"beyond int32", 0, 2147483647, 0, 1, 2, Fault::kInvalid},
        MapCase{"below int32", 0, 100, 0, 1, -3e7L, Fault::kInvalid},
        MapCase{"2147483647.5 rounds out of range", 0, 1, 0, 2, 4294967295.0L, Fault::kInvalid},
        MapCase{"whole int range span", INT_MIN, INT_MAX, 0, 1, 1, Fault::kInvalid}),
    testing::CaseName());

}  // namespace
}  // namespace grafici
