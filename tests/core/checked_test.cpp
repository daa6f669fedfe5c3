// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checked.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>

#include "support/case_name.h"

namespace grafici {
namespace {

// The largest finite Real; any result rounding past it must be reported as overflow.
constexpr Real kMax = std::numeric_limits<Real>::max();
// The smallest positive denormal, used to show that underflow and denormal operands raise no
// fault.
constexpr Real kDenormMin = std::numeric_limits<Real>::denorm_min();
const Real kNaN = std::numeric_limits<Real>::quiet_NaN();

// kNone stands for an operation that returned without throwing.
enum class Fault { kNone, kOverflow, kZeroDivide, kInvalid };

// Runs op and maps whichever of the three checked exceptions escapes to a Fault; any other
// exception leaves the function and fails the test as an error.
Fault FaultOf(const std::function<void()>& op) {
  try {
    op();
  } catch (const OverflowError&) {
    return Fault::kOverflow;
  } catch (const ZeroDivideError&) {
    return Fault::kZeroDivide;
  } catch (const InvalidOperationError&) {
    return Fault::kInvalid;
  }
  return Fault::kNone;
}

// op is a lambda, so each case's arithmetic runs inside FaultOf rather than when the table is
// built, where a throw would abort instantiation.
struct FaultCase {
  const char* name;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
  std::function<void()> op;
  Fault expected;
};

using CheckedArithmetic = ::testing::TestWithParam<FaultCase>;

TEST_P(CheckedArithmetic, RaisesTheFaultOfTheResult) {
  EXPECT_EQ(FaultOf(GetParam().op), GetParam().expected) << GetParam().name;
}

// An infinite result from finite operands is overflow, a nonzero divided by a zero of either sign
// is a zero divide, and 0/0 or a NaN passed to Checked is invalid, while denormal results, zero
// from underflow, inexact quotients and exactly max give no fault.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckedArithmetic,
    ::testing::Values(
        FaultCase{"max+max", [] { CheckedAdd(kMax, kMax); }, Fault::kOverflow},
        FaultCase{"-max-max", [] { CheckedSub(-kMax, kMax); }, Fault::kOverflow},
        FaultCase{"max*2", [] { CheckedMul(kMax, 2); }, Fault::kOverflow},
        FaultCase{"max/0.5", [] { CheckedDiv(kMax, 0.5L); }, Fault::kOverflow},
        FaultCase{"1/0", [] { CheckedDiv(1, 0); }, Fault::kZeroDivide},
        FaultCase{"-1/-0", [] { CheckedDiv(-1, -0.0L); }, Fault::kZeroDivide},
        FaultCase{"0/0", [] { CheckedDiv(0, 0); }, Fault::kInvalid},
        FaultCase{"NaN result", [] { Checked(kNaN); }, Fault::kInvalid},
        FaultCase{"underflow to 0", [] { CheckedMul(kDenormMin, 0.25L); }, Fault::kNone},
        FaultCase{"denormal operand", [] { CheckedAdd(kDenormMin, kDenormMin); }, Fault::kNone},
        FaultCase{"inexact", [] { CheckedDiv(1, 3); }, Fault::kNone},
        FaultCase{"max exactly", [] { CheckedAdd(kMax, 0); }, Fault::kNone}),
    testing::CaseName());

// Underflow returns the rounded value: half the least denormal is a tie going to the even 0, three
// quarters rounds up to the denormal itself, and 2^-16382 / 4 is the exact denormal 2^-16384.
TEST(CheckedArithmetic, UnderflowGivesTheDenormalOrZero) {
  EXPECT_EQ(CheckedMul(kDenormMin, 0.5L), 0.0L);  // tie to even: 0
  EXPECT_EQ(CheckedMul(kDenormMin, 0.75L), kDenormMin);
  EXPECT_EQ(CheckedDiv(0x1p-16382L, 4), 0x1p-16384L);
}

struct RoundCase {
  Real v;
  std::int32_t expected;
};

// Ties go to the even integer on both signs; -0.5 and -0.0 give 0 because an int has no signed
// zero, and the literal just under 1.5 stays below 1.5 in a 64-bit significand, so it gives 1.
TEST(RoundToInt32, NearestTiesToEven) {
  const RoundCase cases[] = {
      {2.5L, 2},
      {3.5L, 4},
      {-2.5L, -2},
      {-3.5L, -4},
      {0.5L, 0},
      {-0.5L, 0},
      {1.4999999999999999999L, 1},
      {297.5L, 298},
      {-0.0L, 0},
      {2147483647.0L, 2147483647},
      {2147483647.4L, 2147483647},
      {-2147483648.5L, -2147483647 - 1},
      {-2147483648.0L, -2147483647 - 1},
  };
  // Cast to double only to print the input when an expectation fails.
  for (const auto& c : cases) EXPECT_EQ(RoundToInt32(c.v), c.expected) << static_cast<double>(c.v);
}

// Any value whose rounded result leaves int32 throws rather than wrapping: 2147483647.5 is a tie
// going to the even 2147483648, and a value just below -2147483648.5 rounds to -2147483649;
// infinity and NaN throw too.
TEST(RoundToInt32, OutsideTheRangeIsInvalid) {
  for (Real v : std::initializer_list<Real>{2147483647.5L, 2147483648.0L, -2147483648.5000001L,
                                            -2147483649.0L, 1e30L, -kMax, kNaN,
                                            std::numeric_limits<Real>::infinity()}) {
    EXPECT_THROW(RoundToInt32(v), InvalidOperationError) << static_cast<double>(v);
  }
}

// Each fault class carries fixed English text, while ConvertError takes its text from the caller.
TEST(FaultMessages, AreTheProgramsTexts) {
  EXPECT_EQ(OverflowError().Message(), "Floating point overflow");
  EXPECT_EQ(ZeroDivideError().Message(), "Floating point division by zero");
  EXPECT_EQ(InvalidOperationError().Message(), "Invalid floating point operation");
  EXPECT_EQ(ConvertError("x").Message(), "x");
  // One base class carries the message for all of them.
  const Exception& e = OverflowError();
  // Seen through the base class, what() gives the same text, so a handler catching Exception can
  // show the message of any fault.
  EXPECT_STREQ(e.what(), "Floating point overflow");
}

}  // namespace
}  // namespace grafici
