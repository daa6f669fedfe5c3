// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace grafici {

namespace {

// Red goes in the low byte and blue in the third: #308cc6 packs to 0xC68C30.
TColor FromQColor(const QColor& c) {
  return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
         static_cast<TColor>(c.blue()) << 16;
}

}  // namespace

// The two system colours are read from the current application palette on every call; any other
// value keeps only its low 24 bits.
TColor ResolveColor(TColor color) {
  switch (color) {
    case clBtnShadow:
      return FromQColor(QApplication::palette().color(QPalette::Dark));
    case clHighlight:
      return FromQColor(QApplication::palette().color(QPalette::Highlight));
    default:
      return color & 0x00FFFFFF;
  }
}

// The same mapping as ResolveColor, with fixed colours in place of the palette's.
TColor DefaultPaletteColor(TColor color) {
  switch (color) {
    case clBtnShadow:
      return 0x9F9F9F;  // QPalette::Dark
    case clHighlight:
      return 0xC68C30;  // QPalette::Highlight: #308cc6
    default:
      return color & 0x00FFFFFF;
  }
}

// Resolved first, so that a system colour follows the palette.
QColor ToQColor(TColor color) {
  const TColor c = ResolveColor(color);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace grafici
