// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The x87 is there on x86 only; elsewhere Real is computed in software.
#if defined(__i386__) || defined(__x86_64__)
#define GRAFICI_HAS_X87 1
#else
#define GRAFICI_HAS_X87 0
#endif

namespace grafici {

// Sets the floating-point environment the program needs: round to nearest
// (ties to even), every fault masked, and on x86 the x87's 64-bit
// significand. Faults are detected from results (checked.h), never trapped: a
// SIGFPE handler cannot unwind reliably at -O2.
void InitFpu();

#if GRAFICI_HAS_X87
// The x87 control word now in force.
std::uint16_t FpuControlWord();

// The control word InitFpu sets.
inline constexpr std::uint16_t kFpuControlWord = 0x037F;
#endif

}  // namespace grafici
