// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study of random functions, checked with exact rationals: every printed
// zero and pole lies within half a unit of its tenth digit of a true one and
// none is missed, and F has each sign interval's sign at a rational point
// inside it.
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "study/flint_types.h"
#include "study/function_study.h"

namespace grafici {
namespace {

using study::Fmpq;
using study::FmpqPoly;
using study::Fmpz;
using study::FmpzPoly;

// out = num/den · 10^exponent.
void TimesPowerOfTen(fmpq_t out, long exponent) {
  Fmpz power;
  fmpz_set_ui(power.get(), 10);
  fmpz_pow_ui(power.get(), power.get(), static_cast<ulong>(std::labs(exponent)));
  if (exponent >= 0) {
    fmpq_mul_fmpz(out, out, power.get());
  } else {
    fmpq_div_fmpz(out, out, power.get());
  }
}

// The exact value of a printed number: [-]digits[.digits][e±digits].
void ExactDecimal(fmpq_t out, const std::string& text) {
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
  if (const std::size_t point = mantissa.find('.'); point != std::string::npos) {
    exponent -= static_cast<long>(mantissa.size() - point - 1);
    mantissa.erase(point, 1);
  }
  Fmpz digits;
  fmpz_set_str(digits.get(), mantissa.c_str(), 10);
  fmpz_set(fmpq_numref(out), digits.get());
  fmpz_one(fmpq_denref(out));
  TimesPowerOfTen(out, exponent);
}

// Half a unit of the tenth significant digit of the printed `text` (not "0").
void HalfUnit(fmpq_t out, const std::string& text) {
  const std::string magnitude = text[0] == '-' ? text.substr(1) : text;
  long e = 0;  // the decimal exponent of the first digit
  if (const std::size_t pos = magnitude.find('e'); pos != std::string::npos) {
    e = std::stol(magnitude.substr(pos + 1));
  } else if (magnitude.starts_with("0.")) {
    e = -static_cast<long>(magnitude.find_first_not_of('0', 2) - 1);
  } else {
    e = static_cast<long>(magnitude.find('.') == std::string::npos ? magnitude.size()
                                                                   : magnitude.find('.')) -
        1;
  }
  fmpq_set_si(out, 1, 2);
  TimesPowerOfTen(out, e - 9);
}

int SignAt(const fmpz_poly_t p, const fmpq_t x) {
  Fmpq value;
  fmpz_poly_evaluate_fmpq(value.get(), p, x);
  return fmpq_sgn(value.get());
}

// p without repeated factors.
void SquareFree(fmpz_poly_t out, const fmpz_poly_t p) {
  FmpzPoly derivative, divisor;
  fmpz_poly_derivative(derivative.get(), p);
  fmpz_poly_gcd(divisor.get(), p, derivative.get());
  fmpz_poly_div(out, p, divisor.get());
}

// The distinct real roots of p that are not roots of q.
long RootsNotOf(const fmpz_poly_t p, const fmpz_poly_t q) {
  FmpzPoly square_free, common, rest;
  SquareFree(square_free.get(), p);
  fmpz_poly_gcd(common.get(), square_free.get(), q);
  fmpz_poly_div(rest.get(), square_free.get(), common.get());
  return fmpz_poly_degree(rest.get()) < 1 ? 0 : fmpz_poly_num_real_roots(rest.get());
}

// A root of p lies within half a unit of the last printed digit of x.
bool RootNear(const fmpz_poly_t p, const std::string& x) {
  if (x == "0") return fmpz_is_zero(fmpz_poly_get_coeff_ptr(p, 0)) || fmpz_poly_length(p) == 0;
  Fmpq centre, half, low, high;
  ExactDecimal(centre.get(), x);
  HalfUnit(half.get(), x);
  fmpq_sub(low.get(), centre.get(), half.get());
  fmpq_add(high.get(), centre.get(), half.get());
  return SignAt(p, low.get()) * SignAt(p, high.get()) <= 0;
}

struct RandomFunction {
  std::array<Real, 8> reals;
  FmpzPoly num, den;  // the same F, with a common positive factor
};

// Coefficients k / 2^j: whole numbers, binary fractions, and zeros that lower the degree.
RandomFunction Draw(std::mt19937& random, bool fractions) {
  std::uniform_int_distribution<int> numerator(-12, 12), shift(0, fractions ? 6 : 0), zero(0, 3);
  RandomFunction f;
  FmpqPoly n, d;
  Fmpq q;
  for (std::size_t i = 0; i < 8; ++i) {
    const int k = zero(random) == 0 ? 0 : numerator(random);
    const int j = shift(random);
    f.reals[i] = Real(k) / Real(1 << j);
    fmpq_set_si(q.get(), k, static_cast<ulong>(1) << j);
    fmpq_poly_set_coeff_fmpq(i < 4 ? n.get() : d.get(), static_cast<slong>(3 - i % 4), q.get());
  }
  fmpq_poly_get_numerator(f.num.get(), n.get());
  fmpq_poly_get_numerator(f.den.get(), d.get());
  fmpz_poly_scalar_mul_fmpz(f.num.get(), f.num.get(), fmpq_poly_denref(d.get()));
  fmpz_poly_scalar_mul_fmpz(f.den.get(), f.den.get(), fmpq_poly_denref(n.get()));
  return f;
}

// A rational inside the interval, clear of the rounding of its printed ends:
// nothing when the interval is too narrow to tell.
bool PointInside(fmpq_t out, const FunctionStudy::SignInterval& interval) {
  Fmpq from, to, half;
  if (interval.from.decimal != "-inf") {
    ExactDecimal(from.get(), interval.from.decimal);
    if (interval.from.decimal != "0") {
      HalfUnit(half.get(), interval.from.decimal);
      fmpq_add(from.get(), from.get(), half.get());
    }
  }
  if (interval.to.decimal != "+inf") {
    ExactDecimal(to.get(), interval.to.decimal);
    if (interval.to.decimal != "0") {
      HalfUnit(half.get(), interval.to.decimal);
      fmpq_sub(to.get(), to.get(), half.get());
    }
  }
  if (interval.from.decimal == "-inf" && interval.to.decimal == "+inf") {
    fmpq_zero(out);
  } else if (interval.from.decimal == "-inf") {
    fmpq_sub_si(out, to.get(),
                1 + std::labs(fmpz_get_si(fmpq_numref(to.get())) /
                              std::max(1L, fmpz_get_si(fmpq_denref(to.get())))));
  } else if (interval.to.decimal == "+inf") {
    fmpq_add_si(out, from.get(),
                1 + std::labs(fmpz_get_si(fmpq_numref(from.get())) /
                              std::max(1L, fmpz_get_si(fmpq_denref(from.get())))));
  } else {
    if (fmpq_cmp(from.get(), to.get()) >= 0) return false;
    fmpq_add(out, from.get(), to.get());
    fmpq_div_2exp(out, out, 1);
  }
  return true;
}

class StudyProperty : public ::testing::TestWithParam<bool> {};

TEST_P(StudyProperty, AgreesWithExactEvaluation) {
  std::mt19937 random(GetParam() ? 2024 : 24);
  int varying = 0;
  for (int n = 0; n < 400; ++n) {
    const RandomFunction f = Draw(random, GetParam());
    const FunctionStudy s = StudyInProcess(f.reals, -3, 3);
    if (fmpz_poly_is_zero(f.den.get())) {
      EXPECT_EQ(s.kind, FunctionStudy::Kind::kUndefined);
      continue;
    }
    if (s.kind != FunctionStudy::Kind::kVarying) continue;
    ++varying;
    SCOPED_TRACE(::testing::Message() << "case " << n);
    EXPECT_EQ(static_cast<long>(s.zeros.size()), RootsNotOf(f.num.get(), f.den.get()));
    FmpzPoly divisor, reduced_den;
    fmpz_poly_gcd(divisor.get(), f.num.get(), f.den.get());
    fmpz_poly_div(reduced_den.get(), f.den.get(), divisor.get());
    FmpzPoly one;
    fmpz_poly_set_si(one.get(), 1);
    EXPECT_EQ(static_cast<long>(s.poles.size()), RootsNotOf(reduced_den.get(), one.get()));
    FmpzPoly square_free;
    SquareFree(square_free.get(), f.num.get());
    for (const auto& zero : s.zeros)
      EXPECT_TRUE(RootNear(square_free.get(), zero.x.decimal)) << zero.x.decimal;
    SquareFree(square_free.get(), reduced_den.get());
    for (const auto& pole : s.poles)
      EXPECT_TRUE(RootNear(square_free.get(), pole.x.decimal)) << pole.x.decimal;
    // The intervals tile the line, and F has their sign inside.
    ASSERT_FALSE(s.signs.empty());
    EXPECT_EQ(s.signs.front().from.decimal, "-inf");
    EXPECT_EQ(s.signs.back().to.decimal, "+inf");
    for (std::size_t i = 0; i < s.signs.size(); ++i) {
      const auto& interval = s.signs[i];
      if (i > 0) {
        EXPECT_EQ(interval.from, s.signs[i - 1].to);
      }
      Fmpq t;
      if (!PointInside(t.get(), interval)) continue;
      const int sign = SignAt(f.num.get(), t.get()) * SignAt(f.den.get(), t.get());
      if (sign != 0) {
        EXPECT_EQ(sign > 0, interval.positive)
            << interval.from.decimal << " " << interval.to.decimal;
      }
    }
  }
  EXPECT_GT(varying, 200);  // the draw is not all constants
}

INSTANTIATE_TEST_SUITE_P(Coefficients, StudyProperty, ::testing::Values(false, true),
                         [](const auto& param) {
                           return std::string(param.param ? "BinaryFractions" : "Integers");
                         });

}  // namespace
}  // namespace grafici
