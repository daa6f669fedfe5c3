// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_real.h"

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
#endif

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

}  // namespace grafici::study
