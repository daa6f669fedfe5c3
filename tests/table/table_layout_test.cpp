// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table laid out and drawn: no text over another, every cell's text
// drawn, long numbers wrapped within the page.
#include "table/table_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "canvas/raster_canvas.h"
#include "core/colors.h"
#include "files/png_encoder.h"
#include "support/complete_studies.h"
#include "support/png_reading.h"
#include "table/table_drawing.h"
#include "table/variation_table.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

// Boxes are half-open, [x, x + width) by [y, y + height). Boxes that only touch do not intersect.
// For example, a at x 0 with width 10 and b at x 10 give 10 < 10, which is false.
bool Intersect(const TableText& a, const TableText& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// No two texts share a pixel, and each lies in the picture.
void ExpectApart(const TableLayout& layout) {
  // Each pair is tested once (j > i), and every text is also checked against the picture's bounds.
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    const TableText& a = layout.texts[i];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= layout.width &&
                a.y + a.height <= layout.height)
        << a.text << " outside the picture";
    for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
      EXPECT_FALSE(Intersect(a, layout.texts[j])) << a.text << " on " << layout.texts[j].text;
    }
  }
}

// Every text of the table's cells, as the model holds them.
std::vector<std::string> CellTexts(const VariationTable& t) {
  // The expected texts start with the four row headers. kRowX is added a second time below because
  // the sign table repeats the x header.
  std::vector<std::string> texts{kRowX, kRowDerivative, kRowFunction, kRowSecondDerivative};
  const auto add = [&](const std::string& text) {
    // Empty cells and kDoubleBar are left out: the test expects the layout to hold no text for
    // them.
    if (!text.empty() && text != kDoubleBar) texts.push_back(text);
  };
  for (const TableColumn& c : t.columns) {
    add(c.x);
    add(c.derivative);
    add(c.second_derivative);
    for (const TableValue& v : c.values) add(v.text);
  }
  for (const TableInterval& i : t.intervals) {
    add(i.derivative);
    add(i.second_derivative);
  }
  texts.emplace_back(kRowX);
  texts.emplace_back(kRowSign);
  for (const std::string& x : t.signs.x) add(x);
  for (const std::string& at : t.signs.at) add(at);
  for (const std::string& between : t.signs.between) add(between);
  // Both lists are sorted, so they compare as multisets. Drawing order does not matter, but a text
  // drawn twice or missing once fails.
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::vector<std::string> DrawnTexts(const TableLayout& layout) {
  std::vector<std::string> texts;
  for (const TableText& t : layout.texts) texts.push_back(t.text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(TableLayout, KeepsTextsApartAndDrawsEachCell) {
  for (const testing::CompleteStudyCase& c : testing::CompleteStudyCases()) {
    SCOPED_TRACE(c.name);
    const VariationTable table = MakeVariationTable(testing::CompleteStudy(c));
    const TableLayout layout = LayOutTable(table);
    ExpectApart(layout);
    EXPECT_EQ(DrawnTexts(layout), CellTexts(table));
    // With no width given, LayOutTable must fit kTablePageWidth for every textbook study.
    EXPECT_LE(layout.width, kTablePageWidth);
    EXPECT_FALSE(layout.arrows.empty());
  }
}

// Twenty-digit coefficients: long decimals, every one apart from the
// others, the table wrapped into parts that each fit the page.
TEST(TableLayout, WrapsLongNumbersWithinThePage) {
  std::array<Real, 8> coefficients;
  const char* const texts[] = {"12345678901234567891",
                               "-98765432109876543211",
                               "-11111111111111111111",
                               "22222222222222222221",
                               "0",
                               "33333333333333333331",
                               "0",
                               "-44444444444444444441"};
  // Each twenty-digit string is parsed with '.' as the decimal separator. Two coefficients are
  // zero.
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(texts[i], '.');
  const FunctionStudy study = StudyInProcess(coefficients, -5, 5);
  const VariationTable table = MakeVariationTable(study);
  // At least four columns are required so that there is something to split across parts.
  ASSERT_GE(table.columns.size(), 4u);
  // A page of 1 << 20 = 1048576 pixels is never reached here, so this layout is the unwrapped
  // reference.
  const TableLayout one_piece = LayOutTable(table, 1 << 20);
  ExpectApart(one_piece);
  // Two thirds of the unwrapped width forces a wrap. For example, 900 pixels wide gives a
  // 600-pixel page.
  const int page = one_piece.width * 2 / 3;
  const TableLayout wrapped = LayOutTable(table, page);
  ExpectApart(wrapped);
  EXPECT_LE(wrapped.width, page + 16);  // the margins beside
  EXPECT_GT(wrapped.height, one_piece.height) << "a second table below";
  // Each extra part repeats the row headers and the point at the cut, so the wrapped layout holds
  // more texts.
  EXPECT_GT(wrapped.texts.size(), one_piece.texts.size()) << "headers and a point repeated";
}

// The drawing on paper: white, black, nothing else, ink where the texts are.
TEST(TableDrawing, IsBlackOnWhite) {
  const VariationTable table =
      MakeVariationTable(testing::CompleteStudy(testing::CompleteStudyCases()[2]));
  const TableLayout layout = LayOutTable(table);
  // The raster starts as kNeverDrawn, and EncodePng receives kWhite along with it. A palette of
  // exactly two entries then shows that nothing but paper and ink was written.
  RasterCanvas raster(layout.width, layout.height, kNeverDrawn);
  DrawTable(raster, layout);
  // The sink keeps every byte in memory. Write always returns true, so the sink never makes
  // encoding fail.
  class Bytes final : public ByteSink {
   public:
    bool Write(std::string_view bytes) override {
      all.append(bytes);
      return true;
    }
    std::string all;
  } png;
  ASSERT_TRUE(EncodePng(raster, kWhite, png));
  const testing::PngRead read = testing::ReadPalettePng(png.all);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.palette_size, 2u);
  // Every text's box must hold at least one pixel equal to kBlack. Pixels are stored row by row,
  // at index y · width + x.
  for (const TableText& text : layout.texts) {
    bool ink = false;
    for (int y = text.y; y < text.y + text.height; ++y) {
      for (int x = text.x; x < text.x + text.width; ++x) {
        ink = ink || read.pixels[static_cast<std::size_t>(y * read.width + x)] == kBlack;
      }
    }
    EXPECT_TRUE(ink) << text.text;
  }
}

}  // namespace
}  // namespace grafici
