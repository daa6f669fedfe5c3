// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fpu.h"

#include <gtest/gtest.h>

#include <cfenv>

#include "core/real.h"

#if GRAFICI_HAS_X87
#include <fpu_control.h>
#endif

namespace grafici {
namespace {

#if GRAFICI_HAS_X87
TEST(Fpu, InitSetsExtendedPrecisionNearestAllMasked) {
  fpu_control_t single = _FPU_SINGLE | _FPU_RC_ZERO | 0x3F;
  _FPU_SETCW(single);
  InitFpu();
  const std::uint16_t word = FpuControlWord();
  EXPECT_EQ(word & 0x0300, _FPU_EXTENDED);
  EXPECT_EQ(word & 0x0C00, _FPU_RC_NEAREST);
  EXPECT_EQ(word & 0x003F, 0x3F);
}
#else
TEST(Fpu, InitSetsRoundToNearest) {
  std::fesetround(FE_UPWARD);
  InitFpu();
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}
#endif

TEST(Fpu, ArithmeticHasA64BitSignificandAndTiesToEven) {
  InitFpu();
  // Not a constant: computed at run time.
  const Real one = std::fegetround() == FE_TONEAREST ? 1 : 2;
  // 1 + 2^-64 is half an ulp above 1: the tie goes to the even 1.
  EXPECT_EQ(one + 0x1p-64L, 1.0L);
  // 1 + 3·2^-65 ... rounds up to 1 + 2^-63, which a 53-bit double cannot hold.
  EXPECT_EQ(one + 0x1.8p-64L, 1.0L + 0x1p-63L);
}

}  // namespace
}  // namespace grafici
