// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/plot_state.h"
#include "canvas/canvas.h"
#include "core/colors.h"
#include "core/real.h"
#include "plot/plot_area.h"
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

// The two axes of a plot's map: x over the columns left … right, y over the
// rows bottom … top.
enum class ScaleAxis { kX, kY };

// The ticks along `axis` of `map`, at the multiples of a step of 1, 2 or
// 5 × 10^k: the smallest such step at which no two labels overlap, each
// taking `room(label)` pixels along the axis, centred on its tick. A label is
// the multiple's exact decimal with `separator` (FormatDecimal); the tick
// stands for the value it reads as, at the pixel the map gives that value
// (PlotMap::Column, PlotMap::Row). A value the map cannot take, or that lands
// beyond the area, has no tick; nor has a whole axis when no step fits.
std::vector<Tick> ChooseTicks(const PlotMap& map, ScaleAxis axis, char separator,
                              int (*room)(std::string_view label));

// The room a number takes along each axis: its width and a glyph's advance on
// either side along x; along y three glyph heights, so that a column of
// numbers reads as a column of lines, not a block of text.
int RoomAlongX(std::string_view label);
int RoomAlongY(std::string_view label);

// The title line above the frame: F with its coefficients and [a, b],
// numbers with `separator` ("; " between a and b when it is a comma).
std::string ScaleTitle(const PlotState& state, char separator);

// The top row of the title line, above the frame of `area`; it starts at
// the plot area's left column.
int ScaleTitleTop(const PlotArea& area);

// The rows at the top of the left margin that the plot window's "Ritorna"
// button covers: no number of the y axis goes above this row.
inline constexpr int kScaleNumbersTop = 50;

// Wipes to `background` the margins a scale of `plot` takes: left of the
// frame, the rows of the numbers below it and the title's line above it.
void ClearScale(const PlotDescription& plot, Paint background, Canvas& canvas);

// Draws the scale of `plot` around its plot area: tick marks on the frame's
// outer side at the pixels PlotMap gives, their numbers in the margins and
// the title line above the frame. The frame and the plot area's pixels are
// left alone; the margins are not wiped (ClearScale).
void DrawScale(const PlotDescription& plot, Canvas& canvas);

}  // namespace grafici
