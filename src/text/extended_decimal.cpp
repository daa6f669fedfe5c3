// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/extended_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace grafici {
namespace {

// A non-negative integer of any size, 64 bits a limb, least significant
// first. Only what the two conversions need; sizes stay below 60,000 bits.
class BigInt {
 public:
  explicit BigInt(std::uint64_t v = 0) {
    if (v != 0) limbs_.push_back(v);
  }

  bool IsZero() const { return limbs_.empty(); }

  int BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(limbs_.size() * 64) - std::countl_zero(limbs_.back());
  }

  // this = this · factor + addend
  void MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    std::uint64_t carry = addend;
    for (std::uint64_t& limb : limbs_) {
      const uint128 t = uint128{limb} * factor + carry;
      limb = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  void MultiplyByPowerOfTen(long n) {
    std::uint64_t power = 1;
    for (; n > 0; --n) {
      if (power > std::numeric_limits<std::uint64_t>::max() / 10) {
        MultiplyAdd(power, 0);
        power = 1;
      }
      power *= 10;
    }
    if (power > 1) MultiplyAdd(power, 0);
  }

  void ShiftLeft(long bits) {
    if (IsZero() || bits <= 0) return;
    const auto limbs = static_cast<std::size_t>(bits / 64);
    const int rest = static_cast<int>(bits % 64);
    limbs_.insert(limbs_.begin(), limbs, 0);
    if (rest == 0) return;
    std::uint64_t carry = 0;
    for (std::size_t i = limbs; i < limbs_.size(); ++i) {
      const std::uint64_t next = limbs_[i] >> (64 - rest);
      limbs_[i] = (limbs_[i] << rest) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  void ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 63 : 0;
      limbs_[i] = (limbs_[i] >> 1) | high;
    }
    Trim();
  }

  friend int Compare(const BigInt& a, const BigInt& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

  // this −= b, with b ≤ this.
  void Subtract(const BigInt& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t subtrahend = i < b.limbs_.size() ? b.limbs_[i] : 0;
      const uint128 t = uint128{limbs_[i]} - subtrahend - borrow;
      limbs_[i] = static_cast<std::uint64_t>(t);
      borrow = static_cast<std::uint64_t>(t >> 64) & 1;  // wrapped below zero
      if (borrow == 0 && i >= b.limbs_.size()) break;
    }
    Trim();
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint64_t> limbs_;
};

// floor(a / b) when it is below 2^bits; a keeps the remainder.
uint128 Divide(BigInt& a, BigInt b, int bits) {
  b.ShiftLeft(bits - 1);
  uint128 q = 0;
  for (int i = bits - 1; i >= 0; --i) {
    q <<= 1;
    if (Compare(a, b) >= 0) {
      a.Subtract(b);
      q |= 1;
    }
    b.ShiftRightOne();
  }
  return q;
}

// Every midpoint between two neighbouring extended values has fewer
// significant decimal digits than this (the smallest have about 11,500), so
// digits past it only matter as "something non-zero".
constexpr std::size_t kMaxDigits = 12000;

}  // namespace

SoftExtended SoftExtendedFromDecimal(bool negative, std::string_view digits, long exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return SoftExtended::Zero(negative);
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<long>(digits.size() - 1 - last);
  digits = digits.substr(first, last + 1 - first);

  // 10^(p−1) ≤ value < 10^p: decide the far ends without big numbers.
  const long p = static_cast<long>(digits.size()) + exponent;
  if (p > 4933) return SoftExtended::Infinity(negative);  // ≥ 10^4933
  if (p < -4951) return SoftExtended::Zero(negative);     // < half the least denormal

  BigInt numerator;
  const std::size_t kept = std::min(digits.size(), kMaxDigits);
  std::size_t i = 0;
  for (; i + 19 <= kept; i += 19) {
    std::uint64_t chunk = 0;
    for (std::size_t j = i; j < i + 19; ++j) chunk = chunk * 10 + (digits[j] - '0');
    numerator.MultiplyAdd(10000000000000000000u, chunk);
  }
  for (; i < kept; ++i) numerator.MultiplyAdd(10, digits[i] - '0');
  if (kept < digits.size()) {
    // The dropped digits end in a non-zero one: a sticky 1 below the kept ones.
    numerator.MultiplyAdd(10, 1);
    exponent += static_cast<long>(digits.size() - kept) - 1;
  }

  BigInt denominator(1);
  if (exponent >= 0) {
    numerator.MultiplyByPowerOfTen(exponent);
  } else {
    denominator.MultiplyByPowerOfTen(-exponent);
  }
  // Scale by 2^shift so that the quotient has 66 or 67 bits.
  const long shift = 66 - (numerator.BitLength() - denominator.BitLength());
  if (shift > 0) {
    numerator.ShiftLeft(shift);
  } else {
    denominator.ShiftLeft(-shift);
  }
  const uint128 q = Divide(numerator, denominator, 68);
  const uint128 m = (q << 1) | !numerator.IsZero();
  return SoftExtended::RoundPack(negative, static_cast<int>(-shift - 1), m);
}

int SoftExtendedDigits(SoftExtended v, int count, char* digits) {
  const std::uint64_t significand = v.Significand();
  // v = significand · 2^e2
  const int e2 = (v.BiasedExponent() == 0 ? 1 : v.BiasedExponent()) - SoftExtended::kBias - 63;
  const int log2 = e2 + 63 - std::countl_zero(significand);  // floor(log2 |v|)
  // A first guess of floor(log10 |v|), corrected below when it is one off.
  int q = static_cast<int>(std::floor(log2 * 0.30102999566398120)) + 1 - count;
  uint128 low = 1;  // 10^(count − 1)
  for (int i = 1; i < count; ++i) low *= 10;
  const uint128 high = low * 10;
  for (;;) {
    // |v| / 10^q = numerator / denominator
    BigInt numerator(significand);
    BigInt denominator(1);
    numerator.ShiftLeft(std::max(e2, 0));
    denominator.ShiftLeft(std::max(-e2, 0));
    if (q < 0) {
      numerator.MultiplyByPowerOfTen(-q);
    } else {
      denominator.MultiplyByPowerOfTen(q);
    }
    // A first guess one too low gives a quotient below 10^(count + 1) ≤ 10^22 < 2^76.
    uint128 d = Divide(numerator, denominator, 76);
    if (d >= high) {
      ++q;
      continue;
    }
    if (d < low) {
      --q;
      continue;
    }
    // Round on the remainder: twice it against the denominator.
    numerator.ShiftLeft(1);
    const int c = Compare(numerator, denominator);
    if (c > 0 || (c == 0 && (d & 1))) ++d;
    if (d == high) {  // 99…9 rounded up to 100…0
      d = low;
      ++q;
    }
    for (int i = count - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + static_cast<int>(d % 10));
      d /= 10;
    }
    return q + count;
  }
}

}  // namespace grafici
