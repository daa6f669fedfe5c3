// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_marks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/checked.h"
#include "core/errors.h"
#include "plot/dashed_path.h"

namespace grafici {
namespace {

using Symbol = std::array<std::string_view, 2 * kMarkRadius + 1>;

// clang-format off
constexpr Symbol kRing = {
  "...###...",
  ".##...##.",
  ".#.....#.",
  "#.......#",
  "#.......#",
  "#.......#",
  ".#.....#.",
  ".##...##.",
  "...###...",
};
constexpr Symbol kUp = {
  ".........",
  "....#....",
  "...###...",
  "...###...",
  "..#####..",
  "..#####..",
  ".#######.",
  ".#######.",
  ".........",
};
constexpr Symbol kDiamond = {
  ".........",
  "....#....",
  "...#.#...",
  "..#...#..",
  ".#.....#.",
  "..#...#..",
  "...#.#...",
  "....#....",
  ".........",
};
// clang-format on

// A point's pixels far beyond the area: past every row a run can reach
// inside it, and small enough that sums of a few stay in 64 bits.
constexpr std::int64_t kFarAway = std::int64_t{1} << 40;

// The point (x, y) where the map puts it, if that is inside the area.
std::optional<PointMark> Placed(MarkKind kind, Real x, Real y, Real low, Real high,
                                const PlotMap& map) {
  if (!IsFinite(x) || !IsFinite(y) || x < low || x > high) return std::nullopt;
  try {
    const PointMark mark{kind, x, y, map.Column(x), map.Row(y)};
    if (map.Area().Contains(mark.column, mark.row)) return mark;
  } catch (const Exception&) {
    // A value the map cannot take is not marked.
  }
  return std::nullopt;
}

// Draws the symbol of `kind` centred on (cx, cy), row by row, each row's
// runs of set pixels inside the area as one line.
void DrawSymbol(MarkKind kind, int cx, int cy, const PlotArea& area, Canvas& canvas, Color color) {
  canvas.SetPenColor(color);
  for (int dy = -kMarkRadius; dy <= kMarkRadius; ++dy) {
    const int y = cy + dy;
    if (y < area.top || y > area.bottom) continue;
    int dx = -kMarkRadius;
    while (dx <= kMarkRadius) {
      const int x = cx + dx;
      if (!MarkPixel(kind, dx, dy) || x < area.left || x > area.right) {
        ++dx;
        continue;
      }
      int end = dx;
      while (end + 1 <= kMarkRadius && MarkPixel(kind, end + 1, dy) && cx + end + 1 <= area.right) {
        ++end;
      }
      canvas.MoveTo(x, y);
      canvas.LineTo(cx + end + 1, y);
      dx = end + 1;
    }
  }
}

// The run of column i of a line through `rows`: from its own row halfway
// to each neighbour's (the rows between two columns split, the nearer
// half to each, the odd one to the left column), in the line's direction.
void DrawLineColumn(const std::vector<std::optional<std::int64_t>>& rows, std::size_t i, int x,
                    DashedPath& path) {
  const std::int64_t r = *rows[i];
  std::int64_t low = r, high = r;
  const auto reach = [&](std::size_t j, bool left_of_neighbour) {
    if (!rows[j]) return;
    const std::int64_t d = *rows[j] - r;
    const std::int64_t between = (d < 0 ? -d : d) - 1;
    if (between <= 0) return;
    const std::int64_t share = left_of_neighbour ? (between + 1) / 2 : between / 2;
    if (d > 0) high = std::max(high, r + share);
    if (d < 0) low = std::min(low, r - share);
  };
  bool down = true;
  if (i > 0) {
    reach(i - 1, false);
    if (rows[i - 1] && *rows[i - 1] != r) down = r > *rows[i - 1];
  }
  if (i + 1 < rows.size()) {
    reach(i + 1, true);
    if (rows[i + 1] && *rows[i + 1] != r) down = *rows[i + 1] > r;
  }
  path.Column(x, down ? low : high, high - low + 1, down);
}

}  // namespace

bool MarkPixel(MarkKind kind, int dx, int dy) {
  if (dx < -kMarkRadius || dx > kMarkRadius || dy < -kMarkRadius || dy > kMarkRadius) {
    return false;
  }
  const auto at = [dx](const Symbol& s, int row) {
    return s[static_cast<std::size_t>(row + kMarkRadius)]
            [static_cast<std::size_t>(dx + kMarkRadius)] == '#';
  };
  switch (kind) {
    case MarkKind::kZero:
      return at(kRing, dy);
    case MarkKind::kMaximum:
      return at(kUp, dy);
    case MarkKind::kMinimum:
      return at(kUp, -dy);
    case MarkKind::kInflection:
      return at(kDiamond, dy);
  }
  return false;
}

Color MarkColor(MarkKind kind) {
  switch (kind) {
    case MarkKind::kZero:
      return kBlue;
    case MarkKind::kMaximum:
    case MarkKind::kMinimum:
      return kMaroon;
    case MarkKind::kInflection:
      return kNavy;
  }
  return kBlack;
}

PlotMarks ChooseMarks(const FunctionStudy& study, const PlotMap& map) {
  PlotMarks marks;
  if (study.kind != FunctionStudy::Kind::kVarying) return marks;
  const PlotArea& area = map.Area();
  // The interval's ends as the map has them (A at left, B at right).
  Real a, b;
  try {
    a = map.XAtColumn(area.left);
    b = map.XAtColumn(area.right);
  } catch (const Exception&) {
    return marks;
  }
  const Real low = std::min(a, b), high = std::max(a, b);
  const auto add = [&](MarkKind kind, Real x, Real y) {
    if (const auto mark = Placed(kind, x, y, low, high, map)) marks.points.push_back(*mark);
  };
  for (const FunctionStudy::Root& zero : study.zeros) add(MarkKind::kZero, zero.x_real, 0);
  for (const FunctionStudy::Extremum& e : study.extrema) {
    add(e.maximum ? MarkKind::kMaximum : MarkKind::kMinimum, e.x_real, e.y_real);
  }
  for (const FunctionStudy::Point& p : study.inflections) {
    add(MarkKind::kInflection, p.x_real, p.y_real);
  }
  for (const FunctionStudy::Root& pole : study.poles) {
    if (!IsFinite(pole.x_real) || pole.x_real < low || pole.x_real > high) continue;
    try {
      const int column = map.Column(pole.x_real);
      if (column >= area.left && column <= area.right) marks.asymptote_columns.push_back(column);
    } catch (const Exception&) {
      // Not where the map can put it: not drawn.
    }
  }
  using enum FunctionStudy::Asymptote;
  if (study.asymptote != kNone) {
    const Real slope = study.asymptote == kOblique ? study.slope_real : Real(0);
    if (IsFinite(slope) && IsFinite(study.intercept_real)) {
      marks.asymptote = LineAsymptote{slope, study.intercept_real};
    }
  }
  return marks;
}

std::vector<std::optional<std::int64_t>> LineRows(const PlotMap& map, const LineAsymptote& line) {
  const PlotArea& area = map.Area();
  std::vector<std::optional<std::int64_t>> rows;
  if (area.right < area.left) return rows;
  rows.reserve(static_cast<std::size_t>(std::int64_t{area.right} - area.left + 1));
  const Real top_value = map.YAtRow(area.top);  // exactly the largest value shown
  for (int column = area.left; column <= area.right; ++column) {
    Real y;
    try {
      y = CheckedAdd(CheckedMul(line.slope, map.XAtColumn(column)), line.intercept);
    } catch (const Exception&) {
      rows.emplace_back();
      continue;
    }
    try {
      rows.emplace_back(map.Row(y));
    } catch (const Exception&) {
      rows.emplace_back(y > top_value ? std::int64_t{area.top} - kFarAway
                                      : std::int64_t{area.bottom} + kFarAway);
    }
  }
  return rows;
}

void DrawMarks(const PlotMarks& marks, const PlotMap& map, Canvas& canvas) {
  const PlotArea& area = map.Area();
  if (!marks.asymptote_columns.empty() || marks.asymptote) canvas.SetPenColor(kAsymptoteColor);
  for (const int column : marks.asymptote_columns) {
    DashedPath path(area, canvas);
    path.Column(column, area.top, std::int64_t{area.bottom} - area.top + 1, true);
  }
  if (marks.asymptote) {
    const auto rows = LineRows(map, *marks.asymptote);
    DashedPath path(area, canvas);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]) DrawLineColumn(rows, i, area.left + static_cast<int>(i), path);
    }
  }
  for (const PointMark& mark : marks.points) {
    DrawSymbol(mark.kind, mark.column, mark.row, area, canvas, MarkColor(mark.kind));
  }
}

void DrawHoleRings(const PlotDescription& plot, Canvas& canvas) {
  const PlotMap map = MapOf(plot);
  const PlotArea& area = map.Area();
  Real low, high;
  try {
    low = std::min(map.XAtColumn(area.left), map.XAtColumn(area.right));
    high = std::max(map.XAtColumn(area.left), map.XAtColumn(area.right));
  } catch (const Exception&) {
    return;
  }
  const ExactView& view = *plot.exact;
  for (std::size_t i = 0; i < view.hole_x.size() && i < view.hole_limit.size(); ++i) {
    const auto placed = Placed(MarkKind::kZero, view.hole_x[i], view.hole_limit[i], low, high, map);
    if (!placed) continue;
    DrawSymbol(MarkKind::kZero, placed->column, placed->row, area, canvas, kRed);
  }
}

void DrawStudyMarks(const PlotDescription& plot, const FunctionStudy& study, Canvas& canvas) {
  const PlotMap map = MapOf(plot);
  DrawMarks(ChooseMarks(study, map), map, canvas);
}

}  // namespace grafici
