// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QSize>
#include <functional>
#include <memory>

namespace grafici {

// The plot is a raster of whole pixels: at a device pixel ratio of 1.5 its
// 1-pixel lines would come out 1 or 2 device pixels wide. The program scales
// by whole numbers instead (1.5 becomes 2), whether the ratio comes from the
// desktop or from Qt's scale-factor variables. Call before the
// QGuiApplication exists.
void UseWholeDevicePixelRatios();

// A designed window larger than every screen is of no use: when the
// scale-factor variables make a window of `design` size (outer, in the
// layout's pixels) larger than the largest screen, they are bounded to the
// largest whole factor at which it fits, never below 1. Qt reads them when the
// application starts: `qt` is the application started with them, `open`
// starts one anew; returns the application to go on with (`qt` itself when
// the factors fit).
using OpenApplication = std::function<std::unique_ptr<QApplication>()>;
std::unique_ptr<QApplication> BoundScaleFactors(std::unique_ptr<QApplication> qt, QSize design,
                                                const OpenApplication& open);

}  // namespace grafici
