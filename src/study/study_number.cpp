// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_number.h"

#include "study/decimal_ten.h"
#include "study/radical_form.h"

namespace grafici::study {
namespace {

// In the static TLS block, which glibc keeps a little room in for modules
// loaded later: the LeakSanitizer of GCC 12 faults when it scans the
// dynamic TLS of a module loaded with dlopen, as the study's is.
__attribute__((tls_model("initial-exec"))) thread_local bool forms_wanted = false;

std::string FormIfWanted(const RealAlgebraic& x) {
  return forms_wanted ? RadicalForm(x) : std::string();
}

}  // namespace

ExactForms::ExactForms() : before_(forms_wanted) { forms_wanted = true; }
ExactForms::~ExactForms() { forms_wanted = before_; }

StudyNumber NumberOf(const RealAlgebraic& x) {
  if (x.IsRational()) return NumberOf(x.Rational());
  return {x.Format(), FormIfWanted(x), true};
}

StudyNumber NumberOf(const fmpq_t x) {
  return {FormatTenDigits(x), FormIfWanted(RealAlgebraic(x)), !TenDigitsAreExact(x)};
}

StudyNumber Infinity(int sign) { return {sign > 0 ? "+inf" : "-inf", {}, false}; }

}  // namespace grafici::study
