// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The study's third step: the numerators of F′ and F″.

#include <flint/fmpz_poly.h>

#include "study/reduce.h"

namespace grafici::study {

// Sets w to N′D − ND′, the numerator of F′ = w/D², and v to W′D − 2WD′, the
// numerator of F″ = v/D³ (N, D: f.n, f.d). Requires: w and v distinct.
void NumeratorsOfDerivatives(fmpz_poly_t w, fmpz_poly_t v, const ReducedFunction& f);

}  // namespace grafici::study
