// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/real.h"

namespace grafici {

// A number of the study: its decimal, exactly as printf("%.10g") prints its
// exact value (correctly rounded), or "-inf" / "+inf"; and, when the study
// was asked for exact forms and found a short one, that form in the
// command line's syntax (integers, x, + - * / ^, sqrt(E), cbrt(E),
// parentheses, no spaces: "(sqrt(15)-sqrt(7))/2"), else empty. `rounded`:
// the decimal is not the exact value (so a window writes "≈" before it).
struct StudyNumber {
  std::string decimal;
  std::string exact;
  bool rounded = false;
  friend bool operator==(const StudyNumber&, const StudyNumber&) = default;
};

// What the study finds about F(x) = Num(x)/Den(x), every number a
// StudyNumber. Points are in ascending order. The
// points to draw also carry their exact x and F(x) rounded to the nearest
// Real (ties to even; beyond the largest Real, an infinity) when the study
// is asked for positions; else those are 0.
struct FunctionStudy {
  enum class Kind {
    kUndefined,  // Den ≡ 0: nothing else is filled in
    kConstant,   // Num/Den reduced is a constant: `constant`, `holes`, `inf`, `sup`,
                 // `parity`, `y_intercept`, `limit_low`, `limit_high`
    kVarying,    // everything
  };
  enum class Asymptote { kNone, kHorizontal, kOblique };
  enum class Parity { kNone, kEven, kOdd };

  struct Root {
    StudyNumber x;
    long multiplicity;
    Real x_real;
    friend bool operator==(const Root&, const Root&) = default;
  };
  struct Point {
    StudyNumber x, y;  // for a hole, y is the limit
    Real x_real, y_real;
    friend bool operator==(const Point&, const Point&) = default;
  };
  struct Extremum {
    bool maximum;  // else a minimum
    StudyNumber x, y;
    Real x_real, y_real;
    friend bool operator==(const Extremum&, const Extremum&) = default;
  };
  struct SignInterval {
    bool positive;
    StudyNumber from, to;  // "-inf" / "+inf" at the ends of the line
    friend bool operator==(const SignInterval&, const SignInterval&) = default;
  };
  struct Bound {
    StudyNumber y;               // "-inf" / "+inf" when unbounded
    std::vector<StudyNumber> x;  // every x where reached, ascending; none when not reached
    friend bool operator==(const Bound&, const Bound&) = default;
  };
  // An open interval of the domain; its ends may be "-inf" / "+inf".
  struct Interval {
    StudyNumber from, to;
    friend bool operator==(const Interval&, const Interval&) = default;
  };
  struct PoleLimits {
    StudyNumber x, left, right;  // the limits of F from each side: "-inf" / "+inf"
    friend bool operator==(const PoleLimits&, const PoleLimits&) = default;
  };

  Kind kind = Kind::kUndefined;
  // The reduced F = N/D, F′ and F″ as formulas in the command line's
  // syntax ("2*x*(x^2 + 12)/(x^2 - 4)^3"), and the factor cancelled from
  // Num and Den to reduce F ("x - 1"; empty when none): kConstant and
  // kVarying.
  std::string function, derivative, second_derivative, cancelled;
  StudyNumber constant;  // kConstant: the value
  std::vector<Root> zeros;
  std::vector<Root> poles;  // multiplicity: the order
  std::vector<Point> holes;
  Asymptote asymptote = Asymptote::kNone;
  StudyNumber slope;      // kOblique
  StudyNumber intercept;  // kHorizontal: y = intercept; kOblique: y = slope·x + intercept
  Real slope_real = 0, intercept_real = 0;
  std::vector<SignInterval> signs;
  std::vector<Extremum> extrema;
  // Where F′ = 0 without changing sign (x³ at 0): no extremum, yet a
  // textbook's table of variations writes F′ = 0 and F's value there.
  std::vector<Point> stationary;
  std::vector<Point> inflections;
  StudyNumber low_end, high_end;  // [low_end, high_end] = [min(a, b), max(a, b)]
  Bound inf, sup;
  Parity parity = Parity::kNone;
  StudyNumber y_intercept;              // F(0); both texts empty when 0 is not in the domain
  StudyNumber limit_low, limit_high;    // at -∞ and +∞: a number, "-inf" or "+inf"
  std::vector<PoleLimits> pole_limits;  // one for each pole, ascending
  // The maximal open intervals of the domain where F is strictly increasing,
  // strictly decreasing, strictly convex, strictly concave; ascending.
  std::vector<Interval> increasing, decreasing, convex, concave;
  // Field by field, the numbers as Reals compare (every field also travels
  // in StudyBytes).
  friend bool operator==(const FunctionStudy&, const FunctionStudy&) = default;
};

// Studies F exactly, in this process (StudyApart runs it in a child of its
// own), over the whole real line and on [a, b] (or [b, a] when a > b), from
// the exact values of its coefficients a', b', c', d', a'', b'',
// c'', d'' (as the draw command leaves them in its record):
//  - Num and Den are divided by their greatest common divisor, giving the
//    reduced F = N/D; Den ≡ 0 is kUndefined; a constant N/D is kConstant.
//  - zeros: the real roots of N, with their multiplicity, that are in the
//    domain (a zero of N where Den vanishes is a hole of limit 0);
//    poles: the real roots of D with their order;
//    holes: the real roots of the divisor that are not poles, with the limit of F.
//  - the asymptote from the degrees of N and D: horizontal (y = 0 when
//    deg N < deg D), oblique (the quotient of N by D when deg N = deg D + 1),
//    else none.
//  - sign: the open intervals between consecutive real roots of N and D
//    and holes (none holds a point outside the domain), each with the sign
//    of F there.
//  - maxima and minima: where F′ = (N′D − ND′)/D² changes sign; inflections:
//    where F″ changes sign; neither at a pole or a hole.
//  - inf and sup over the points of [a, b] where Den ≠ 0: the value and
//    every x where it is reached, ascending (for a constant, one of them),
//    no x when it is only a limit at a hole, ±inf when F runs off to it at a pole in [a, b]. An
//    interval with no point of the domain (a = b at a root of Den) has inf +inf and sup -inf, as
//    the empty set has.
//  - parity: even when the real roots of Den are symmetric about 0 and
//    N(−x)/D(−x) = N(x)/D(x), odd when they are and N(−x)/D(−x) = −N(x)/D(x)
//    (F ≡ 0 is even); F(0) when Den(0) ≠ 0; the limits at ±∞ from the
//    degrees and leading coefficients of N and D, and at each pole from the
//    sign of F on either side of it.
// Real roots are isolated exactly by the project's own Descartes bisection
// on integer polynomials (study/root_isolation.h) and refined with Arb's
// certified balls; multiplicities come from FLINT's factorisation over the
// integers; values at irrational points are decided in their number field,
// so equal values are found equal. Never throws but
// std::bad_alloc.
// With StudyPositions::kWith, also the positions as Reals (what a drawing
// of the points needs); with StudyForms::kWith, also every number's exact
// form where it has a short one (study/radical_form.h), which costs time.
enum class StudyPositions { kWithout, kWith };
enum class StudyForms { kWithout, kWith };
FunctionStudy StudyInProcess(const std::array<Real, 8>& coefficients, Real a, Real b,
                             StudyPositions positions = StudyPositions::kWithout,
                             StudyForms forms = StudyForms::kWithout);

}  // namespace grafici
