// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The x87 extended format computed in software: sign, 15-bit exponent, 64-bit
// significand with an explicit integer bit, gradual underflow. +, −, ×, ÷ are
// rounded to nearest, ties to even, exactly as the x87 rounds at 64-bit
// precision; overflow gives ±infinity and an invalid operation the x87's
// default NaN, so faults are detected from results as with the hardware.
// Real is this type where long double is not the x87 format (real.h).
//
// Every operation is constexpr so that the program's constants are fixed at
// compile time with the same bits as the hardware's.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

namespace grafici {

__extension__ using uint128 = unsigned __int128;

class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxExponent = 0x7FFF;  // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr SoftExtended() = default;  // +0

  template <std::integral I>
  requires(!std::same_as<I, bool>) constexpr SoftExtended(
      I v) {  // NOLINT: implicit, like the built-in conversion
    const bool negative = v < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    *this = magnitude == 0 ? Zero(negative) : RoundPack(negative, 0, magnitude);
  }

  // A long double literal or value: exact where long double is the x87
  // format; a binary128 long double is rounded to nearest, ties to even.
  constexpr SoftExtended(long double v);  // NOLINT: implicit, like the built-in conversion

  static constexpr SoftExtended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    SoftExtended r;
    r.sign_exponent_ = sign_exponent;
    r.significand_ = significand;
    return r;
  }
  constexpr std::uint16_t SignExponent() const { return sign_exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? 0x8000 : 0, 0); }
  static constexpr SoftExtended Infinity(bool negative) {
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent),
                    kIntegerBit);
  }
  // The x87's "real indefinite", the result of every invalid operation.
  static constexpr SoftExtended DefaultNaN() { return FromBits(0xFFFF, 0xC000000000000000); }

  constexpr bool Negative() const { return sign_exponent_ & 0x8000; }
  constexpr int BiasedExponent() const { return sign_exponent_ & kMaxExponent; }
  constexpr bool IsNan() const {
    return BiasedExponent() == kMaxExponent && (significand_ << 1) != 0;
  }
  constexpr bool IsInf() const {
    return BiasedExponent() == kMaxExponent && (significand_ << 1) == 0;
  }
  constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }

  // sign · m · 2^exponent rounded to nearest, ties to even, with gradual
  // underflow and overflow to infinity. m != 0; bits of m below the rounding
  // point only need to be right as a whole: its lowest bit may stand for
  // anything non-zero below it (a sticky bit).
  static constexpr SoftExtended RoundPack(bool negative, int exponent, uint128 m);

  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.sign_exponent_ ^= 0x8000;
    return a;
  }
  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b); }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return b.IsNan() ? PropagateNaN(a, b) : Add(a, -b);  // a NaN keeps its sign
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b);
  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // NaN is unordered with everything, itself included; -0 equals +0.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    return (a <=> b) == std::partial_ordering::equivalent;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);

  // The nearest integral value, ties to even (the x87's frndint).
  constexpr SoftExtended RoundToIntegral() const;

  // Truncated towards zero; the value must fit in I.
  template <std::integral I>
  explicit constexpr operator I() const {
    const int e = BiasedExponent() - kBias;  // value = significand · 2^(e − 63)
    std::uint64_t magnitude = 0;
    if (e >= 0 && e < 64) magnitude = e == 63 ? significand_ : significand_ >> (63 - e);
    return static_cast<I>(Negative() ? std::uint64_t{0} - magnitude : magnitude);
  }

  // Exact where long double holds 64 significant bits and the exponent range.
  template <std::floating_point F>
  explicit operator F() const {
    return static_cast<F>(ToLongDouble());
  }

 private:
  long double ToLongDouble() const;
  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b);
  static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b);
  // The exponent of a finite value's significand as an integer: value =
  // significand · 2^UnitExponent(); denormals share the least normal exponent.
  constexpr int UnitExponent() const {
    return (BiasedExponent() == 0 ? 1 : BiasedExponent()) - kBias - 63;
  }

  // The x87 layout in memory: significand, then sign and exponent.
  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

namespace soft_extended_internal {

constexpr int CountLeadingZeros(uint128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// m >> shift, with every bit shifted out folded into the lowest bit.
constexpr uint128 ShiftRightSticky(uint128 m, int shift) {
  if (shift <= 0) return m;
  if (shift >= 128) return m != 0;
  const uint128 lost = m & ((uint128{1} << shift) - 1);
  return (m >> shift) | (lost != 0);
}

}  // namespace soft_extended_internal

constexpr SoftExtended SoftExtended::RoundPack(bool negative, int exponent, uint128 m) {
  const int leading = soft_extended_internal::CountLeadingZeros(m);
  m <<= leading;
  exponent -= leading;
  // Now m is in [2^127, 2^128): its top bit weighs 2^(exponent + 127).
  int biased = exponent + 127 + kBias;
  // Bits below the 64-bit significand; a denormal keeps fewer.
  const int drop = biased >= 1 ? 64 : 64 + 1 - biased;
  if (drop > 128) return Zero(negative);  // below half the least denormal
  uint128 keep = drop == 128 ? 0 : m >> drop;
  const uint128 rest = drop == 128 ? m : m & ((uint128{1} << drop) - 1);
  const uint128 half = uint128{1} << (drop - 1);
  if (rest > half || (rest == half && (keep & 1))) ++keep;
  if (biased >= 1) {
    if (keep >> 64) {  // rounded up to the next power of two
      keep >>= 1;
      ++biased;
    }
    if (biased >= kMaxExponent) return Infinity(negative);
  } else {
    biased = (keep & kIntegerBit) ? 1 : 0;  // a denormal may round up to the least normal
  }
  return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                  static_cast<std::uint64_t>(keep));
}

// As the x87: a NaN operand is the result, made quiet; of two NaNs a quiet
// one wins over a signalling one, else the larger significand, else the
// positive one.
constexpr SoftExtended SoftExtended::PropagateNaN(SoftExtended a, SoftExtended b) {
  constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;
  SoftExtended r = a;
  if (!a.IsNan()) {
    r = b;
  } else if (b.IsNan()) {
    const bool a_quiet = a.significand_ & kQuiet, b_quiet = b.significand_ & kQuiet;
    if (a_quiet != b_quiet) {
      r = b_quiet ? b : a;
    } else if (a.significand_ != b.significand_) {
      r = b.significand_ > a.significand_ ? b : a;
    } else {
      r = b.Negative() ? a : b;
    }
  }
  r.significand_ |= kQuiet;
  return r;
}

constexpr SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b) {
  using soft_extended_internal::ShiftRightSticky;
  if (a.IsNan() || b.IsNan()) return PropagateNaN(a, b);
  if (a.IsInf()) return b.IsInf() && a.Negative() != b.Negative() ? DefaultNaN() : a;
  if (b.IsInf()) return b;
  if (a.IsZero() && b.IsZero()) return Zero(a.Negative() && b.Negative());
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  // The larger magnitude first.
  if (a.UnitExponent() < b.UnitExponent() ||
      (a.UnitExponent() == b.UnitExponent() && a.significand_ < b.significand_)) {
    const SoftExtended t = a;
    a = b;
    b = t;
  }
  // 62 spare bits below each significand keep a sum or difference exact up
  // to the sticky bit.
  const uint128 ma = uint128{a.significand_} << 62;
  const uint128 mb =
      ShiftRightSticky(uint128{b.significand_} << 62, a.UnitExponent() - b.UnitExponent());
  const uint128 m = a.Negative() == b.Negative() ? ma + mb : ma - mb;
  if (m == 0) return Zero(false);  // x − x is +0 when rounding to nearest
  return RoundPack(a.Negative(), a.UnitExponent() - 62, m);
}

constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const bool negative = a.Negative() != b.Negative();
  if (a.IsNan() || b.IsNan()) return SoftExtended::PropagateNaN(a, b);
  if (a.IsInf() || b.IsInf()) {
    if (a.IsZero() || b.IsZero()) return SoftExtended::DefaultNaN();
    return SoftExtended::Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return SoftExtended::Zero(negative);
  return SoftExtended::RoundPack(negative, a.UnitExponent() + b.UnitExponent(),
                                 uint128{a.significand_} * b.significand_);
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
  using soft_extended_internal::CountLeadingZeros;
  const bool negative = a.Negative() != b.Negative();
  if (a.IsNan() || b.IsNan()) return SoftExtended::PropagateNaN(a, b);
  if (a.IsInf()) return b.IsInf() ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
  if (b.IsInf()) return SoftExtended::Zero(negative);
  if (b.IsZero()) return a.IsZero() ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
  if (a.IsZero()) return SoftExtended::Zero(negative);
  // Both significands with their top bit set (denormals shifted up).
  const int shift_a = CountLeadingZeros(a.significand_) - 64;
  const int shift_b = CountLeadingZeros(b.significand_) - 64;
  const std::uint64_t sa = a.significand_ << shift_a;
  const std::uint64_t sb = b.significand_ << shift_b;
  // Two 64-bit quotient digits: q1 has 64 or 65 bits, q2 64 more, and the
  // remainder decides the sticky bit.
  const uint128 n1 = uint128{sa} << 64;
  const uint128 q1 = n1 / sb;
  const uint128 n2 = (n1 % sb) << 64;
  const uint128 q2 = n2 / sb;
  const bool sticky = (q2 & 3) != 0 || n2 % sb != 0;
  // 62 bits of q2 below q1's 65 fill 127 bits, one spare for RoundPack.
  const uint128 m = (q1 << 62) | (q2 >> 2) | sticky;
  // n1 carried 2^64 and m 2^62 more than the quotient of the significands.
  const int exponent = (a.UnitExponent() - shift_a) - (b.UnitExponent() - shift_b) - 64 - 62;
  return SoftExtended::RoundPack(negative, exponent, m);
}

constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
  if (a.IsNan() || b.IsNan()) return std::partial_ordering::unordered;
  if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
  // Sign-magnitude: the exponent field and the significand order magnitudes.
  // The exponent field is 0 … 0x7FFF: no sign to lose.
  const uint128 ka = (static_cast<uint128>(a.BiasedExponent()) << 64) | a.significand_;
  const uint128 kb = (static_cast<uint128>(b.BiasedExponent()) << 64) | b.significand_;
  if (a.Negative() != b.Negative()) {
    return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  if (ka == kb) return std::partial_ordering::equivalent;
  return (ka < kb) != a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
}

constexpr SoftExtended SoftExtended::RoundToIntegral() const {
  if (IsNan()) return PropagateNaN(*this, *this);
  if (IsInf() || IsZero()) return *this;
  const int e = BiasedExponent() - kBias;  // value = significand · 2^(e − 63)
  if (e >= 63) return *this;               // no fraction bits
  if (e < -1) return Zero(Negative());     // below one half
  const int drop = 63 - e;                 // 1 … 64 fraction bits
  uint128 keep = uint128{significand_} >> drop;
  const uint128 rest = uint128{significand_} & ((uint128{1} << drop) - 1);
  const uint128 half = uint128{1} << (drop - 1);
  if (rest > half || (rest == half && (keep & 1))) ++keep;
  return keep == 0 ? Zero(Negative()) : RoundPack(Negative(), 0, keep);
}

constexpr SoftExtended::SoftExtended(long double v) {
  const bool negative = __builtin_copysignl(1.0L, v) < 0;
  if (__builtin_isnan(v)) {
    *this = FromBits(negative ? 0xFFFF : 0x7FFF, 0xC000000000000000);
    return;
  }
  if (__builtin_isinf(v)) {
    *this = Infinity(negative);
    return;
  }
  if (v == 0) {
    *this = Zero(negative);
    return;
  }
  // Scale |v| into [2^63, 2^64) by exact powers of two, then split it into
  // its integer part and the (binary128-only) bits below.
  // Each step is a power of two, so exact; a big step is taken only while it
  // cannot overshoot the range: 2^1088 is 2^64·2^1024, 2^−961 is 2^63/2^1024,
  // 2^128 is 2^64·2^64.
  long double a = __builtin_fabsl(v);
  int exponent = 0;
  while (a >= 0x1p1088L) a *= 0x1p-1024L, exponent += 1024;
  while (a >= 0x1p128L) a *= 0x1p-64L, exponent += 64;
  while (a >= 0x1p64L) a *= 0.5L, exponent += 1;
  while (a < 0x1p-961L) a *= 0x1p1024L, exponent -= 1024;
  while (a < 0x1p0L) a *= 0x1p64L, exponent -= 64;
  while (a < 0x1p63L) a *= 2.0L, exponent -= 1;
  const auto high = static_cast<std::uint64_t>(a);
  const auto low = static_cast<std::uint64_t>((a - static_cast<long double>(high)) * 0x1p64L);
  *this = RoundPack(negative, exponent - 64, (uint128{high} << 64) | low);
}

}  // namespace grafici

// The same limits as the hardware's extended type.
template <>
class std::numeric_limits<grafici::SoftExtended> {
  using T = grafici::SoftExtended;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;
  static constexpr T min() noexcept { return T::FromBits(0x0001, T::kIntegerBit); }
  static constexpr T lowest() noexcept { return -max(); }
  static constexpr T max() noexcept { return T::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static constexpr T epsilon() noexcept { return T::FromBits(0x3FFF - 63, T::kIntegerBit); }
  static constexpr T round_error() noexcept { return T::FromBits(0x3FFE, T::kIntegerBit); }
  static constexpr T infinity() noexcept { return T::Infinity(false); }
  static constexpr T quiet_NaN() noexcept { return T::FromBits(0x7FFF, 0xC000000000000000); }
  static constexpr T signaling_NaN() noexcept { return T::FromBits(0x7FFF, 0xA000000000000000); }
  static constexpr T denorm_min() noexcept { return T::FromBits(0, 1); }
};
