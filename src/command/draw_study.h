// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "analysis/plot_state.h"
#include "core/real.h"
#include "study/function_study.h"

namespace grafici {

// What the exact study of a draw is made from: F's coefficients and the ends
// of [a, b] as the draw read them. Equal subjects have the same study.
struct StudySubject {
  std::array<Real, 8> coefficients{};
  Real a{}, b{};
  friend bool operator==(const StudySubject&, const StudySubject&) = default;
};

// The subject of the F that `state` sampled.
StudySubject SubjectOf(const PlotState& state);

// What makes a draw's study: StudyOnDemand in the program (the study's
// module); tests count its calls or hold them back.
using StudyMaker = std::function<FunctionStudy(const std::array<Real, 8>& coefficients, Real a,
                                               Real b, StudyPositions positions, StudyForms forms)>;

// The study of `subject` made by `study`; throws what `study` throws.
FunctionStudy Study(const StudySubject& subject, StudyPositions positions, StudyForms forms,
                    const StudyMaker& study);

// What a draw's study is asked for when the draw command makes it (the
// windows make theirs apart, on a thread of their own): its records
// (--studio), for every F sampled, constant or not, with `forms` its exact
// forms too (--forme-esatte); its marks (--punti), only for an F plotted,
// and with the points' positions.
struct StudyAsked {
  bool records = false;
  bool forms = false;
  bool marks = false;
};

}  // namespace grafici
