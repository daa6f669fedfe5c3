// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/rational_value.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>

#include "core/errors.h"
#include "support/case_name.h"
#include "support/real_testing.h"

namespace grafici {
namespace {

// Coefficients a', b', c', d', a'', b'', c'', d''.
using Coeffs = std::array<Real, 8>;

Real Eval(const Coeffs& c, Real x) {
  return RationalValue(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], x);
}

struct ValueCase {
  const char* name;
  friend void PrintTo(const ValueCase& value_case, std::ostream* os) { *os << value_case.name; }
  Coeffs c;
  Real x;
  Real expected;
};

using RationalValueTable = ::testing::TestWithParam<ValueCase>;

TEST_P(RationalValueTable, GivesTheExactValue) {
  const auto& p = GetParam();
  EXPECT_REAL_EQ(p.expected, Eval(p.c, p.x)) << p.name;
}

const Real kBelow20 = std::nextafter(20.0L, 0.0L);

INSTANTIATE_TEST_SUITE_P(
    Cases, RationalValueTable,
    ::testing::Values(
        ValueCase{"defaults 0/1", {0, 0, 0, 0, 0, 0, 0, 1}, 3.7L, 0.0L},
        ValueCase{"zero over zero", {0, 0, 0, 0, 0, 0, 0, 0}, 1, 20},
        ValueCase{"negative over zero", {0, 0, 0, -5, 0, 0, 1, 0}, 0, 20},
        ValueCase{"over negative zero", {0, 0, 0, -5, -0.0L, -0.0L, -0.0L, -0.0L}, 1, 20},
        ValueCase{"q exactly +20", {0, 0, 0, 40, 0, 0, 0, 2}, 9, 20},
        ValueCase{"q exactly -20", {0, 0, 0, 40, 0, 0, 0, -2}, 9, -20},
        ValueCase{"q just below 20", {0, 0, 0, kBelow20, 0, 0, 0, 1}, 9, kBelow20},
        ValueCase{"small negative den", {0, 0, 0, 1, 0, 0, 0, -0.01L}, 9, -20},
        ValueCase{"tiny den saturates", {0, 0, 0, 0x1p-16000L, 0, 0, 0, 0x1p-16400L}, 9, 20},
        ValueCase{"underflow passes", {0, 0, 0, 0x1p-9000L, 0, 0, 0, 0x1p+9000L}, 9, 0},
        // n·d underflows to -0 (or +0); the ratio still has the sign of n/d.
        ValueCase{"n*d underflows, negative n", {0, 0, 0, -1e-2000L, 0, 0, 0, 1e-4000L}, 1, -20},
        ValueCase{"n*d underflows, negative d", {0, 0, 0, 1e-2000L, 0, 0, 0, -1e-4000L}, 1, -20},
        ValueCase{"n*d underflows, both negative", {0, 0, 0, -1e-2000L, 0, 0, 0, -1e-4000L}, 1, 20},
        ValueCase{"n*d underflows, both positive", {0, 0, 0, 1e-2000L, 0, 0, 0, 1e-4000L}, 1, 20},
        // Term by term, left to right; Horner's scheme gives ...c2p+37 for
        // this numerator (values from an exact rational model).
        ValueCase{"operation order",
                  {-0x1.4a750f071e51baecp+8L, -0x1.a6011b2e24a96708p+10L, 0x1.c8628f5c28f5c290p+12L,
                   -0x1.f8373f9e9797495cp+9L, 0x1.3f23a0fd5c5f02a4p+10L, -0x1.8671a284ee6b33e2p+8L,
                   -0x1.d73a3b5499d1daa4p+9L, 0x1.23ad61bed61bed62p+8L},
                  -0x1.ce11b7973cdac4b0p+9L,
                  -0x1.078513dabe416648p-2L}),
    testing::CaseName());

TEST(RationalValue, NumeratorOrderIsTermByTerm) {
  // Num alone (Den ≡ 1 would clip it): compare n/2^40 against the model.
  const Real x = -0x1.ce11b7973cdac4b0p+9L;
  const Coeffs c = {-0x1.4a750f071e51baecp+8L,
                    -0x1.a6011b2e24a96708p+10L,
                    0x1.c8628f5c28f5c290p+12L,
                    -0x1.f8373f9e9797495cp+9L,
                    0,
                    0,
                    0,
                    0x1p+40L};
  EXPECT_REAL_EQ(0x1.e319df6d125fd5c4p-3L, Eval(c, x));
}

struct FaultCase {
  const char* name;
  friend void PrintTo(const FaultCase& fault_case, std::ostream* os) { *os << fault_case.name; }
  Coeffs c;
  Real x;
};

using RationalValueFaults = ::testing::TestWithParam<FaultCase>;

TEST_P(RationalValueFaults, RaiseOverflow) {
  const auto& p = GetParam();
  EXPECT_THROW(Eval(p.c, p.x), OverflowError) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RationalValueFaults,
    ::testing::Values(
        // n/d = 1e1000 saturates; n·d = 1e5000 does not fit.
        FaultCase{"n*d overflows", {0, 0, 0, 1e3000L, 0, 0, 0, 1e2000L}, 1},
        FaultCase{"n/d overflows", {0, 0, 0, 1e4000L, 0, 0, 0, 1e-4000L}, 1},
        FaultCase{"cubic term overflows", {1e4000L, 0, 0, 0, 0, 0, 0, 1}, 1e1000L},
        // +inf + -inf would be NaN: the first fault is still the overflow.
        FaultCase{"overflows then cancels", {1e4000L, -1e4000L, 0, 0, 0, 0, 0, 1}, 1e1000L},
        // A finite n over an infinite d would quietly give 0.
        FaultCase{"denominator overflows", {0, 0, 0, 1, 1e4000L, 0, 0, 0}, 1e1000L},
        FaultCase{"sum overflows", {0, 0, 0x1p16383L, 0x1p16383L, 0, 0, 0, 1}, 1}),
    testing::CaseName());

}  // namespace
}  // namespace grafici
