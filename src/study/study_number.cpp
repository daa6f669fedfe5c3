// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_number.h"

#include "study/decimal_ten.h"

namespace grafici::study {

StudyNumber NumberOf(const RealAlgebraic& x) {
  if (x.IsRational()) return NumberOf(x.Rational());
  return {x.Format(), {}, true};
}

StudyNumber NumberOf(const fmpq_t x) { return {FormatTenDigits(x), {}, !TenDigitsAreExact(x)}; }

StudyNumber Infinity(int sign) { return {sign > 0 ? "+inf" : "-inf", {}, false}; }

}  // namespace grafici::study
