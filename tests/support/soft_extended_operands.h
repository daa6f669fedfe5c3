// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Operand pairs for the software extended type, drawn to hit the hard cases
// of rounding: denormals, results near the largest finite value, exact ties,
// cancellation, zeros of both signs, infinities and NaNs.

#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>

#include "core/soft_extended.h"

namespace grafici::testing {

// A sample size for the differential tests, multiplied for a soak run by
// GRAFICI_SOAK=N.
inline long Soak(long count) {
  const char* factor = std::getenv("GRAFICI_SOAK");
  return factor ? count * std::atol(factor) : count;
}

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  std::pair<SoftExtended, SoftExtended> Pair() {
    const SoftExtended a = Any();
    switch (Below(8)) {
      case 0:
        return {a, Near(a)};  // cancellation, ties a few ulps apart
      case 1:
        return {a, Tie(a)};  // half an ulp of a, or just around it
      case 2:
        return {a, Reciprocal(a)};  // products near 1, quotients near the ends
      default:
        return {a, Any()};
    }
  }

  SoftExtended Any() {
    const bool negative = Below(2);
    switch (Below(12)) {
      case 0:
        return Finite(negative, 0, Significand() >> Below(64));  // denormal
      case 1:
        return Finite(negative, static_cast<int>(1 + Below(4)), Significand());  // least normals
      case 2:
        return Finite(negative, static_cast<int>(0x7FFE - Below(4)), Significand());  // largest
      case 3:
        return Special(negative);
      case 4:
      case 5:
      case 6:
        return Finite(negative, static_cast<int>(0x3FFF - 70 + Below(140)), Significand());
      default:
        return Finite(negative, static_cast<int>(1 + Below(0x7FFE)), Significand());
    }
  }

 private:
  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }

  // Dense, sparse (exact products and ties), all ones, or a power of two.
  std::uint64_t Significand() {
    constexpr std::uint64_t kTop = SoftExtended::kIntegerBit;
    switch (Below(6)) {
      case 0: {
        std::uint64_t s = kTop;
        for (int i = static_cast<int>(Below(4)); i > 0; --i) s |= std::uint64_t{1} << Below(63);
        return s;
      }
      case 1:
        return ~std::uint64_t{0} << Below(8);
      case 2:
        return kTop;
      default:
        return rng_() | kTop;
    }
  }

  static SoftExtended Finite(bool negative, int biased, std::uint64_t significand) {
    if (biased == 0) significand &= ~SoftExtended::kIntegerBit;
    return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                                  significand);
  }

  SoftExtended Special(bool negative) {
    switch (Below(4)) {
      case 0:
        return SoftExtended::Zero(negative);
      case 1:
        return SoftExtended::Infinity(negative);
      case 2:  // quiet NaN with a payload
        return Finite(negative, 0x7FFF, rng_() | 0xC000000000000000);
      default:  // signalling NaN
        return Finite(negative, 0x7FFF, (rng_() | 1 | SoftExtended::kIntegerBit) & ~(1ULL << 62));
    }
  }

  // A few ulps away, either sign, maybe the same magnitude.
  SoftExtended Near(SoftExtended a) {
    const std::uint64_t delta = Below(5);
    const std::uint64_t s = Below(2) ? a.Significand() + delta : a.Significand() - delta;
    const auto top = static_cast<std::uint16_t>(a.SignExponent() ^ (Below(2) ? 0x8000 : 0));
    // Only the encodings the x87 produces: the integer bit set exactly on normals.
    if (((top & 0x7FFF) != 0) != ((s & SoftExtended::kIntegerBit) != 0)) return a;
    return SoftExtended::FromBits(top, s);
  }

  // A power of two near half an ulp of a: 2^-64 relative, give or take.
  SoftExtended Tie(SoftExtended a) {
    const int biased = (a.SignExponent() & 0x7FFF) - 64 + static_cast<int>(Below(3)) - 1;
    if (biased < 1 || biased >= 0x7FFF) return Any();
    const std::uint64_t s = Below(2) ? SoftExtended::kIntegerBit : Significand();
    return Finite(Below(2), biased, s);
  }

  // An exponent that brings a·b near 1 or a/b near the range's ends.
  SoftExtended Reciprocal(SoftExtended a) {
    const int biased = 0x7FFE - (a.SignExponent() & 0x7FFF) + static_cast<int>(Below(5)) - 2;
    if (biased < 0 || biased >= 0x7FFF) return Any();
    return Finite(Below(2), biased, Significand());
  }

  std::mt19937_64 rng_;
};

}  // namespace grafici::testing
