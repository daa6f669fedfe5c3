// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "canvas/canvas.h"
#include "core/colors.h"
#include "core/real.h"
#include "plot/plot_area.h"
#include "plot/plot_description.h"
#include "study/function_study.h"

namespace grafici {

// The points of the study marked on the curve, each with its symbol and
// colour, 9 × 9 pixels at most, centred on the point's pixel:
//  - a zero: a blue ring;
//  - a maximum: a maroon triangle pointing up; a minimum: pointing down;
//  - an inflection: a navy diamond.
// Drawn in that order, so an inflection on a zero shows both.
enum class MarkKind { kZero, kMaximum, kMinimum, kInflection };

// The asymptotes are black dashed lines (kDashOn, kDashOff).
inline constexpr Color kAsymptoteColor = kBlack;

struct PointMark {
  MarkKind kind;
  Real x, y;        // the study's exact values rounded to the nearest Real
  int column, row;  // where PlotMap puts them
};

// y = slope·x + intercept (slope 0: a horizontal asymptote).
struct LineAsymptote {
  Real slope, intercept;
};

// What the marks of a plot show. Points only when x lies in [a, b] (or
// [b, a]) and the map puts them inside the plot area: a point above or
// below the rows the plot shows (beyond the clip level) is left out, as is
// one the map cannot take. Vertical asymptotes at the poles in [a, b],
// by column.
struct PlotMarks {
  std::vector<PointMark> points;
  std::vector<int> asymptote_columns;
  std::optional<LineAsymptote> asymptote;
};

PlotMarks ChooseMarks(const FunctionStudy& study, const PlotMap& map);

// The symbol of `kind`: whether the pixel at (dx, dy) from its centre is
// set, and its colour.
bool MarkPixel(MarkKind kind, int dx, int dy);
Color MarkColor(MarkKind kind);
inline constexpr int kMarkRadius = 4;  // a symbol spans −4 … 4 both ways

// The row a line's value takes at every column of the area, left to right,
// as the map gives it (Row of slope · XAtColumn + intercept); a value the
// map cannot take is far above or below the area, by its side; none when
// the value itself overflows.
std::vector<std::optional<std::int64_t>> LineRows(const PlotMap& map, const LineAsymptote& line);

// Draws `marks` inside the area of `map`, clipped to it: the asymptotes
// first, dashed, then the points' symbols. A line's column holds the rows
// from its own row halfway to each neighbour's.
void DrawMarks(const PlotMarks& marks, const PlotMap& map, Canvas& canvas);

// Draws the marks of `study`, the exact study of the F of `plot` made with
// the points' positions (StudyPositions::kWith), at the plot's size.
void DrawStudyMarks(const PlotDescription& plot, const FunctionStudy& study, Canvas& canvas);

// Draws a ring of the zero's size in the curve's colour at each hole of the
// exact view `plot.exact`, at its limit, that the plot's map puts inside the area.
void DrawHoleRings(const PlotDescription& plot, Canvas& canvas);

}  // namespace grafici
