// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The study's fourth step: where F′ and F″ vanish, away from poles and holes.

#include <flint/fmpz_poly.h>

#include <vector>

#include "study/factors.h"
#include "study/roots_of_n_and_d.h"

namespace grafici::study {

// Roots point into the factors: not copied, not moved.
struct CriticalPoints {
  CriticalPoints() = default;
  CriticalPoints(const CriticalPoints&) = delete;
  CriticalPoints& operator=(const CriticalPoints&) = delete;

  std::vector<Factor> w_factors, v_factors;
  // Every real root of w and of v, ascending, and the sign of w or v just
  // right of each (the charts of F′'s and F″'s numerators).
  std::vector<Root> w_roots, v_roots;
  std::vector<int> w_after, v_after;
  // The real roots of w that are neither poles nor holes, ascending, and
  // F′'s sign just right of each.
  std::vector<Root> stationary;
  std::vector<int> sign_after;
  // The real roots of v of odd multiplicity that are neither poles nor
  // holes, ascending: where F″ changes sign.
  std::vector<Root> inflections;
};

// Sets out from w and v, the numerators of F′ and F″
// (NumeratorsOfDerivatives). Requires: out is as made; roots found for the
// same F.
void FindCriticalPoints(CriticalPoints& out, const fmpz_poly_t w, const fmpz_poly_t v,
                        const RootsOfNAndD& roots);

}  // namespace grafici::study
