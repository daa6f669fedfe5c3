// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/decimal_ten.h"

#include <cmath>

#include "study/flint_types.h"

namespace grafici::study {
namespace {

constexpr int kDigits = 10;

// Sets num/den to |value| · 10^shift.
void Scaled(fmpz_t num, fmpz_t den, const fmpq_t value, long shift) {
  fmpz_abs(num, fmpq_numref(value));
  fmpz_set(den, fmpq_denref(value));
  Fmpz power;
  fmpz_set_ui(power.get(), 10);
  fmpz_pow_ui(power.get(), power.get(), static_cast<ulong>(shift < 0 ? -shift : shift));
  fmpz_mul(shift < 0 ? den : num, shift < 0 ? den : num, power.get());
}

// floor(log10 |value|) for value != 0.
long DecimalExponent(const fmpq_t value) {
  // An estimate from the bit lengths, off by at most one or two, then made exact.
  const double bits = static_cast<double>(fmpz_bits(fmpq_numref(value))) -
                      static_cast<double>(fmpz_bits(fmpq_denref(value)));
  long e = static_cast<long>(std::floor(bits * std::log10(2.0)));
  Fmpz num, den;
  for (;;) {
    Scaled(num.get(), den.get(), value, -e);  // |value| / 10^e
    if (fmpz_cmp(num.get(), den.get()) < 0) {
      --e;  // below 10^e
      continue;
    }
    fmpz_mul_ui(den.get(), den.get(), 10);
    if (fmpz_cmp(num.get(), den.get()) >= 0) {
      ++e;  // at or above 10^(e+1)
      continue;
    }
    return e;
  }
}

}  // namespace

bool TenDigitsAreExact(const fmpq_t value) {
  if (fmpq_is_zero(value)) return true;
  Fmpz num, den;
  Scaled(num.get(), den.get(), value, kDigits - 1 - DecimalExponent(value));
  return fmpz_divisible(num.get(), den.get());
}

std::string FormatTenDigits(const fmpq_t value) {
  if (fmpq_is_zero(value)) return "0";
  long e = DecimalExponent(value);
  // The ten digits: |value| · 10^(9 − e) rounded to an integer, ties to even.
  Fmpz num, den, digits, rest;
  Scaled(num.get(), den.get(), value, kDigits - 1 - e);
  fmpz_fdiv_qr(digits.get(), rest.get(), num.get(), den.get());
  fmpz_mul_2exp(rest.get(), rest.get(), 1);
  const int half = fmpz_cmp(rest.get(), den.get());
  if (half > 0 || (half == 0 && fmpz_is_odd(digits.get())))
    fmpz_add_ui(digits.get(), digits.get(), 1);
  char* printed = fmpz_get_str(nullptr, 10, digits.get());
  std::string text = printed;
  flint_free(printed);
  if (text.size() > static_cast<std::size_t>(kDigits)) {  // rounded up to 10^10
    text.pop_back();
    ++e;
  }
  // Trailing zeros go, as %g drops them.
  const std::size_t last = text.find_last_not_of('0');
  const std::string sign = fmpz_sgn(fmpq_numref(value)) < 0 ? "-" : "";
  std::string out;
  if (e < -4 || e >= kDigits) {
    out = text.substr(0, 1);
    if (last > 0) out += "." + text.substr(1, last);
    const long magnitude = e < 0 ? -e : e;
    out += e < 0 ? "e-" : "e+";
    if (magnitude < 10) out += "0";
    out += std::to_string(magnitude);
  } else if (e >= 0) {
    const auto whole = static_cast<std::size_t>(e) + 1;
    out = text.substr(0, whole);
    if (last >= whole) out += "." + text.substr(whole, last + 1 - whole);
  } else {
    out = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + text.substr(0, last + 1);
  }
  return sign + out;
}

}  // namespace grafici::study
