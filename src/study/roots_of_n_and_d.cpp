// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/roots_of_n_and_d.h"

#include <utility>

namespace grafici::study {

// A root is a pole when its factor's polynomial divides one of D's factors, as Divides reports;
// the factor being irreducible is what makes this test sufficient.
bool RootsOfNAndD::IsPole(const Root& r) const { return Divides(d_factors, r.factor->poly.get()); }

bool RootsOfNAndD::IsHole(const Root& r) const {
  // IsPole is tested first, so a divisor root that D also has counts as a pole, never as a hole.
  return !IsPole(r) && Divides(divisor_factors, r.factor->poly.get());
}

void FindRoots(RootsOfNAndD& out, const ReducedFunction& f) {
  // All three factor lists are stored in out before any roots are taken, because each Root points
  // into these vectors.
  out.n_factors = FactorsOf(f.n.get());
  out.d_factors = FactorsOf(f.d.get());
  out.divisor_factors = FactorsOf(f.divisor.get());
  out.n_roots = RootsOf(out.n_factors);
  out.d_roots = RootsOf(out.d_factors);
  for (Root& r : RootsOf(out.divisor_factors)) {
    // Divisor roots already among D's are skipped; the rest are moved out of the temporary list
    // and still point into out.divisor_factors.
    if (!Divides(out.d_factors, r.factor->poly.get())) out.holes.push_back(std::move(r));
  }
}

}  // namespace grafici::study
