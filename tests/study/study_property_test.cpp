// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study of random functions, checked with exact rationals: every printed
// zero and pole lies within half a unit of its tenth digit of a true one and
// none is missed, and F has each sign interval's sign at a rational point
// inside it; the intervals of monotonicity and concavity tile the domain
// cut at extrema (inflections), poles and holes, and F′ (F″) has their sign
// at a rational point inside each.
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "study/exact_real.h"
#include "study/flint_types.h"
#include "study/function_study.h"
#include "text/parse_real.h"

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
bool PointInside(fmpq_t out, const StudyNumber& low, const StudyNumber& high) {
  Fmpq from, to, half;
  if (low.decimal != "-inf") {
    ExactDecimal(from.get(), low.decimal);
    if (low.decimal != "0") {
      HalfUnit(half.get(), low.decimal);
      fmpq_add(from.get(), from.get(), half.get());
    }
  }
  if (high.decimal != "+inf") {
    ExactDecimal(to.get(), high.decimal);
    if (high.decimal != "0") {
      HalfUnit(half.get(), high.decimal);
      fmpq_sub(to.get(), to.get(), half.get());
    }
  }
  if (low.decimal == "-inf" && high.decimal == "+inf") {
    fmpq_zero(out);
  } else if (low.decimal == "-inf") {
    fmpq_sub_si(out, to.get(),
                1 + std::labs(fmpz_get_si(fmpq_numref(to.get())) /
                              std::max(1L, fmpz_get_si(fmpq_denref(to.get())))));
  } else if (high.decimal == "+inf") {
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
      if (!PointInside(t.get(), interval.from, interval.to)) continue;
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

// Coefficients as typed: small integers and decimals of one or two places
// ("-1.25", "0.3"), a quarter of them 0; the polynomials from the Reals'
// exact values, as the study takes them.
RandomFunction DrawDecimals(std::mt19937& random) {
  std::uniform_int_distribution<int> numerator(-250, 250), places(0, 2), zero(0, 3);
  RandomFunction f;
  FmpqPoly n, d;
  Fmpq q;
  for (std::size_t i = 0; i < 8; ++i) {
    const int p = places(random);
    const int k = zero(random) == 0 ? 0 : numerator(random) / (p == 0 ? 25 : 1);
    char text[16];
    std::snprintf(text, sizeof text, "%.*f", p, k / (p == 0 ? 1.0 : p == 1 ? 10.0 : 100.0));
    f.reals[i] = ParseReal(text, '.');
    study::ExactRational(q.get(), f.reals[i]);
    fmpq_poly_set_coeff_fmpq(i < 4 ? n.get() : d.get(), static_cast<slong>(3 - i % 4), q.get());
  }
  fmpq_poly_get_numerator(f.num.get(), n.get());
  fmpq_poly_get_numerator(f.den.get(), d.get());
  fmpz_poly_scalar_mul_fmpz(f.num.get(), f.num.get(), fmpq_poly_denref(d.get()));
  fmpz_poly_scalar_mul_fmpz(f.den.get(), f.den.get(), fmpq_poly_denref(n.get()));
  return f;
}

// The signs of F′ and F″ at t, exactly, from Num and Den (0 where Den(t) = 0).
void DerivativeSigns(int& first, int& second, const RandomFunction& f, const fmpq_t t) {
  FmpzPoly n1, n2, d1, d2;
  fmpz_poly_derivative(n1.get(), f.num.get());
  fmpz_poly_derivative(n2.get(), n1.get());
  fmpz_poly_derivative(d1.get(), f.den.get());
  fmpz_poly_derivative(d2.get(), d1.get());
  Fmpq n, d, n_1, n_2, d_1, d_2, w, v, x, y;
  fmpz_poly_evaluate_fmpq(n.get(), f.num.get(), t);
  fmpz_poly_evaluate_fmpq(d.get(), f.den.get(), t);
  fmpz_poly_evaluate_fmpq(n_1.get(), n1.get(), t);
  fmpz_poly_evaluate_fmpq(n_2.get(), n2.get(), t);
  fmpz_poly_evaluate_fmpq(d_1.get(), d1.get(), t);
  fmpz_poly_evaluate_fmpq(d_2.get(), d2.get(), t);
  first = second = 0;
  if (fmpq_is_zero(d.get())) return;
  // F′ = w/D² with w = N′D − ND′; F″ = ((N″D − ND″)D − 2D′w)/D³.
  fmpq_mul(x.get(), n_1.get(), d.get());
  fmpq_mul(y.get(), n.get(), d_1.get());
  fmpq_sub(w.get(), x.get(), y.get());
  fmpq_mul(x.get(), n_2.get(), d.get());
  fmpq_mul(y.get(), n.get(), d_2.get());
  fmpq_sub(v.get(), x.get(), y.get());
  fmpq_mul(v.get(), v.get(), d.get());
  fmpq_mul(x.get(), d_1.get(), w.get());
  fmpq_mul_si(x.get(), x.get(), 2);
  fmpq_sub(v.get(), v.get(), x.get());
  first = fmpq_sgn(w.get());
  second = fmpq_sgn(v.get()) * fmpq_sgn(d.get());
}

// The exact value of an interval's end, -inf and +inf beyond every other.
bool EndBefore(const StudyNumber& a, const StudyNumber& b) {
  if (a.decimal == "-inf" || b.decimal == "+inf") return a.decimal != b.decimal;
  if (a.decimal == "+inf" || b.decimal == "-inf") return false;
  Fmpq x, y;
  ExactDecimal(x.get(), a.decimal);
  ExactDecimal(y.get(), b.decimal);
  return fmpq_cmp(x.get(), y.get()) < 0;
}

// The intervals of two kinds, ascending, run from -inf to +inf, each
// beginning where the one before ends, and their inner ends are `breaks`.
void ExpectTiling(std::vector<FunctionStudy::Interval> intervals, std::vector<StudyNumber> breaks) {
  std::sort(intervals.begin(), intervals.end(),
            [](const auto& a, const auto& b) { return EndBefore(a.from, b.from); });
  std::sort(breaks.begin(), breaks.end(), EndBefore);
  ASSERT_FALSE(intervals.empty());
  EXPECT_EQ(intervals.front().from.decimal, "-inf");
  EXPECT_EQ(intervals.back().to.decimal, "+inf");
  std::vector<std::string> inner, expected;
  for (std::size_t i = 1; i < intervals.size(); ++i) {
    EXPECT_EQ(intervals[i].from, intervals[i - 1].to);
    inner.push_back(intervals[i].from.decimal);
  }
  for (const StudyNumber& b : breaks) expected.push_back(b.decimal);
  EXPECT_EQ(inner, expected);
}

// Each interval's sign (`sign` of F′ or F″) at a rational point inside it;
// returns how many were checked.
int ExpectSigns(const std::vector<FunctionStudy::Interval>& intervals, int sign, bool second,
                const RandomFunction& f) {
  int checked = 0;
  for (const auto& interval : intervals) {
    Fmpq t;
    if (!PointInside(t.get(), interval.from, interval.to)) continue;
    int first_sign = 0, second_sign = 0;
    DerivativeSigns(first_sign, second_sign, f, t.get());
    const int found = second ? second_sign : first_sign;
    if (found != 0) {
      ++checked;
      EXPECT_EQ(found, sign) << (second ? "F″ " : "F′ ") << interval.from.decimal << " "
                             << interval.to.decimal;
    }
  }
  return checked;
}

// Integer coefficients (false) or decimals of one or two places (true).
class ShapeProperty : public ::testing::TestWithParam<bool> {};

TEST_P(ShapeProperty, IntervalsHaveTheExactSignsOfTheDerivatives) {
  std::mt19937 random(GetParam() ? 3301 : 33);
  int varying = 0, curved = 0, checked = 0;
  for (int n = 0; n < 400; ++n) {
    const RandomFunction f = GetParam() ? DrawDecimals(random) : Draw(random, false);
    const FunctionStudy s = StudyInProcess(f.reals, -3, 3);
    if (s.kind != FunctionStudy::Kind::kVarying) continue;
    ++varying;
    SCOPED_TRACE(::testing::Message() << "case " << n << ": " << s.function);
    std::vector<StudyNumber> cuts;
    for (const auto& p : s.poles) cuts.push_back(p.x);
    for (const auto& h : s.holes) cuts.push_back(h.x);
    std::vector<StudyNumber> breaks = cuts;
    for (const auto& e : s.extrema) breaks.push_back(e.x);
    std::vector<FunctionStudy::Interval> monotonic = s.increasing;
    monotonic.insert(monotonic.end(), s.decreasing.begin(), s.decreasing.end());
    ExpectTiling(monotonic, breaks);
    checked += ExpectSigns(s.increasing, 1, false, f);
    checked += ExpectSigns(s.decreasing, -1, false, f);
    std::vector<FunctionStudy::Interval> bending = s.convex;
    bending.insert(bending.end(), s.concave.begin(), s.concave.end());
    if (bending.empty()) {
      // Only a line has neither: F″ = 0 wherever F is defined.
      EXPECT_TRUE(s.inflections.empty());
      EXPECT_EQ(s.second_derivative, "0");
      continue;
    }
    ++curved;
    breaks = cuts;
    for (const auto& i : s.inflections) breaks.push_back(i.x);
    ExpectTiling(bending, breaks);
    checked += ExpectSigns(s.convex, 1, true, f);
    checked += ExpectSigns(s.concave, -1, true, f);
  }
  EXPECT_GT(varying, 200);  // the draw is not all constants
  EXPECT_GT(curved, 150);
  EXPECT_GT(checked, 4 * varying);  // most intervals are wide enough to look inside
}

INSTANTIATE_TEST_SUITE_P(Coefficients, ShapeProperty, ::testing::Values(false, true),
                         [](const auto& param) {
                           return std::string(param.param ? "Decimals" : "Integers");
                         });

}  // namespace
}  // namespace grafici
