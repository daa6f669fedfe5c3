// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <flint/fmpq.h>

#include "study/function_study.h"
#include "study/real_algebraic.h"

namespace grafici::study {

// The StudyNumber of an exact number: its decimal (RealAlgebraic::Format)
// and, while an ExactForms lives in this thread, its exact form
// (RadicalForm).
StudyNumber NumberOf(const RealAlgebraic& x);
StudyNumber NumberOf(const fmpq_t x);

// While one lives, NumberOf in its thread also finds exact forms: the
// study makes one when asked for them, so that the numbers of each of its
// steps get their forms without every step taking one more argument.
class ExactForms {
 public:
  ExactForms();
  ~ExactForms();
  ExactForms(const ExactForms&) = delete;
  ExactForms& operator=(const ExactForms&) = delete;

 private:
  bool before_;
};

// "+inf" when sign > 0, else "-inf".
StudyNumber Infinity(int sign);

}  // namespace grafici::study
