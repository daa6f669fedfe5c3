// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_latex.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

namespace grafici {
namespace {

// Sizes in centimetres, as tkz-tab reads them.
constexpr double kHeaderWidth = 2.5;   // the header column: room for "Segno di F"
constexpr double kRowHeight = 1;       // a row of x or of signs
constexpr double kValueRowHeight = 2;  // the F row: its values high and low, arrows between
constexpr double kGlyph = 0.22;        // a character of a number at 10 pt, with its spacing
constexpr double kNodeRoom = 0.2;      // tkz-tab's room around a value (inner and outer sep)
constexpr double kArrowRoom = 0.8;     // between two values, for the arrow that joins them
constexpr double kLeastSpacing = 2;    // between two columns
constexpr double kBlockGap = 0.8;      // between the table and the sign of F

// A length as tkz-tab reads it: a full stop and one decimal, whatever the
// locale; rounded up (never less room), a sum's last bit of error aside.
std::string Cm(double cm) {
  char text[32];
  const double tenths = std::ceil(cm * 10 - 1e-9);
  const auto end =
      std::to_chars(text, text + sizeof text, tenths / 10, std::chars_format::fixed, 1);
  return std::string(text, end.ptr);
}

// The width of a cell as the eye measures it, from the model's UTF-8 text:
// its characters (a fraction written on one line, wider than LaTeX sets it).
double Width(std::string_view text) {
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<double>(characters) * kGlyph;
}

std::string Math(const std::string& latex) { return latex.empty() ? "" : "$" + latex + "$"; }

// A mark of a row at a point: z, a zero with its dotted line; d, the double
// bar of a point outside the domain.
std::string MarkAt(const std::string& mark) {
  if (mark == "0") return "z";
  if (mark == kDoubleBar) return "d";
  return "";
}

// A sign of a row between two points (tkzTabLine sets it in math mode).
std::string SignBetween(const std::string& sign) {
  if (sign == "+" || sign == "0") return sign;
  if (sign == kMinusSign) return "-";
  if (sign == kConvexSign) return "+\\ \\cup";
  if (sign == kConcaveSign) return "-\\ \\cap";
  return "";
}

std::string Line(const std::vector<std::string>& at, const std::vector<std::string>& between) {
  std::string line = "\\tkzTabLine{";
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (i > 0) line += ", " + SignBetween(between[i - 1]) + ", ";
    line += MarkAt(at[i]);
  }
  return line + "}\n";
}

// The spacing of the columns: the widest pair of neighbours, each half as
// wide as its widest text (a pole as wide as a limit on each side of its
// bar), with room for an arrow, and each interval's sign.
double Spacing(const std::vector<double>& halves, const std::vector<std::string>& between) {
  double spacing = kLeastSpacing;
  for (std::size_t i = 0; i + 1 < halves.size(); ++i) {
    spacing = std::max(spacing, halves[i] + halves[i + 1] + kArrowRoom);
  }
  for (const std::string& sign : between) spacing = std::max(spacing, Width(sign) + kArrowRoom);
  return spacing;
}

std::string Init(const std::string& rows, const std::vector<std::string>& x, double spacing) {
  std::string init =
      "\\tkzTabInit[lgt=" + Cm(kHeaderWidth) + ", espcl=" + Cm(spacing) + "]{" + rows + "}{";
  for (std::size_t i = 0; i < x.size(); ++i) init += (i > 0 ? ", " : "") + Math(x[i]);
  return init + "}\n";
}

// tkz-tab's sign of a value: + high, − low.
std::string Place(Level level) { return level == Level::kLow ? "-" : "+"; }

// The F row: \tkzTabVar, then \tkzTabIma for each value skipped on its arrow.
std::string Variations(const VariationTable& table) {
  const std::size_t n = table.columns.size();
  std::vector<bool> skipped(n);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const TableColumn& c = table.columns[i];
    skipped[i] = !c.pole && (c.values.empty() || c.values[0].level == Level::kMiddle);
  }
  std::string var = "\\tkzTabVar{";
  std::string images;
  for (std::size_t i = 0; i < n; ++i) {
    const TableColumn& c = table.columns[i];
    if (i > 0) var += ", ";
    if (skipped[i]) {
      var += "R/";
      if (c.values.empty()) continue;
      std::size_t before = i, after = i;
      while (skipped[before]) --before;
      while (skipped[after]) ++after;
      images += "\\tkzTabIma{" + std::to_string(before + 1) + "}{" + std::to_string(after + 1) +
                "}{" + std::to_string(i + 1) + "}{" + Math(c.values[0].latex) + "}\n";
    } else if (c.pole && c.values.size() == 2) {
      var += Place(c.values[0].level) + "D" + Place(c.values[1].level) + "/ " +
             Math(c.values[0].latex) + " / " + Math(c.values[1].latex);
    } else if (!c.values.empty()) {
      var += Place(c.values[0].level) + "/ " + Math(c.values[0].latex);
    } else {
      var += "+/";
    }
  }
  return var + "}\n" + images;
}

double Half(const TableColumn& c) {
  double half = Width(c.x) / 2;
  if (c.pole && c.values.size() == 2) {
    half = std::max({half, Width(c.values[0].text), Width(c.values[1].text)});
  } else {
    for (const TableValue& v : c.values) half = std::max(half, Width(v.text) / 2);
  }
  return half + kNodeRoom;
}

std::string MainTable(const VariationTable& table, double& height) {
  std::vector<double> halves;
  std::vector<std::string> x, derivative, second, between, second_between;
  for (const TableColumn& c : table.columns) {
    halves.push_back(Half(c));
    x.push_back(c.x_latex);
    derivative.push_back(c.derivative);
    second.push_back(c.second_derivative);
  }
  bool rises_or_falls = false;
  for (const TableInterval& i : table.intervals) {
    between.push_back(i.derivative);
    second_between.push_back(i.second_derivative);
    rises_or_falls = rises_or_falls || i.arrow == Arrow::kUp || i.arrow == Arrow::kDown;
  }
  std::vector<std::string> all_between = between;
  all_between.insert(all_between.end(), second_between.begin(), second_between.end());
  // A constant's flat arrow needs no room above or below it.
  const double value_row = rises_or_falls ? kValueRowHeight : kRowHeight;
  height = 3 * kRowHeight + value_row;
  const std::string rows = "$x$/" + Cm(kRowHeight) + ", $F'(x)$/" + Cm(kRowHeight) + ", $F(x)$/" +
                           Cm(value_row) + ", $F''(x)$/" + Cm(kRowHeight);
  return Init(rows, x, Spacing(halves, all_between)) + Line(derivative, between) +
         Variations(table) + Line(second, second_between);
}

std::string SignTable(const SignBlock& signs) {
  std::vector<double> halves;
  for (const std::string& x : signs.x) halves.push_back(Width(x) / 2 + kNodeRoom);
  const std::string rows = "$x$/" + Cm(kRowHeight) + ", Segno di $F$/" + Cm(kRowHeight);
  return Init(rows, signs.x_latex, Spacing(halves, signs.between)) + Line(signs.at, signs.between);
}

}  // namespace

std::string TableLatex(const VariationTable& table) {
  if (table.columns.empty()) return "";
  double height = 0;
  std::string latex = "% Tabella di variazione di F: \\usepackage{tkz-tab}\n\\begin{tikzpicture}\n";
  latex += MainTable(table, height);
  latex += "\\begin{scope}[yshift=-" + Cm(height + kBlockGap) + "cm]\n";
  latex += SignTable(table.signs);
  latex += "\\end{scope}\n\\end{tikzpicture}\n";
  return latex;
}

}  // namespace grafici
