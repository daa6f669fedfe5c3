// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// The plot is a raster of whole pixels: at a device pixel ratio of 1.5 its
// 1-pixel lines would come out 1 or 2 device pixels wide. The program scales
// by whole numbers instead (1.5 becomes 2), whether the ratio comes from the
// desktop or from Qt's scale-factor variables. Call before the
// QGuiApplication exists.
void UseWholeDevicePixelRatios();

}  // namespace grafici
