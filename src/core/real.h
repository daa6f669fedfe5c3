// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every number of the program is an extended real in the x87 format: 64-bit
// significand, 15-bit exponent, gradual underflow. Results are specified to
// the bit in this format. Where long double is that format (x86), Real is the
// hardware's; elsewhere, or when the build sets GRAFICI_SOFT_REAL, it is
// SoftExtended, which computes the same bits in software.

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/soft_extended.h"

namespace grafici {

// The same bits on both sides, helpers included.
inline bool IsNan(SoftExtended v) { return v.IsNan(); }
inline bool IsFinite(SoftExtended v) { return v.BiasedExponent() != SoftExtended::kMaxExponent; }
inline bool SignBit(SoftExtended v) { return v.Negative(); }
inline bool IsZeroOrDenormal(SoftExtended v) { return v.BiasedExponent() == 0; }
inline SoftExtended Abs(SoftExtended v) { return v.Negative() ? -v : v; }
inline SoftExtended RoundToIntegral(SoftExtended v) { return v.RoundToIntegral(); }

inline bool IsNan(long double v) { return std::isnan(v); }
inline bool IsFinite(long double v) { return std::isfinite(v); }
inline bool SignBit(long double v) { return std::signbit(v); }
inline bool IsZeroOrDenormal(long double v) {
  const int kind = std::fpclassify(v);
  return kind == FP_ZERO || kind == FP_SUBNORMAL;
}
inline long double Abs(long double v) { return std::fabs(v); }
// rintl follows the rounding mode InitFpu sets: nearest, ties to even. It may
// raise the inexact flag, which nothing reads; nearbyintl avoids that by
// saving and restoring the whole FPU environment, several times slower.
inline long double RoundToIntegral(long double v) { return std::rintl(v); }

#if GRAFICI_SOFT_REAL
using Real = SoftExtended;
#else
using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64,
              "Real must be the x87 80-bit extended format (64-bit significand); "
              "configure with -DGRAFICI_SOFT_REAL=ON elsewhere");
static_assert(std::numeric_limits<Real>::max_exponent == 16384,
              "Real must have the 15-bit exponent of the x87 extended format");
static_assert(std::numeric_limits<Real>::has_denorm == std::denorm_present,
              "Real must support denormals");
#endif

}  // namespace grafici
