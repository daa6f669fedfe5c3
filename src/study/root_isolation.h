// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real roots of a squarefree integer polynomial without rational roots
// (an irreducible one of degree two or more), isolated exactly by Descartes'
// rule of signs (the Vincent–Collins–Akritas bisection, in integers) and
// refined by interval Newton steps (Arb) or, where they do not help, by
// bisection with signs computed exactly in integers: every root is found,
// each in its own bracket, none invented. Roots far nearer one another than
// to the rest (a cluster, as extreme coefficients make) would cost a halving
// per bit of their distance: both steps split near the cluster's middle
// instead and gallop from there, which costs a step per doubling.

#include <arb.h>
#include <flint/fmpz_poly.h>

#include <vector>

#include "study/flint_types.h"

namespace grafici::study {

class RootIsolation {
 public:
  // Precondition: `poly` is squarefree, of degree >= 1, with no rational
  // root (so neither 0 nor any bracket end is a root).
  explicit RootIsolation(const fmpz_poly_t poly);

  // How many real roots; they are numbered in ascending order from 0.
  slong Count() const { return static_cast<slong>(brackets_.size()); }

  // A ball around root `index` with a relative width of at most 2^-prec.
  void Enclose(arb_t out, slong index, slong prec);

  // Whether root `index`'s bracket, as refined so far, meets `ball`: when
  // only one root's does, a number of the ball that is one of the roots is
  // that root, however near its neighbours lie.
  bool BracketMeets(slong index, const arb_t ball) const;

  // Sets low and high to the ends of root `index`'s bracket as refined so
  // far: the root is the only one between them, and neither is a root.
  void BracketEnds(slong index, arf_t low, arf_t high) const;

  // The sign of root `index` − `q`, exactly, from the bracket and the sign
  // of the polynomial at q: never 0, as no root is rational.
  int CompareWith(slong index, const fmpq_t q) const;

 private:
  // Exactly one root lies between low and high, which have the same sign;
  // the polynomial has the sign `sign_low` at low.
  struct Bracket {
    Arf low, high;
    int sign_low;
    slong gallop = 0;  // > 0: look for the root near the ends first
    slong stalls = 0;  // steps since Newton last halved the bracket
  };

  int SignAt(const arf_t x) const;
  int SignAt(const fmpq_t x) const;
  slong Centred(fmpz_poly_t out, arf_t middle, arf_t half, const Bracket& b) const;
  bool NewtonStep(Bracket& b, slong prec) const;
  bool ClusterPoint(arf_t out, const Bracket& b) const;
  void Gallop(Bracket& b, const arf_t width) const;
  void Split(Bracket& b, arf_t at) const;
  // Splits at ±2^((e_low + e_high) / 2) when it lies inside the bracket.
  bool SplitAtMiddleExponent(Bracket& b, slong e_low, slong e_high, bool negative,
                             arf_t middle) const;
  void Isolate(const fmpz_poly_t poly, bool negative, slong lower_exponent);

  FmpzPoly poly_;
  std::vector<Bracket> brackets_;
};

}  // namespace grafici::study
