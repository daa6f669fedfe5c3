// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_real.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "study/flint_types.h"

namespace grafici::study {
namespace {

struct Bits {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
};

#if GRAFICI_SOFT_REAL
Bits BitsOf(Real value) { return {value.SignExponent(), value.Significand()}; }
Real RealOf(Bits bits) { return Real::FromBits(bits.sign_exponent, bits.significand); }
#else
// The x87 format in memory: the significand, then sign and exponent (real.h
// asserts that long double is this format here).
Bits BitsOf(Real value) {
  Bits bits{};
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const unsigned char*>(&value) + 8,
              sizeof bits.sign_exponent);
  return bits;
}
Real RealOf(Bits bits) {
  Real value{};
  std::memcpy(&value, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.sign_exponent,
              sizeof bits.sign_exponent);
  return value;
}
#endif

constexpr slong kMinExponent = -16445;  // the smallest denormal is 2^-16445
constexpr slong kMaxExponent = 16384;   // every finite Real is below 2^16384

// `value` rounded to the nearest Real, as bits.
Bits Nearest(const arf_t value) {
  const bool negative = arf_sgn(value) < 0;
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if (arf_is_zero(value)) return {sign, 0};
  // |value| is in [2^(e − 1), 2^e).
  if (fmpz_cmp_si(ARF_EXPREF(value), kMaxExponent + 1) > 0)
    return {std::uint16_t(sign | 0x7FFF), std::uint64_t{1} << 63};
  if (fmpz_cmp_si(ARF_EXPREF(value), kMinExponent) < 0) return {sign, 0};
  const slong e = fmpz_get_si(ARF_EXPREF(value));
  Arf rounded;
  if (e == kMinExponent) {
    // Between half the smallest denormal and the smallest: a tie goes to 0.
    Arf half;
    arf_one(half.get());
    arf_mul_2exp_si(half.get(), half.get(), kMinExponent - 1);
    if (arf_cmpabs(value, half.get()) == 0) return {sign, 0};
    return {sign, 1};
  }
  arf_set_round(rounded.get(), value, std::min<slong>(64, e - kMinExponent), ARF_RND_NEAR);
  // rounded = m · 2^k with m odd, m < 2^64.
  Fmpz m, k;
  arf_get_fmpz_2exp(m.get(), k.get(), rounded.get());
  fmpz_abs(m.get(), m.get());
  const slong bits = static_cast<slong>(fmpz_bits(m.get()));
  const slong shift = 64 - bits;
  const slong biased = fmpz_get_si(k.get()) - shift + 16383 + 63;
  if (biased >= 0x7FFF) return {std::uint16_t(sign | 0x7FFF), std::uint64_t{1} << 63};
  if (biased <= 0) {  // a denormal: exponent read as 1
    fmpz_mul_2exp(m.get(), m.get(), static_cast<ulong>(fmpz_get_si(k.get()) - kMinExponent));
    return {sign, fmpz_get_ui(m.get())};
  }
  fmpz_mul_2exp(m.get(), m.get(), static_cast<ulong>(shift));
  return {static_cast<std::uint16_t>(sign | biased), fmpz_get_ui(m.get())};
}

}  // namespace

void ExactRational(fmpq_t out, Real value) {
  const Bits bits = BitsOf(value);
  const int biased = bits.sign_exponent & 0x7FFF;
  const long exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
  Fmpz m;
  fmpz_set_ui(m.get(), bits.significand);
  if (bits.sign_exponent & 0x8000) fmpz_neg(m.get(), m.get());
  fmpz_one(fmpq_denref(out));
  fmpz_set(fmpq_numref(out), m.get());
  if (exponent >= 0) {
    fmpz_mul_2exp(fmpq_numref(out), fmpq_numref(out), static_cast<ulong>(exponent));
  } else {
    fmpz_mul_2exp(fmpq_denref(out), fmpq_denref(out), static_cast<ulong>(-exponent));
  }
  fmpq_canonicalise(out);
}

std::optional<Real> NearestReal(const arf_t low, const arf_t high) {
  const Bits a = Nearest(low), b = Nearest(high);
  if (a.sign_exponent != b.sign_exponent || a.significand != b.significand) return std::nullopt;
  return RealOf(a);
}

}  // namespace grafici::study
