// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/real.h"
#include "draw/draw_window.h"

namespace grafici {

// Samples whose Sup − Inf spreads by less than this are reported as constant
// instead of drawn: the extended value nearest 0.001.
inline constexpr Real FlatTolerance = Real(1) / 1000;

// The "Disegna" action on the main window: reads a and b (Edit1, Edit2),
// writes "0" into empty coefficient fields Edit7…Edit13 and "1" into an empty
// Edit14, reads the eight coefficients, samples F, shows Inf, Sup and their
// abscissas in Edit3…Edit6 ("-Inf"/"+Inf" at the clip level), then either
// shows "Funzione costante" in Edit15 or draws the plot. Nothing here hides
// Edit15. Texts are read and written with `separator` as the decimal
// separator: the window passes the one in force (decimal_separator.h).
//
// A field that is not a number throws EConvertError; an arithmetic fault
// throws EOverflow / EZeroDivide / EInvalidOp. Either leaves the result
// fields, Edit15 and the plot as they were (a fault while drawing comes after
// the results and the frame); defaults already written stay, and the state
// may hold the new A and B.
void DrawCommand(DrawWindow& window, char separator);

}  // namespace grafici
