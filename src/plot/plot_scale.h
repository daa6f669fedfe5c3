// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "core/colors.h"
#include "core/real.h"
#include "plot/plot_description.h"

namespace grafici {

// One tick of the scale: its label, the value the label reads as (the
// parser's value of the text), and the pixel the plot's map gives that
// value, where the tick is drawn.
struct Tick {
  int pixel = 0;
  Real value{};
  std::string label;
};

// The ticks along an axis that maps [w0, w1] onto the pixels [p0, p1]
// (MapToPixel(p0, p1, w0, w1, ·); either may run backwards), at the
// multiples of a step of 1, 2 or 5 × 10^k: the smallest such step at which
// no two labels overlap, each taking `room(label)` pixels along the axis,
// centred on its tick. A label is the multiple's exact decimal with
// `separator` (FormatDecimal); the tick's value is what it reads as. A value the map cannot take,
// or that lands beyond [p0, p1], has no tick; so may a whole axis, when no step fits.
std::vector<Tick> ChooseTicks(int p0, int p1, Real w0, Real w1, char separator,
                              int (*room)(std::string_view label));

// The title line above the frame: F with its coefficients and [a, b],
// numbers with `separator` ("; " between a and b when it is a comma).
std::string ScaleTitle(const PlotState& state, char separator);

// Wipes the margins a scale of `plot` takes to `background`: left of the
// frame, below it and the title's line above it, as far as the client size.
void ClearScale(const PlotDescription& plot, TColor background, Canvas& canvas);

// Draws the scale of `plot` around its plot area (PlotArea, PlotMap): tick
// marks on the frame's outer side at the pixels the map gives, their numbers
// in the margins and the title line above the frame; first the margins are
// wiped (ClearScale), so that an earlier scale does not show through. The
// frame and the plot area's pixels are left alone.
void DrawScale(const PlotDescription& plot, TColor background, Canvas& canvas);

}  // namespace grafici
