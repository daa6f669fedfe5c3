// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_text.h"

namespace grafici {

QString NumberText(const StudyNumber& number) {
  if (number.decimal == "-inf") return QStringLiteral("−∞");
  if (number.decimal == "+inf") return QStringLiteral("+∞");
  QString text = QString::fromStdString(number.decimal);
  if (text.startsWith(QLatin1Char('-'))) text.replace(0, 1, QChar(0x2212));
  return text;
}

}  // namespace grafici
