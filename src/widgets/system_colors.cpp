// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace grafici {

namespace {

Color FromQColor(const QColor& c) {
  // Red goes in the low byte, green above it and blue above that, so #308cc6 (red 0x30, green
  // 0x8c, blue 0xc6) becomes 0xC68C30.
  return static_cast<Color>(c.red()) | static_cast<Color>(c.green()) << 8 |
         static_cast<Color>(c.blue()) << 16;
}

QPalette::ColorRole RoleOf(SystemColor color) {
  // There are only two system colours, so every one other than the button shadow reads the
  // highlight role.
  return color == kButtonShadow ? QPalette::Dark : QPalette::Highlight;
}

}  // namespace

Color ResolveColor(WindowColor color) {
  if (const Color* plain = std::get_if<Color>(&color)) return *plain;
  // The palette is read again at each call, so a changed desktop scheme shows in the next result.
  return FromQColor(QApplication::palette().color(RoleOf(std::get<SystemColor>(color))));
}

Color DefaultPaletteColor(WindowColor color) {
  if (const Color* plain = std::get_if<Color>(&color)) return *plain;
  switch (std::get<SystemColor>(color)) {
    case kButtonShadow:
      return 0x9F9F9F;  // QPalette::Dark
    case kHighlight:
      return 0xC68C30;  // QPalette::Highlight: #308cc6
  }
  return 0;  // not reached: every system colour is above
}

QColor ToQColor(WindowColor color) {
  const Color c = ResolveColor(color);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace grafici
