// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether F is even, odd or neither, decided on the integer polynomials.

#include "study/function_study.h"
#include "study/reduce.h"
#include "study/roots_of_n_and_d.h"

namespace grafici::study {

// Even when the domain is symmetric about 0 (the real roots of Den, poles
// and holes, are) and n(−x)·d(x) = n(x)·d(−x); odd when it is and
// n(−x)·d(x) = −n(x)·d(−x); F ≡ 0 is even. Requires: roots found for f.
FunctionStudy::Parity ParityOf(const ReducedFunction& f, const RootsOfNAndD& roots);

}  // namespace grafici::study
