// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string_view>

#include "plot/pixel_font.h"

namespace grafici {
namespace {

constexpr int kTextHeight = kGlyphHeight * kTableScale;
constexpr int kCell = kGlyphAdvance * kTableScale;  // the room of one glyph
constexpr int kMargin = 8;                          // white around the tables
constexpr int kPadX = 10, kPadY = 8;                // inside a cell, around its text
constexpr int kRowHeight = kTextHeight + 2 * kPadY;
constexpr int kValueGap = 12;  // between the levels of the F row
constexpr int kValueRowHeight = 3 * kTextHeight + 2 * kValueGap + 2 * kPadY;
constexpr int kBarHalf = 2;    // a double bar's lines at the centre ± this
constexpr int kBarMargin = 6;  // between a double bar and a limit beside it
constexpr int kArrowGap = 6;   // between an arrow and the values it joins
constexpr int kArrowHead = 9;
constexpr int kLeastInterval = 48;  // room for an arrow
constexpr int kBlockGap = 24;       // between two tables

int Width(std::string_view text) { return ScaledTextWidth(text, kTableScale); }

// A row of signs and marks: at each point "0", "‖" or nothing; between two
// points a text.
struct MarkRow {
  std::string header;
  std::vector<std::string> at, between;
};

// The F row.
struct ValueRow {
  std::vector<std::vector<TableValue>> at;
  std::vector<bool> pole;
  std::vector<Arrow> between;
};

// A table of rows over the same points: x, the marks above, the values,
// the marks below.
struct Block {
  std::vector<std::string> x;
  std::vector<MarkRow> above;
  std::optional<ValueRow> values;
  std::vector<MarkRow> below;

  std::vector<std::string> Headers() const {
    std::vector<std::string> headers{kRowX};
    for (const MarkRow& row : above) headers.push_back(row.header);
    if (values) headers.emplace_back(kRowFunction);
    for (const MarkRow& row : below) headers.push_back(row.header);
    return headers;
  }
};

Block MainBlock(const VariationTable& table) {
  Block block;
  MarkRow first{.header = kRowDerivative, .at = {}, .between = {}};
  MarkRow second{.header = kRowSecondDerivative, .at = {}, .between = {}};
  ValueRow values;
  for (const TableColumn& c : table.columns) {
    block.x.push_back(c.x);
    first.at.push_back(c.derivative);
    second.at.push_back(c.second_derivative);
    values.at.push_back(c.values);
    values.pole.push_back(c.pole);
  }
  for (const TableInterval& i : table.intervals) {
    first.between.push_back(i.derivative);
    second.between.push_back(i.second_derivative);
    values.between.push_back(i.arrow);
  }
  block.above.push_back(std::move(first));
  block.values = std::move(values);
  block.below.push_back(std::move(second));
  return block;
}

Block SignBlockOf(const SignBlock& signs) {
  return {.x = signs.x,
          .above = {{.header = kRowSign, .at = signs.at, .between = signs.between}},
          .values = std::nullopt,
          .below = {}};
}

// The widths of the point columns and of the intervals between them.
struct Widths {
  int header = 0;
  std::vector<int> point, interval;

  int Of(std::size_t first, std::size_t last) const {
    int width = header;
    for (std::size_t i = first; i <= last; ++i) width += point[i];
    for (std::size_t i = first; i < last; ++i) width += interval[i];
    return width;
  }
};

int PoleHalf(const std::vector<TableValue>& values) {
  return std::max(Width(values[0].text) + kBarHalf + kBarMargin,
                  Width(values[1].text) + kBarHalf + 1 + kBarMargin);
}

Widths WidthsOf(const Block& block) {
  Widths widths;
  for (const std::string& header : block.Headers()) {
    widths.header = std::max(widths.header, Width(header) + 2 * kPadX);
  }
  const auto mark_rows = [&](auto&& each) {
    for (const MarkRow& row : block.above) each(row);
    for (const MarkRow& row : block.below) each(row);
  };
  for (std::size_t i = 0; i < block.x.size(); ++i) {
    int width = Width(block.x[i]);
    mark_rows([&](const MarkRow& row) { width = std::max(width, Width(row.at[i])); });
    if (block.values) {
      const auto& values = block.values->at[i];
      if (block.values->pole[i] && values.size() == 2) {
        width = std::max(width, 2 * PoleHalf(values));
      } else {
        for (const TableValue& v : values) width = std::max(width, Width(v.text));
      }
    }
    widths.point.push_back(width + 2 * kPadX);
  }
  for (std::size_t i = 0; i + 1 < block.x.size(); ++i) {
    int width = kLeastInterval;
    mark_rows([&](const MarkRow& row) { width = std::max(width, Width(row.between[i])); });
    widths.interval.push_back(width + 2 * kPadX);
  }
  return widths;
}

// The ranges of point columns that each fit `page_width` (the first and
// last point of each), the next starting at the point the one before ends
// at; a part of one interval even when that is wider.
std::vector<std::array<std::size_t, 2>> Parts(const Widths& widths, int page_width) {
  std::vector<std::array<std::size_t, 2>> parts;
  const std::size_t points = widths.point.size();
  for (std::size_t first = 0; first + 1 < points;) {
    std::size_t last = first + 1;
    while (last + 1 < points && widths.Of(first, last + 1) <= page_width) ++last;
    parts.push_back({first, last});
    first = last;
  }
  return parts;
}

// Lines as drawn with a 2 × 2 pixel pen: each four times, a pixel apart.
void ThickPolyline(std::vector<TableLine>& out, const std::vector<std::array<int, 2>>& points) {
  for (const auto& [dx, dy] : {std::array{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      out.push_back(
          {points[i][0] + dx, points[i][1] + dy, points[i + 1][0] + dx, points[i + 1][1] + dy});
    }
  }
}

// ∪ (or ∩ when `cap`) in the glyph cell at (x, y), as wide as a glyph.
void Cup(std::vector<TableLine>& out, int x, int y, bool cap) {
  const int w = kGlyphWidth * kTableScale - 2, top = 2, bottom = kTextHeight - 3;
  std::vector<std::array<int, 2>> points{{0, top},        {0, bottom - 3}, {2, bottom},
                                         {w - 2, bottom}, {w, bottom - 3}, {w, top}};
  for (auto& [px, py] : points) {
    px += x;
    py = y + (cap ? kTextHeight - 2 - py : py);
  }
  ThickPolyline(out, points);
}

// An arrow from (x1, y1) to (x2, y2), its head at the end.
void ArrowLines(std::vector<TableLine>& out, int x1, int y1, int x2, int y2) {
  ThickPolyline(out, {{x1, y1}, {x2, y2}});
  const double angle = std::atan2(y2 - y1, x2 - x1);
  for (const double side : {0.5, -0.5}) {
    const double back = angle + std::numbers::pi - side;
    const int hx = x2 + static_cast<int>(std::lround(kArrowHead * std::cos(back)));
    const int hy = y2 + static_cast<int>(std::lround(kArrowHead * std::sin(back)));
    ThickPolyline(out, {{x2, y2}, {hx, hy}});
  }
}

class PartLayout {
 public:
  PartLayout(TableLayout& out, const Block& block, const Widths& widths, std::size_t first,
             std::size_t last, int top, int first_row)
      : out_(out), block_(block), first_(first), last_(last), top_(top), first_row_(first_row) {
    int x = kMargin + widths.header;
    spans_.push_back({0, kMargin, widths.header});
    for (std::size_t i = first; i <= last; ++i) {
      centre_.push_back(x + widths.point[i] / 2);
      spans_.push_back({static_cast<int>(1 + 2 * i), x, widths.point[i]});
      x += widths.point[i];
      if (i < last) {
        middle_.push_back(x + widths.interval[i] / 2);
        spans_.push_back({static_cast<int>(2 + 2 * i), x, widths.interval[i]});
        x += widths.interval[i];
      }
    }
    left_ = kMargin;
    header_ = kMargin + widths.header;
    right_ = x;
  }

  // Lays the rows out; returns the bottom.
  int Rows() {
    int y = top_;
    std::vector<int> separators{y};
    const auto next = [&](int height) {
      y += height;
      separators.push_back(y);
    };
    Header(block_.Headers()[0], y, kRowHeight);
    for (std::size_t i = first_; i <= last_; ++i) Centred(block_.x[i], Column(i), y + kPadY);
    next(kRowHeight);
    std::size_t header = 1;
    for (const MarkRow& row : block_.above) {
      Header(block_.Headers()[header++], y, kRowHeight);
      Marks(row, y);
      next(kRowHeight);
    }
    if (block_.values) {
      Header(block_.Headers()[header++], y, kValueRowHeight);
      Values(*block_.values, y);
      next(kValueRowHeight);
    }
    for (const MarkRow& row : block_.below) {
      Header(block_.Headers()[header++], y, kRowHeight);
      Marks(row, y);
      next(kRowHeight);
    }
    for (const int s : separators) {
      out_.lines.push_back({left_, s == y ? s - 1 : s, right_, s == y ? s - 1 : s});
    }
    for (const int x : {left_, header_, right_ - 1}) out_.lines.push_back({x, top_, x, y});
    for (std::size_t r = 0; r + 1 < separators.size(); ++r) {
      for (const Span& span : spans_) {
        out_.cells.push_back({first_row_ + static_cast<int>(r), span.column, span.x, separators[r],
                              span.width, separators[r + 1] - separators[r]});
      }
    }
    out_.width = std::max(out_.width, right_ + kMargin);
    return y;
  }

 private:
  int Column(std::size_t i) const { return centre_[i - first_]; }
  int Middle(std::size_t i) const { return middle_[i - first_]; }
  bool End(std::size_t i) const { return i == 0 || i + 1 == block_.x.size(); }

  void Text(std::string text, int x, int y) {
    if (text.empty()) return;
    out_.texts.push_back({x, y, Width(text), kTextHeight, std::move(text)});
  }
  void Centred(const std::string& text, int centre, int y) {
    Text(text, centre - Width(text) / 2, y);
  }
  void Header(const std::string& text, int y, int height) {
    Text(text, left_ + kPadX, y + (height - kTextHeight) / 2);
  }
  void Vertical(int x, int y1, int y2) { out_.lines.push_back({x, y1, x, y2}); }
  void DoubleBar(int centre, int y, int height) {
    Vertical(centre - kBarHalf, y, y + height);
    Vertical(centre + kBarHalf, y, y + height);
  }

  void Marks(const MarkRow& row, int y) {
    for (std::size_t i = first_; i <= last_; ++i) {
      const std::string& mark = row.at[i];
      const int x = Column(i);
      if (mark == kDoubleBar) {
        DoubleBar(x, y, kRowHeight);
      } else if (!mark.empty()) {  // a line through the row, broken for the mark
        Centred(mark, x, y + kPadY);
        Vertical(x, y, y + kPadY - 2);
        Vertical(x, y + kPadY + kTextHeight + 2, y + kRowHeight);
      } else if (!End(i)) {
        Vertical(x, y, y + kRowHeight);
      }
    }
    for (std::size_t i = first_; i < last_; ++i) {
      std::string text = row.between[i];
      bool cup = false, cap = false;
      for (const auto& [shape, is_cup] : {std::pair{"\u222A", true}, {"\u2229", false}}) {
        if (text.ends_with(shape)) (is_cup ? cup : cap) = true;
      }
      Centred(text, Middle(i), y + kPadY);
      if (cup || cap) {
        const TableText& drawn = out_.texts.back();
        Cup(out_.lines, drawn.x + drawn.width + 1 - kCell + 1, drawn.y, cap);
      }
    }
  }

  int LevelY(Level level, int y) const {
    switch (level) {
      case Level::kHigh:
        return y + kPadY;
      case Level::kMiddle:
        return y + (kValueRowHeight - kTextHeight) / 2;
      case Level::kLow:
        break;
    }
    return y + kValueRowHeight - kPadY - kTextHeight;
  }

  void Values(const ValueRow& row, int y) {
    // The boxes of the values of each column, for the arrows' ends.
    std::vector<std::vector<TableText>> boxes;
    for (std::size_t i = first_; i <= last_; ++i) {
      const std::size_t before = out_.texts.size();
      const int x = Column(i);
      const auto& values = row.at[i];
      if (row.pole[i] && values.size() == 2) {
        DoubleBar(x, y, kValueRowHeight);
        const std::string& left = values[0].text;
        Text(left, x - kBarHalf - kBarMargin - Width(left), LevelY(values[0].level, y));
        Text(values[1].text, x + kBarHalf + 1 + kBarMargin, LevelY(values[1].level, y));
      } else {
        for (const TableValue& v : values) Centred(v.text, x, LevelY(v.level, y));
      }
      boxes.emplace_back(out_.texts.begin() + static_cast<std::ptrdiff_t>(before),
                         out_.texts.end());
    }
    for (std::size_t i = first_; i < last_; ++i) {
      const Arrow arrow = row.between[i];
      const auto& from = boxes[i - first_];
      const auto& to = boxes[i + 1 - first_];
      if (arrow == Arrow::kNone || from.empty() || to.empty()) continue;
      const TableText& a = from.back();
      const TableText& b = to.front();
      ArrowLines(out_.arrows, a.x + a.width + kArrowGap, a.y + kTextHeight / 2, b.x - kArrowGap - 1,
                 b.y + kTextHeight / 2);
    }
  }

  TableLayout& out_;
  const Block& block_;
  std::size_t first_, last_;
  // A column of the part: its index among the cells, its left edge and width.
  struct Span {
    int column, x, width;
  };

  int top_;
  int first_row_;  // the cells' row of the block's x row
  std::vector<Span> spans_;
  int left_ = 0, header_ = 0, right_ = 0;
  std::vector<int> centre_, middle_;
};

// Lays `block` out from `top`, wrapped, its cells' rows from `first_row`;
// returns the bottom of its last part.
int LayOutBlock(TableLayout& out, const Block& block, int top, int page_width, int first_row) {
  const Widths widths = WidthsOf(block);
  for (const auto& [first, last] : Parts(widths, page_width)) {
    if (top > kMargin) top += kBlockGap;
    top = PartLayout(out, block, widths, first, last, top, first_row).Rows();
  }
  return top;
}

}  // namespace

TableLayout LayOutTable(const VariationTable& table, int page_width) {
  TableLayout layout;
  if (table.columns.size() < 2) return layout;
  const Block main = MainBlock(table);
  int bottom = LayOutBlock(layout, main, kMargin, page_width, 0);
  bottom = LayOutBlock(layout, SignBlockOf(table.signs), bottom, page_width,
                       static_cast<int>(main.Headers().size()));
  layout.height = bottom + kMargin;
  return layout;
}

}  // namespace grafici
