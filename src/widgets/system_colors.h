// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>
#include <variant>

#include "core/colors.h"

namespace grafici {

// Colours of the desktop scheme, which a window follows as it changes.
enum class SystemColor : std::uint8_t {
  kButtonShadow,  // QPalette::Dark
  kHighlight,     // QPalette::Highlight, the selection's
};
inline constexpr SystemColor kButtonShadow = SystemColor::kButtonShadow;
inline constexpr SystemColor kHighlight = SystemColor::kHighlight;

// A colour of a window: plain, or one of the desktop scheme.
using WindowColor = std::variant<Color, SystemColor>;

// A plain colour as it stands; a system colour from the application palette
// of the moment.
Color ResolveColor(WindowColor color);

// A plain colour as it stands; a system colour as Qt's default palette has it
// (the Fusion style's, which the windows get on a desktop without a colour
// scheme): the same on every machine, for pictures made without a display.
Color DefaultPaletteColor(WindowColor color);

QColor ToQColor(WindowColor color);

}  // namespace grafici
