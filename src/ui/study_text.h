// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "study/function_study.h"

namespace grafici {

// A number of the study as the windows write it: "−∞" and "+∞" as symbols,
// a minus sign for a negative decimal.
QString NumberText(const StudyNumber& number);

}  // namespace grafici
