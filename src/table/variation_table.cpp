// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/variation_table.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "table/cell_number.h"

namespace grafici {
namespace {

using Kind = FunctionStudy::Kind;

// The two ends of the x row, written through CellNumber and CellLatex like the x of any stop.
const StudyNumber kMinusInfinity{"-inf", {}, false};
const StudyNumber kPlusInfinity{"+inf", {}, false};

// A point the table stops at, with every part it plays there.
struct Stop {
  StudyNumber x;
  std::optional<StudyNumber> value;  // F at an extremum, stationary point or inflection
  std::optional<StudyNumber> hole;   // the limit at a hole
  // Set at every pole; a pole the study gives no limits for has empty left and right limits, which
  // ColumnOf still writes as two values.
  std::optional<FunctionStudy::PoleLimits> pole;
  bool critical = false;  // F′ = 0
  bool inflection = false;
  // Only SignsOf sets this, on stops built from the zeros alone.
  bool zero = false;
};

// Puts `x` among `stops` in ascending order: the stop of that decimal, new
// or already there.
Stop& StopAt(std::vector<Stop>& stops, const StudyNumber& x) {
  // The first stop whose decimal is not below x; the stops stay ascending after each insertion.
  const auto at = std::lower_bound(stops.begin(), stops.end(), x, [](const Stop& s, const auto& v) {
    return DecimalLess(s.x.decimal, v.decimal);
  });
  // Neither decimal is below the other, so they are equal and the point's roles share one stop:
  // x³'s 0 is both stationary and an inflection. The returned reference lasts only until the next
  // insertion, so each caller finishes with it first.
  if (at != stops.end() && !DecimalLess(x.decimal, at->x.decimal)) return *at;
  Stop stop;
  stop.x = x;
  return *stops.insert(at, std::move(stop));
}

std::vector<Stop> StopsOf(const FunctionStudy& s) {
  std::vector<Stop> stops;
  for (const auto& e : s.extrema) {
    Stop& stop = StopAt(stops, e.x);
    stop.critical = true;
    stop.value = e.y;
  }
  for (const auto& p : s.stationary) {
    Stop& stop = StopAt(stops, p.x);
    stop.critical = true;
    stop.value = p.y;
  }
  for (const auto& p : s.pole_limits) StopAt(stops, p.x).pole = p;
  for (const auto& p : s.poles) {  // limits or not, a pole
    Stop& stop = StopAt(stops, p.x);
    if (!stop.pole) stop.pole = FunctionStudy::PoleLimits{.x = p.x, .left = {}, .right = {}};
  }
  for (const auto& h : s.holes) StopAt(stops, h.x).hole = h.y;
  for (const auto& p : s.inflections) {
    Stop& stop = StopAt(stops, p.x);
    stop.inflection = true;
    stop.value = p.y;
  }
  return stops;
}

// Whether the open interval (from, to) of the columns lies in `interval`.
bool Within(const std::string& from, const std::string& to,
            const FunctionStudy::Interval& interval) {
  // Holds when from ≥ interval.from and to ≤ interval.to: columns 1 and 3 lie within an interval
  // from 0 to 5.
  return !DecimalLess(from, interval.from.decimal) && !DecimalLess(interval.to.decimal, to);
}

bool AnyWithin(const std::string& from, const std::string& to,
               const std::vector<FunctionStudy::Interval>& intervals) {
  return std::any_of(intervals.begin(), intervals.end(),
                     [&](const auto& i) { return Within(from, to, i); });
}

// A linear F: no pole, and an oblique asymptote, which F itself is then.
bool Linear(const FunctionStudy& s) {
  return s.kind == Kind::kVarying && s.poles.empty() &&
         s.asymptote == FunctionStudy::Asymptote::kOblique;
}

// Neither increasing nor decreasing leaves the derivative empty and the arrow kNone. A linear F
// gets F″ = 0 before the convex and concave lists are consulted.
TableInterval IntervalOf(const FunctionStudy& s, const std::string& from, const std::string& to) {
  TableInterval interval;
  if (s.kind == Kind::kConstant) return {"0", Arrow::kFlat, "0"};
  if (AnyWithin(from, to, s.increasing)) {
    interval.derivative = "+";
    interval.arrow = Arrow::kUp;
  } else if (AnyWithin(from, to, s.decreasing)) {
    interval.derivative = kMinusSign;
    interval.arrow = Arrow::kDown;
  }
  if (Linear(s)) {
    interval.second_derivative = "0";
  } else if (AnyWithin(from, to, s.convex)) {
    interval.second_derivative = kConvexSign;
  } else if (AnyWithin(from, to, s.concave)) {
    interval.second_derivative = kConcaveSign;
  }
  return interval;
}

// The level of a value between the arrows on either side of it.
Level LevelBetween(Arrow left, Arrow right) {
  // Each side votes. Up then down, a maximum, gives kHigh and kHigh, so kHigh. Up then up gives
  // kHigh against kLow, so kMiddle. A side with kNone casts no vote, and two such sides give
  // kMiddle.
  std::optional<Level> from_left, from_right;
  if (left == Arrow::kUp) from_left = Level::kHigh;
  if (left == Arrow::kDown) from_left = Level::kLow;
  if (left == Arrow::kFlat) from_left = Level::kMiddle;
  if (right == Arrow::kUp) from_right = Level::kLow;
  if (right == Arrow::kDown) from_right = Level::kHigh;
  if (right == Arrow::kFlat) from_right = Level::kMiddle;
  if (from_left && from_right) return *from_left == *from_right ? *from_left : Level::kMiddle;
  return from_left.value_or(from_right.value_or(Level::kMiddle));
}

// A value of the F row; a hole's limit in parentheses.
TableValue ValueOf(const StudyNumber& y, Level level, bool hole = false) {
  if (hole) return {"(" + CellNumber(y) + ")", level, "(" + CellLatex(y) + ")"};
  return {CellNumber(y), level, CellLatex(y)};
}

// An infinite limit at a pole: +∞ high, −∞ low.
Level LevelOfLimit(const StudyNumber& limit) {
  // A limit whose sign is zero or below is placed low.
  return DecimalSign(limit.decimal) > 0 ? Level::kHigh : Level::kLow;
}

// A pole or hole puts double bars in the F′ and F″ rows even where the point is also critical or
// an inflection. The two limits of a pole take their levels from their own signs, not from the
// arrows.
TableColumn ColumnOf(const Stop& stop, Arrow left, Arrow right) {
  TableColumn column;
  column.x = CellNumber(stop.x);
  column.x_latex = CellLatex(stop.x);
  const Level level = LevelBetween(left, right);
  if (stop.pole || stop.hole) {
    column.derivative = column.second_derivative = kDoubleBar;
    column.pole = stop.pole.has_value();
  } else {
    if (stop.critical) column.derivative = "0";
    if (stop.inflection) column.second_derivative = "0";
  }
  if (stop.pole) {
    column.values = {ValueOf(stop.pole->left, LevelOfLimit(stop.pole->left)),
                     ValueOf(stop.pole->right, LevelOfLimit(stop.pole->right))};
  } else if (stop.hole) {
    column.values = {ValueOf(*stop.hole, level, true)};
  } else if (stop.value) {
    column.values = {ValueOf(*stop.value, level)};
  }
  return column;
}

// The sign row has its own stops, from zeros, poles and holes only. An empty PoleLimits just marks
// a pole, and a point that is also a zero shows "0".
SignBlock SignsOf(const FunctionStudy& s) {
  std::vector<Stop> stops;
  for (const auto& z : s.zeros) StopAt(stops, z.x).zero = true;
  for (const auto& p : s.poles) StopAt(stops, p.x).pole = FunctionStudy::PoleLimits{};
  for (const auto& h : s.holes) StopAt(stops, h.x).hole = h.y;
  SignBlock block;
  std::vector<std::string> ends{"-inf"};
  block.x.push_back(CellNumber(kMinusInfinity));
  block.x_latex.push_back(CellLatex(kMinusInfinity));
  block.at.emplace_back();
  for (const Stop& stop : stops) {
    ends.push_back(stop.x.decimal);
    block.x.push_back(CellNumber(stop.x));
    block.x_latex.push_back(CellLatex(stop.x));
    block.at.emplace_back(stop.zero ? "0" : kDoubleBar);
  }
  ends.emplace_back("+inf");
  block.x.push_back(CellNumber(kPlusInfinity));
  block.x_latex.push_back(CellLatex(kPlusInfinity));
  block.at.emplace_back();
  // ends holds the stops plus the two infinities, so between has one entry fewer than x.
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    int sign = 0;
    // A constant F takes the sign of its constant, so F ≡ 0 gives "0". Otherwise the last matching
    // interval of s.signs decides, and none leaves the cell empty.
    bool known = s.kind == Kind::kConstant;
    if (known) sign = DecimalSign(s.constant.decimal);
    for (const auto& interval : s.signs) {
      if (Within(ends[i], ends[i + 1], {interval.from, interval.to})) {
        known = true;
        sign = interval.positive ? 1 : -1;
      }
    }
    block.between.emplace_back(!known ? "" : sign > 0 ? "+" : sign < 0 ? kMinusSign : "0");
  }
  return block;
}

}  // namespace

VariationTable MakeVariationTable(const FunctionStudy& s) {
  VariationTable table;
  // An undefined F gives an empty table.
  if (s.kind == Kind::kUndefined) return table;
  const std::vector<Stop> stops = StopsOf(s);
  std::vector<std::string> ends{"-inf"};
  for (const Stop& stop : stops) ends.push_back(stop.x.decimal);
  ends.emplace_back("+inf");
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    table.intervals.push_back(IntervalOf(s, ends[i], ends[i + 1]));
  }
  const auto arrow = [&](std::size_t i) { return table.intervals[i].arrow; };
  // There is always at least one interval, so this never wraps.
  const std::size_t last = table.intervals.size() - 1;
  const auto end = [](const StudyNumber& x, const StudyNumber& limit, Level level) {
    TableColumn column;
    column.x = CellNumber(x);
    column.x_latex = CellLatex(x);
    column.values = {ValueOf(limit, level)};
    return column;
  };
  // Each end has only one neighbouring arrow: F rising from −∞ puts limit_low low.
  table.columns.push_back(end(kMinusInfinity, s.limit_low, LevelBetween(Arrow::kNone, arrow(0))));
  for (std::size_t i = 0; i < stops.size(); ++i) {
    table.columns.push_back(ColumnOf(stops[i], arrow(i), arrow(i + 1)));
  }
  table.columns.push_back(
      end(kPlusInfinity, s.limit_high, LevelBetween(arrow(last), Arrow::kNone)));
  table.signs = SignsOf(s);
  return table;
}

}  // namespace grafici
