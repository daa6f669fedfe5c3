// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The study's second step: the real roots of the reduced N and D and of the
// divisor taken out of both, with their factors.

#include <vector>

#include "study/factors.h"
#include "study/reduce.h"

namespace grafici::study {

// Roots point into the factors: not copied, not moved.
struct RootsOfNAndD {
  RootsOfNAndD() = default;
  RootsOfNAndD(const RootsOfNAndD&) = delete;
  RootsOfNAndD& operator=(const RootsOfNAndD&) = delete;

  std::vector<Factor> n_factors, d_factors, divisor_factors;
  std::vector<Root> n_roots;  // zeros of F and holes of limit 0
  std::vector<Root> d_roots;  // poles
  std::vector<Root> holes;    // roots of the divisor that are not poles

  // Whether x is a pole; a hole. Requires: r.factor is irreducible (any
  // Root's is).
  bool IsPole(const Root& r) const;
  bool IsHole(const Root& r) const;
};

// Sets out to the factors and the ascending real roots of f.n, f.d and
// f.divisor, and the holes among the latter. Requires: out is as made.
void FindRoots(RootsOfNAndD& out, const ReducedFunction& f);

}  // namespace grafici::study
