// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace grafici {

// Where a window of outer rectangle `designed` opens inside `area`, along
// each axis on its own: where it fits, at its designed place if that lies
// inside, else moved just enough to lie inside; where it is larger than the
// area, at the area's start. The size never changes.
QRect FitIntoArea(const QRect& designed, const QRect& area);

// The area a window designed at `designed` may use: the available geometry
// (panels excluded, in device-independent pixels) of the screen holding its
// top-left corner, else of the primary screen. Empty without a screen.
QRect AvailableAreaFor(const QRect& designed);

}  // namespace grafici
