// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "core/colors.h"

namespace grafici {

// Colours of the desktop scheme. They carry a marker in the high byte so that
// they never clash with a plain colour (high byte 0); ResolveColor turns them into
// the application palette's colour of the moment.
inline constexpr Color kSystemColorFlag = 0xFF000000;
inline constexpr Color kButtonShadow = kSystemColorFlag | 0x10;
inline constexpr Color kHighlight = kSystemColorFlag | 0x0D;

// A plain colour as it stands; a system colour from the application palette
// (button shadow: QPalette::Dark, selection: QPalette::Highlight).
Color ResolveColor(Color color);

// A plain colour as it stands; a system colour as Qt's default palette has it
// (the Fusion style's, which the windows get on a desktop without a colour
// scheme): the same on every machine, for pictures made without a display.
Color DefaultPaletteColor(Color color);

QColor ToQColor(Color color);

}  // namespace grafici
