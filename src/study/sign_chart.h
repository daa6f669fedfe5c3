// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// F's sign along the real line, between the roots of N and D.

#include <vector>

#include "study/factors.h"
#include "study/real_algebraic.h"
#include "study/reduce.h"
#include "study/roots_of_n_and_d.h"

namespace grafici::study {

struct SignChart {
  std::vector<Root> breaks;  // the roots of N (holes included) and of D, ascending
  std::vector<int> signs;    // signs[i]: F's sign just left of breaks[i]; the last, right of all

  // F's sign just left (side -1) or right (side 1) of x. Requires: x is one
  // of the breaks.
  int SignBeside(const RealAlgebraic& x, int side) const;
};

// Sets out to F's sign on the open intervals between consecutive roots of
// f.n and f.d: from the sign at +∞ inwards, flipped at each root of odd
// multiplicity. Requires: roots found for f (FindRoots).
void ChartSigns(SignChart& out, const ReducedFunction& f, const RootsOfNAndD& roots);

}  // namespace grafici::study
