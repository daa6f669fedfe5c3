// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <flint/fmpq.h>

#include "study/function_study.h"
#include "study/real_algebraic.h"

namespace grafici::study {

// The StudyNumber of an exact number: its decimal (RealAlgebraic::Format).
StudyNumber NumberOf(const RealAlgebraic& x);
StudyNumber NumberOf(const fmpq_t x);

// "+inf" when sign > 0, else "-inf".
StudyNumber Infinity(int sign);

}  // namespace grafici::study
