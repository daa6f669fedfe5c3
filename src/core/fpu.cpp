// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fpu.h"

#if GRAFICI_HAS_X87
#include <fpu_control.h>
#else
#include <cfenv>
#endif

namespace grafici {

#if GRAFICI_HAS_X87
static_assert(kFpuControlWord == (_FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
                                  _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM | 0x40),
              "extended precision, nearest, all faults masked");

void InitFpu() {
  fpu_control_t word = kFpuControlWord;
  _FPU_SETCW(word);
}

std::uint16_t FpuControlWord() {
  fpu_control_t word;
  _FPU_GETCW(word);
  return static_cast<std::uint16_t>(word);
}
#else
// Faults are masked by default on the other processors Linux runs on.
void InitFpu() { std::fesetround(FE_TONEAREST); }
#endif

}  // namespace grafici
