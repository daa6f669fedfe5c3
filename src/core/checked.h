// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Arithmetic with fault detection from the results.
//
// With finite operands, a non-finite result is the fault: NaN is an invalid
// operation, an infinity an overflow. A zero divisor is tested before the
// division. Underflow and inexact results pass silently. fetestexcept is not
// used: at -O2 g++ moves floating-point operations across it.

#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "core/real.h"

namespace grafici {

// Throws the fault a non-finite result stands for.
[[noreturn]] void RaiseFaultOf(Real result);

inline Real Checked(Real result) {
  if (!IsFinite(result)) [[unlikely]] {
    RaiseFaultOf(result);
  }
  return result;
}

inline Real CheckedAdd(Real a, Real b) { return Checked(a + b); }
inline Real CheckedSub(Real a, Real b) { return Checked(a - b); }
inline Real CheckedMul(Real a, Real b) { return Checked(a * b); }

// 0/0 is an invalid operation, x/0 a division by zero.
inline Real CheckedDiv(Real a, Real b) {
  if (b == 0) [[unlikely]] {
    if (a == 0) throw InvalidOperationError();
    throw ZeroDivideError();
  }
  return Checked(a / b);
}

// Rounds to the nearest integer, ties to even; outside the 32-bit range (or
// NaN) it is an invalid operation.
std::int32_t RoundToInt32(Real v);

}  // namespace grafici
