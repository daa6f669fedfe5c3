// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/font_substitutes.h"

#include <QStringList>

namespace grafici {

void SubstituteDesignFont() {
  QFont::insertSubstitutions(
      QString::fromLatin1(kDesignFontFamily),
      {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
       QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L")});
}

QFont MakeFont(const FontLayout& layout) {
  QFont font(QString::fromLatin1(kDesignFontFamily));
  // Layout heights are negative character heights, so a height of -11 asks for characters 11
  // pixels high.
  font.setPixelSize(-layout.height);
  font.setBold(layout.bold);
  font.setItalic(layout.italic);
  return font;
}

}  // namespace grafici
