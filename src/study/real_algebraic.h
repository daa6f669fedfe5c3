// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exact real algebraic numbers, as far as the study needs them: a rational,
// or one real root of an irreducible integer polynomial of degree two or
// more. Such a root is named by its polynomial (primitive, positive leading
// coefficient) and its rank among the polynomial's real roots, so two
// numbers are equal exactly when their names are; Arb's certified enclosures
// order unequal ones. A value num(x)/den(x) at such a root keeps that form, which is
// enough to enclose and print it, and finds its own name (the irreducible
// polynomial of the value, from a characteristic polynomial) only when a
// comparison cannot part it from another number by enclosures.

#include <arb.h>
#include <flint/fmpq.h>
#include <flint/fmpz_poly.h>

#include <memory>
#include <string>
#include <vector>

#include "core/real.h"
#include "study/flint_types.h"

namespace grafici::study {

class RootTable;

class RealAlgebraic {
 public:
  // The rational `value`.
  explicit RealAlgebraic(const fmpq_t value);

  // The real roots of `irreducible` in ascending order. Precondition: it is
  // irreducible over the integers, primitive, with a positive leading
  // coefficient (a factor from fmpz_poly_factor, made so), degree >= 1.
  static std::vector<RealAlgebraic> RealRootsOf(const fmpz_poly_t irreducible);

  bool IsRational() const { return table_ == nullptr; }
  // The value when IsRational().
  const fmpq* Rational() const { return rational_.get(); }

  // A ball that contains the number, with a relative accuracy of at least
  // `prec` bits (a rational's is rounded to `prec` bits).
  void Enclose(arb_t out, slong prec) const;

  // -1, 0 or 1 as a <, =, > b: exact.
  friend int Compare(const RealAlgebraic& a, const RealAlgebraic& b);
  int Sign() const;

  // The number as printf("%.10g") prints its exact value, correctly rounded
  // (FormatTenDigits). An irrational number is never a decimal tie, so its
  // enclosure is refined until both ends print alike, which always ends.
  std::string Format() const;

  // The Real nearest to the number (NearestReal): its enclosure is refined
  // until both ends round alike, which always ends (an irrational number is
  // never a tie; a rational one's ball is exact once fine enough).
  Real Nearest() const;

  // num(x) / den(x) at this x, exactly. Precondition: den(x) != 0.
  RealAlgebraic ValueOf(const fmpz_poly_t num, const fmpz_poly_t den) const;

  // Sets `out` to the number's irreducible polynomial (primitive, positive
  // leading coefficient; of degree 1 for a rational) when its degree is at
  // most `max_degree` and no coefficient, of it or of what it is found from,
  // has more than `max_bits` bits; else false, and nothing costly done
  // (exact forms are only sought for small polynomials).
  bool SmallPolynomial(fmpz_poly_t out, slong max_degree, slong max_bits) const;

  // Sets `out` to a rational strictly between a and b. Precondition: a < b.
  friend void RationalBetween(fmpq_t out, const RealAlgebraic& a, const RealAlgebraic& b);

 private:
  RealAlgebraic(std::shared_ptr<RootTable> table, slong index);
  // This number's own name, when it is still r(root).
  void Name() const;

  Fmpq rational_;
  // Null for a rational. Else the number is the index_-th real root of the
  // table's polynomial, or r_num_ / r_den_ at that root while has_r_.
  mutable std::shared_ptr<RootTable> table_;
  mutable slong index_ = 0;
  mutable bool has_r_ = false;
  mutable FmpqPoly r_num_, r_den_;
};

int Compare(const RealAlgebraic& a, const RealAlgebraic& b);
void RationalBetween(fmpq_t out, const RealAlgebraic& a, const RealAlgebraic& b);

}  // namespace grafici::study
