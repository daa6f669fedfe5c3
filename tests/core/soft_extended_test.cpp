// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>

#include "core/fpu.h"
#include "support/case_name.h"
#include "support/soft_extended_operands.h"
#include "support/x87_bits.h"

namespace grafici {
namespace {

using Soft = SoftExtended;

// Builds a value straight from its two fields: the 16-bit sign-and-exponent word and the 64-bit
// significand with its explicit integer bit, so expected results are written as exact bits rather
// than decimal literals.
constexpr Soft Bits(std::uint16_t top, std::uint64_t significand) {
  return Soft::FromBits(top, significand);
}

// Compares the fields rather than the values, so -0 differs from +0 and a NaN can equal itself,
// which the value comparison operators cannot check.
constexpr bool SameBits(Soft a, Soft b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

::testing::AssertionResult BitsEqual(const char*, const char* actual_expr, Soft expected,
                                     Soft actual) {
  // Formatter for EXPECT_PRED_FORMAT2; on a mismatch it prints both values as hexadecimal
  // exponent:significand pairs.
  if (SameBits(expected, actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual_expr << " is " << std::hex << actual.SignExponent()
                                       << ":" << actual.Significand() << ", expected "
                                       << expected.SignExponent() << ":" << expected.Significand();
}

#define EXPECT_SOFT_BITS(expected, actual) EXPECT_PRED_FORMAT2(BitsEqual, expected, actual)

// In the extended layout the exponent bias is 0x3FFF, so bias with only the integer bit set is
// 1.0; exponent word 0 with significand 0 is +0, and 0x8000 adds only the sign.
constexpr Soft kOne = Bits(0x3FFF, Soft::kIntegerBit);
constexpr Soft kMax = std::numeric_limits<Soft>::max();
constexpr Soft kLeastDenormal = std::numeric_limits<Soft>::denorm_min();

// Constants are computed at compile time with the hardware's bits.
static_assert(SameBits(Soft(1) / 300, Bits(0x3FF6, 0xDA740DA740DA740E)));
static_assert(SameBits(Soft(1) / 1000, Bits(0x3FF5, 0x83126E978D4FDF3B)));
// 20 is 1.25 × 2^4: exponent 0x3FFF + 4, and significand 1.01 in binary with the integer bit on
// top.
static_assert(SameBits(Soft(20), Bits(0x4003, 0xA000000000000000)));
// Converting -0.0 keeps the sign bit alone.
static_assert(SameBits(Soft(-0.0L), Bits(0x8000, 0)));
// The literal's fraction fits in 63 bits, so it converts without rounding; its exponent is 0x3FFF
// − 4.
static_assert(SameBits(Soft(0x1.999999999999999ap-4L), Bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)));

// Cases whose bits follow from the format alone, checked on every processor.
struct OperationCase {
  const char* name;
  friend void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }
  // Evaluated when the table is built at instantiation, not inside the test body.
  Soft result;
  Soft expected;
};

class SoftExtendedCases : public ::testing::TestWithParam<OperationCase> {};

TEST_P(SoftExtendedCases, GiveTheFormatsBits) {
  EXPECT_SOFT_BITS(GetParam().expected, GetParam().result);
}

// Rows cover ties to even at the last bit, the sign of zero results, overflow at max, gradual
// underflow both ways, invalid operations giving the default NaN, quieting a signalling NaN and
// integral rounding near 2^63. At max the ulp is 2^16320, so adding 2^16319 is a tie that goes to
// the even neighbour, infinity, while 2^16318 rounds back to max.
INSTANTIATE_TEST_SUITE_P(
    Operations, SoftExtendedCases,
    ::testing::Values(
        OperationCase{"1 + 2^-64 ties to the even 1", kOne + Soft(0x1p-64L), kOne},
        OperationCase{"1 + 3·2^-65 rounds up", kOne + Soft(0x1.8p-64L),
                      Bits(0x3FFF, Soft::kIntegerBit | 1)},
        OperationCase{"odd + half an ulp ties up", Bits(0x3FFF, Soft::kIntegerBit | 1) + 0x1p-64L,
                      Bits(0x3FFF, Soft::kIntegerBit | 2)},
        OperationCase{"1 - 2^-65 ties to the even 1", kOne - Soft(0x1p-65L), kOne},
        OperationCase{"x - x is +0", Soft(3) - Soft(3), Bits(0, 0)},
        OperationCase{"-x + x is +0", Soft(-3) + Soft(3), Bits(0, 0)},
        OperationCase{"-0 + -0 is -0", Soft(-0.0L) + Soft(-0.0L), Bits(0x8000, 0)},
        OperationCase{"-0 + +0 is +0", Soft(-0.0L) + Soft(0), Bits(0, 0)},
        OperationCase{"-0 · 5 is -0", Soft(-0.0L) * 5, Bits(0x8000, 0)},
        OperationCase{"1 / -inf is -0", kOne / -std::numeric_limits<Soft>::infinity(),
                      Bits(0x8000, 0)},
        OperationCase{"max + max overflows", kMax + kMax, Soft::Infinity(false)},
        OperationCase{"max + half an ulp ties up and overflows", kMax + Soft(0x1p16319L),
                      Soft::Infinity(false)},
        OperationCase{"max + a quarter ulp stays max", kMax + Soft(0x1p16318L), kMax},
        OperationCase{"-max · 2 overflows", -kMax * 2, Soft::Infinity(true)},
        OperationCase{"least denormal / 2 ties to 0", kLeastDenormal / 2, Bits(0, 0)},
        OperationCase{"least denormal · 0.75 rounds to it", kLeastDenormal* Soft(0.75L),
                      kLeastDenormal},
        OperationCase{"denormal + denormal carries into a normal",
                      Bits(0, 0x4000000000000000) + Bits(0, 0x4000000000000000),
                      Bits(0x0001, Soft::kIntegerBit)},
        OperationCase{"least normal / 2 is a denormal", std::numeric_limits<Soft>::min() / 2,
                      Bits(0, 0x4000000000000000)},
        OperationCase{"1 / 3", kOne / 3, Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
        OperationCase{"2 / 3", Soft(2) / 3, Bits(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
        OperationCase{"inf - inf is the default NaN",
                      std::numeric_limits<Soft>::infinity() - std::numeric_limits<Soft>::infinity(),
                      Soft::DefaultNaN()},
        OperationCase{"0 · inf is the default NaN", Soft(0) * std::numeric_limits<Soft>::infinity(),
                      Soft::DefaultNaN()},
        OperationCase{"0 / 0 is the default NaN", Soft(0) / Soft(0), Soft::DefaultNaN()},
        OperationCase{"1 / -0 is -inf", kOne / Soft(-0.0L), Soft::Infinity(true)},
        OperationCase{"signalling NaN operand is made quiet",
                      Bits(0x7FFF, 0xA000000000000001) + kOne, Bits(0x7FFF, 0xE000000000000001)},
        OperationCase{"2.5 to the even 2", Soft(2.5L).RoundToIntegral(), Soft(2)},
        OperationCase{"-3.5 to the even -4", Soft(-3.5L).RoundToIntegral(), Soft(-4)},
        OperationCase{"-0.5 to -0", Soft(-0.5L).RoundToIntegral(), Bits(0x8000, 0)},
        OperationCase{"2^63 - 0.5 to the even 2^63",
                      Soft(0x1.fffffffffffffffep62L).RoundToIntegral(), Soft(0x1p63L)},
        OperationCase{"INT64_MIN converts exactly", Soft(std::numeric_limits<std::int64_t>::min()),
                      Bits(0xC03E, Soft::kIntegerBit)}),
    testing::CaseName());

// NaN is unequal to and unordered with everything, itself included, and -0 equals +0; the order
// also holds across denormals, the least normal, max and infinity.
TEST(SoftExtended, ComparesAsTheHardwareDoes) {
  const Soft nan = Soft::DefaultNaN();
  EXPECT_TRUE(Soft(-0.0L) == Soft(0));
  EXPECT_FALSE(nan == nan);
  EXPECT_FALSE(nan < kOne || nan > kOne || nan <= kOne || nan >= kOne);
  EXPECT_TRUE(nan != nan);
  EXPECT_TRUE(-kMax < -kOne && -kOne < Soft(-0.0L) && Soft(0) < kLeastDenormal);
  EXPECT_TRUE(kLeastDenormal < std::numeric_limits<Soft>::min() && kMax < Soft::Infinity(false));
  EXPECT_TRUE(Soft(-2) < Soft(-1.5L) && Soft(-1.5L) <= Soft(-1.5L));
}

// Casts to integer types drop the fraction toward zero, unlike RoundToIntegral, and -2^31 converts
// without leaving int32.
TEST(SoftExtended, ConvertsToIntegersByTruncation) {
  EXPECT_EQ(static_cast<std::int32_t>(Soft(-2147483648.0L)), -2147483647 - 1);
  EXPECT_EQ(static_cast<std::int32_t>(Soft(-7.9L)), -7);
  EXPECT_EQ(static_cast<std::int64_t>(Soft(0x1p62L)), std::int64_t{1} << 62);
  EXPECT_EQ(static_cast<std::int32_t>(Soft(0.9L)), 0);
}

#if GRAFICI_HAS_X87 && __LDBL_MANT_DIG__ == 64

// The software type against the x87, bit for bit; GRAFICI_SOAK=N draws N
// times as many pairs.
using testing::FromHardware;
using testing::ToHardware;

// The seed is fixed, so a failing pair comes back on every run; the loop stops after ten failures
// to keep the report readable.
TEST(SoftExtendedDifferential, EveryOperationMatchesTheX87BitForBit) {
  InitFpu();
  testing::OperandSource source(20261215);
  // One million pairs by default, scaled by the soak setting.
  const long pairs = testing::Soak(1000000);
  int failures = 0;
  for (long n = 0; n < pairs && failures < 10; ++n) {
    const auto [a, b] = source.Pair();
    // volatile: each operation runs on the x87 at run time, rounded once.
    volatile long double ha = ToHardware(a), hb = ToHardware(b);
    // Each row holds the software result and the hardware result for one operation on the same
    // operands; the int64 row reads b's significand as a signed integer, so a set top bit tests
    // negative conversions.
    const struct {
      const char* op;
      Soft soft;
      long double hard;
    } results[] = {
        {"+", a + b, ha + hb},
        {"-", a - b, ha - hb},
        {"*", a * b, ha * hb},
        {"/", a / b, ha / hb},
        {"rint", a.RoundToIntegral(), __builtin_rintl(ha)},
        {"from int64", Soft(static_cast<std::int64_t>(b.Significand())),
         static_cast<long double>(static_cast<std::int64_t>(b.Significand()))},
    };
    // Compared by bits, so NaN results must agree in sign and payload and zero results in sign.
    for (const auto& r : results) {
      if (SameBits(r.soft, FromHardware(r.hard))) continue;
      ++failures;
      ADD_FAILURE() << std::hex << a.SignExponent() << ":" << a.Significand() << " " << r.op << " "
                    << b.SignExponent() << ":" << b.Significand() << ": soft "
                    << r.soft.SignExponent() << ":" << r.soft.Significand() << ", x87 "
                    << FromHardware(r.hard).SignExponent() << ":"
                    << FromHardware(r.hard).Significand();
    }
    // All four comparisons must agree, which covers unordered pairs, where NaN operands make each
    // of them false on both sides.
    const bool same_order = (a < b) == (ha < hb) && (a == b) == (ha == hb) &&
                            (a > b) == (ha > hb) && (a <= b) == (ha <= hb);
    if (!same_order) {
      ++failures;
      ADD_FAILURE() << "order of " << std::hex << a.SignExponent() << ":" << a.Significand()
                    << " and " << b.SignExponent() << ":" << b.Significand();
    }
    const long double truncated = __builtin_truncl(ha);
    // Checked only where the hardware's integer part fits in int64; beyond 2^63 the cast would be
    // undefined.
    if (__builtin_fabsl(truncated) < 0x1p63L &&
        static_cast<std::int64_t>(a) != static_cast<std::int64_t>(truncated)) {
      ++failures;
      ADD_FAILURE() << "integer part of " << std::hex << a.SignExponent() << ":" << a.Significand();
    }
  }
}

// Every non-NaN value must come back with identical bits after a trip to long double and back, in
// each direction.
TEST(SoftExtendedDifferential, LongDoubleValuesConvertExactly) {
  testing::OperandSource source(7);
  for (long n = 0; n < testing::Soak(100000); ++n) {
    const Soft a = source.Any();
    if (a.IsNan()) continue;  // the payload is not kept
    ASSERT_TRUE(SameBits(a, Soft(ToHardware(a))))
        << std::hex << a.SignExponent() << ":" << a.Significand();
    // The reverse trip: the software value cast to long double and read back into the software
    // type.
    ASSERT_TRUE(SameBits(a, FromHardware(static_cast<long double>(a))));
  }
}

#endif

}  // namespace
}  // namespace grafici
