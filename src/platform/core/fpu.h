#pragma once

#include <cstdint>

namespace grafici {

// Sets the x87 control word: 64-bit significand, round to nearest (ties to
// even), every fault masked. Faults are detected from results (checked.h),
// never trapped: a SIGFPE handler cannot unwind reliably at -O2.
void InitFpu();

// The x87 control word now in force.
std::uint16_t FpuControlWord();

// The control word InitFpu sets.
inline constexpr std::uint16_t kFpuControlWord = 0x037F;

}  // namespace grafici
