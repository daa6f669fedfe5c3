// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of variations of textbook functions, row by row as a student
// writes it.
#include "table/variation_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "support/complete_studies.h"

namespace grafici {
namespace {

// A row as text: the cells from −∞ to +∞ joined by " | ", an empty one "_".
// In the F row a value ends with its level, ^ high, ~ middle, v low; a
// pole's two limits are joined by "‖"; arrows are ↗ ↘ →.
struct Rows {
  std::string x, derivative, function, second, sign_x, sign;
};

// An empty cell shows as "_" so it stays visible in the row. For example, {"", "−"} becomes "_ |
// −".
std::string Cell(const std::string& text) { return text.empty() ? "_" : text; }

std::string Join(const std::vector<std::string>& cells) {
  std::string row;
  // The separator goes only between cells. The first cell is never empty after Cell, so a leading
  // "" still counts as the start.
  for (const std::string& cell : cells) row += (row.empty() ? "" : " | ") + Cell(cell);
  return row;
}

// A column usually has one value. A pole has two, joined by "‖". kHigh ends with ^, kLow with v,
// and any other level with ~. The reciprocal's pole reads "−∞v‖+∞^".
std::string Values(const TableColumn& c) {
  std::string text;
  for (const TableValue& v : c.values) {
    if (!text.empty()) text += "\u2016";
    text += v.text + (v.level == Level::kHigh ? "^" : v.level == Level::kLow ? "v" : "~");
  }
  return text;
}

// Columns and intervals interleave: column i, then interval i. The expected rows have one interval
// fewer than columns, so three columns give five cells ("_ | − | ‖ | − | _"). The x row holds
// columns only.
Rows RowsOf(const VariationTable& t) {
  std::vector<std::string> x, derivative, function, second;
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    const TableColumn& c = t.columns[i];
    x.push_back(c.x);
    derivative.push_back(c.derivative);
    function.push_back(Values(c));
    second.push_back(c.second_derivative);
    // This guard keeps the last column from reading past the intervals.
    if (i < t.intervals.size()) {
      const TableInterval& interval = t.intervals[i];
      derivative.push_back(interval.derivative);
      // Any arrow other than up, down or flat gives "", which Cell shows as "_".
      function.push_back(interval.arrow == Arrow::kUp     ? "\u2197"
                         : interval.arrow == Arrow::kDown ? "\u2198"
                         : interval.arrow == Arrow::kFlat ? "\u2192"
                                                          : "");
      second.push_back(interval.second_derivative);
    }
  }
  std::vector<std::string> sign;
  // The sign row interleaves signs.at with signs.between. For the parabola, four points and three
  // intervals give seven cells: "_ | + | 0 | − | 0 | + | _".
  for (std::size_t i = 0; i < t.signs.at.size(); ++i) {
    sign.push_back(t.signs.at[i]);
    if (i < t.signs.between.size()) sign.push_back(t.signs.between[i]);
  }
  return {Join(x), Join(derivative), Join(function), Join(second), Join(t.signs.x), Join(sign)};
}

struct TableCase {
  const char* name;
  friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
  Rows rows;
};

// Named as in CompleteStudyCases().
const TableCase kCases[] = {
    {"reciprocal",
     {"−∞ | 0 | +∞", "_ | − | ‖ | − | _", "0^ | ↘ | −∞v‖+∞^ | ↘ | 0v", "_ | − ∩ | ‖ | + ∪ | _",
      "−∞ | 0 | +∞", "_ | − | ‖ | + | _"}},
    {"parabola",
     {"−∞ | 0 | +∞", "_ | − | 0 | + | _", "+∞^ | ↘ | −1v | ↗ | +∞^", "_ | + ∪ | _ | + ∪ | _",
      "−∞ | −1 | 1 | +∞", "_ | + | 0 | − | 0 | + | _"}},
    {"odd_cubic_over_quadratic",
     {"−∞ | −3.259367329 | −2 | −0.6136160176 | 0 | 0.6136160176 | 2 | 3.259367329 | +∞",
      "_ | + | 0 | − | ‖ | − | 0 | + | _ | + | 0 | − | ‖ | − | 0 | + | _",
      "−∞v | ↗ | −4.735646989^ | ↘ | −∞v‖+∞^ | ↘ | −0.1055821942v | ↗ | 0~ | ↗ | "
      "0.1055821942^ | ↘ | −∞v‖+∞^ | ↘ | 4.735646989v | ↗ | +∞^",
      "_ | − ∩ | _ | − ∩ | ‖ | + ∪ | _ | + ∪ | 0 | − ∩ | _ | − ∩ | ‖ | + ∪ | _ | + ∪ | _",
      "−∞ | −2 | −1 | 0 | 1 | 2 | +∞", "_ | − | ‖ | + | 0 | − | 0 | + | 0 | − | ‖ | + | _"}},
    {"hole",
     {"−∞ | −1 | 1 | +∞", "_ | − | ‖ | − | ‖ | − | _", "0^ | ↘ | −∞v‖+∞^ | ↘ | (0.5)~ | ↘ | 0v",
      "_ | − ∩ | ‖ | + ∪ | ‖ | + ∪ | _", "−∞ | −1 | 1 | +∞", "_ | − | ‖ | + | ‖ | + | _"}},
    {"cube",
     {"−∞ | 0 | +∞", "_ | + | 0 | + | _", "−∞v | ↗ | 0~ | ↗ | +∞^", "_ | − ∩ | 0 | + ∪ | _",
      "−∞ | 0 | +∞", "_ | − | 0 | + | _"}},
    {"oblique",
     {"−∞ | −0.4142135624 | 1 | 2.414213562 | +∞", "_ | + | 0 | − | ‖ | − | 0 | + | _",
      "−∞v | ↗ | −0.8284271247^ | ↘ | −∞v‖+∞^ | ↘ | 4.828427125v | ↗ | +∞^",
      "_ | − ∩ | _ | − ∩ | ‖ | + ∪ | _ | + ∪ | _", "−∞ | 1 | +∞", "_ | − | ‖ | + | _"}},
};

class VariationTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(VariationTableTest, HasTheTextbooksRows) {
  const auto& studies = testing::CompleteStudyCases();
  const auto found = std::find_if(studies.begin(), studies.end(), [](const auto& c) {
    return std::string_view(c.name) == GetParam().name;
  });
  // A name missing from CompleteStudyCases() stops the test here rather than dereferencing the end
  // iterator.
  ASSERT_NE(found, studies.end());
  const FunctionStudy study = testing::CompleteStudy(*found);
  const Rows rows = RowsOf(MakeVariationTable(study));
  const Rows& expected = GetParam().rows;
  // Rows are compared one by one, so a failure names the row that differs.
  EXPECT_EQ(rows.x, expected.x);
  EXPECT_EQ(rows.derivative, expected.derivative);
  EXPECT_EQ(rows.function, expected.function);
  EXPECT_EQ(rows.second, expected.second);
  EXPECT_EQ(rows.sign_x, expected.sign_x);
  EXPECT_EQ(rows.sign, expected.sign);
}

INSTANTIATE_TEST_SUITE_P(Textbook, VariationTableTest, ::testing::ValuesIn(kCases),
                         testing::CaseName());

// The ends of intervals, as their decimals.
std::vector<std::pair<std::string, std::string>> Ends(
    const std::vector<FunctionStudy::Interval>& intervals) {
  std::vector<std::pair<std::string, std::string>> ends;
  // Only the decimals are kept, so exact forms neither help nor hinder the comparison.
  for (const auto& i : intervals) ends.emplace_back(i.from.decimal, i.to.decimal);
  return ends;
}

// The study finds the intervals worked out by hand.
TEST(CompleteStudies, AgreeWithTheIntervalsWorkedOutByHand) {
  for (const testing::CompleteStudyCase& c : testing::CompleteStudyCases()) {
    SCOPED_TRACE(c.name);
    const FunctionStudy s = testing::CompleteStudy(c);
    // Each study is checked against the intervals stored with its case: increasing, decreasing,
    // convex and concave, in the order found.
    EXPECT_EQ(Ends(s.increasing), Ends(c.increasing));
    EXPECT_EQ(Ends(s.decreasing), Ends(c.decreasing));
    EXPECT_EQ(Ends(s.convex), Ends(c.convex));
    EXPECT_EQ(Ends(s.concave), Ends(c.concave));
  }
}

// A constant: one interval, F′ and F″ zero on it, F flat.
TEST(VariationTable, OfAConstantIsOneInterval) {
  // A hand-built constant study: F′ and F″ are "0" on the one interval, F has the middle level "~"
  // at both ends, and −3 < 0 gives the sign "−".
  FunctionStudy s;
  s.kind = FunctionStudy::Kind::kConstant;
  s.constant = s.limit_low = s.limit_high = {"-3", {}, false};
  const Rows rows = RowsOf(MakeVariationTable(s));
  EXPECT_EQ(rows.x, "−∞ | +∞");
  EXPECT_EQ(rows.derivative, "_ | 0 | _");
  EXPECT_EQ(rows.function, "−3~ | → | −3~");
  EXPECT_EQ(rows.second, "_ | 0 | _");
  EXPECT_EQ(rows.sign, "_ | − | _");
}

// A linear F: F″ is 0 everywhere, and no concavity interval says so.
TEST(VariationTable, OfALinearFunctionHasASecondDerivativeOfZero) {
  // No convex or concave interval is set, and the table still writes "0" in F″'s row. There is one
  // zero at 0, so the sign row has three cells plus the ends.
  FunctionStudy s;
  s.kind = FunctionStudy::Kind::kVarying;
  s.asymptote = FunctionStudy::Asymptote::kOblique;
  s.zeros = {{{"0", {}, false}, 1, 0}};
  s.signs = {{false, {"-inf", {}, false}, {"0", {}, false}},
             {true, {"0", {}, false}, {"+inf", {}, false}}};
  s.limit_low = {"-inf", {}, false};
  s.limit_high = {"+inf", {}, false};
  s.increasing = {{{"-inf", {}, false}, {"+inf", {}, false}}};
  const Rows rows = RowsOf(MakeVariationTable(s));
  EXPECT_EQ(rows.function, "−∞v | ↗ | +∞^");
  EXPECT_EQ(rows.second, "_ | 0 | _");
  EXPECT_EQ(rows.sign, "_ | − | 0 | + | _");
}

TEST(VariationTable, OfAnUndefinedFunctionIsEmpty) {
  // A default study gives a VariationTable equal to a default one, with no columns, intervals or
  // signs.
  EXPECT_EQ(MakeVariationTable(FunctionStudy{}), VariationTable{});
}

}  // namespace
}  // namespace grafici
