// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "study/function_study.h"

namespace grafici {

// Where a value of F stands in its row, as a textbook places it: high at
// the top of an arrow going up to it or down from it, low at the foot of
// one, in the middle where F goes on growing or falling through it.
enum class Level { kHigh, kMiddle, kLow };

// Which way F goes on an interval: the arrow of the F row.
enum class Arrow { kNone, kUp, kDown, kFlat };

// A value of F written in the F row at a column.
struct TableValue {
  std::string text;
  Level level = Level::kMiddle;
  std::string latex;  // the same text in LaTeX, for math mode
  friend bool operator==(const TableValue&, const TableValue&) = default;
};

// The texts of the cells are UTF-8. "‖" (U+2016) is the double bar of a
// point outside the domain, "∪" / "∩" the shape of F after the sign of F″.
// Each number is also written in LaTeX (CellLatex), beside its text.

// A column of the x row: −∞, a point the table stops at, or +∞.
struct TableColumn {
  std::string x;
  std::string derivative;          // F′ there: "0", "‖" or empty
  std::vector<TableValue> values;  // F there: none, one, or at a pole its left and right limits
  std::string second_derivative;   // F″ there: "0", "‖" or empty
  bool pole = false;  // the double bar runs through the F row too, between the two limits
  std::string x_latex;
  friend bool operator==(const TableColumn&, const TableColumn&) = default;
};

// The interval between two columns.
struct TableInterval {
  std::string derivative;         // "+", "−", "0", or empty when the study did not say
  Arrow arrow = Arrow::kNone;     // from the sign of F′
  std::string second_derivative;  // "+ ∪", "− ∩", "0", or empty
  friend bool operator==(const TableInterval&, const TableInterval&) = default;
};

// The sign of F: its own columns (−∞, zeros, poles, holes, +∞) and the sign
// between them.
struct SignBlock {
  std::vector<std::string> x;
  std::vector<std::string> at;       // "0" at a zero, "‖" at a pole or a hole, empty at ±∞
  std::vector<std::string> between;  // "+", "−", "0" (F ≡ 0), or empty
  std::vector<std::string> x_latex;
  friend bool operator==(const SignBlock&, const SignBlock&) = default;
};

// The table of variations: the rows x, F′(x), F(x), F″(x), and apart the
// sign of F. Columns: −∞, then every extremum, stationary point, pole, hole
// and inflection ascending (one column for a point that is two of them, as
// x³'s 0), then +∞; intervals.size() is columns.size() − 1.
struct VariationTable {
  std::vector<TableColumn> columns;
  std::vector<TableInterval> intervals;
  SignBlock signs;
  friend bool operator==(const VariationTable&, const VariationTable&) = default;
};

// The header column's texts.
inline constexpr char kRowX[] = "x";
inline constexpr char kRowDerivative[] = "F\u2032(x)";
inline constexpr char kRowFunction[] = "F(x)";
inline constexpr char kRowSecondDerivative[] = "F\u2033(x)";
inline constexpr char kRowSign[] = "Segno di F";
inline constexpr char kDoubleBar[] = "\u2016";
// The signs of F′, F″ and F on an interval besides "+" and "0".
inline constexpr char kMinusSign[] = "\u2212";
inline constexpr char kConvexSign[] = "+ \u222A";
inline constexpr char kConcaveSign[] = "\u2212 \u2229";

// Why Den ≡ 0 has no table: the words of the study window's domain.
inline constexpr char kUndefinedMessage[] =
    "F non è definita in alcun punto: il denominatore è nullo.";

// The table of `study`, of kind kConstant or kVarying (kUndefined has none:
// an empty table). The signs of F′ and F″ on each interval are the study's
// increasing, decreasing, convex and concave intervals; F″ is 0 on the
// intervals of a linear F, F′ and F″ on those of a constant one. Numbers are
// CellNumber's texts; two points of equal decimals are one column.
VariationTable MakeVariationTable(const FunctionStudy& study);

}  // namespace grafici
