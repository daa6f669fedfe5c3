// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace grafici {

namespace {

Color FromQColor(const QColor& c) {
  return static_cast<Color>(c.red()) | static_cast<Color>(c.green()) << 8 |
         static_cast<Color>(c.blue()) << 16;
}

}  // namespace

Color ResolveColor(Color color) {
  switch (color) {
    case kButtonShadow:
      return FromQColor(QApplication::palette().color(QPalette::Dark));
    case kHighlight:
      return FromQColor(QApplication::palette().color(QPalette::Highlight));
    default:
      return color & 0x00FFFFFF;
  }
}

Color DefaultPaletteColor(Color color) {
  switch (color) {
    case kButtonShadow:
      return 0x9F9F9F;  // QPalette::Dark
    case kHighlight:
      return 0xC68C30;  // QPalette::Highlight: #308cc6
    default:
      return color & 0x00FFFFFF;
  }
}

QColor ToQColor(Color color) {
  const Color c = ResolveColor(color);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace grafici
