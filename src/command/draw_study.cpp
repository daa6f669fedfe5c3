// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command/draw_study.h"

namespace grafici {

StudySubject SubjectOf(const PlotState& state) {
  return {.coefficients = state.Coeffs, .a = state.A, .b = state.B};
}

FunctionStudy Study(const StudySubject& subject, StudyPositions positions, StudyForms forms,
                    const StudyMaker& study) {
  // The maker receives the subject's fields unchanged. SubjectOf copies only Coeffs, A and B, so
  // sampled values and result texts never reach a study.
  return study(subject.coefficients, subject.a, subject.b, positions, forms);
}

}  // namespace grafici
