// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// --vista-esatta through the command line's work: every pixel of the plot
// area red exactly where the tests' own reference paints the curve (and the
// holes' rings), every pixel outside it as the designed plot has it; --y
// read and refused.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/run_batch.h"
#include "batch/y_range.h"
#include "plot/plot_area.h"
#include "plot/plot_marks.h"
#include "study/exact_columns.h"
#include "support/case_name.h"
#include "support/exact_reference.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

// The background colour passed to every run, so that the exact and designed pictures share the
// same surroundings.
constexpr Color kBackground = 0xC68C30;

// The texts are read as typed fields are, with '.' as the decimal separator.
struct ExactCase {
  const char* name;
  const char* a;
  const char* b;
  std::array<const char*, 8> coefficients;  // a1 b1 c1 d1 a2 b2 c2 d2
  // An empty y makes the test take the range from ExactRangeInProcess, as the run does when no --y
  // is given.
  const char* y;                            // "" for the study's range
  // Each pair marks a hole. A zero mark's ring, centred on the column of x and the row of the
  // limit, is added to the reference.
  std::vector<std::array<Real, 2>> holes;   // (x, limit) of each ring
};

void PrintTo(const ExactCase& c, std::ostream* out) { *out << c.name; }

const ExactCase kExactCases[] = {
    {"1/x from -1 to 1", "-1", "1", {"0", "0", "0", "1", "0", "0", "1", "0"}, "", {}},
    {"x^2 - 1 from -5 to 5", "-5", "5", {"0", "1", "0", "-1", "0", "0", "0", "1"}, "", {}},
    {"x^3 - 3x from -4 to 6", "-4", "6", {"1", "0", "-3", "0", "0", "0", "0", "1"}, "", {}},
    {"(x^3 - x)/(x^2 - 4) from -5 to 5",
     "-5",
     "5",
     {"1", "0", "-1", "0", "0", "1", "0", "-4"},
     "",
     {}},
    {"(x - 1)/(x^2 - 1) from -3 to 3",
     "-3",
     "3",
     {"0", "0", "1", "-1", "0", "1", "0", "-1"},
     "",
     {{1, 0.5L}}},
    {"1/x from 1 to -1, reversed", "1", "-1", {"0", "0", "0", "1", "0", "0", "1", "0"}, "", {}},
    {"x^3 - 3x, y given", "-4", "6", {"1", "0", "-3", "0", "0", "0", "0", "1"}, "-3:3", {}},
    // A spike narrower than a column: a pole just beyond b, a near-double root.
    {"near-double root, pole just outside",
     "-1",
     "1",
     {"0", "1", "-1", "0.2499999", "0", "0", "1", "-1.0000001"},
     "-0.5:0.5",
     {}},
};

// Builds the same run twice. The exact run gets the case's --y, while the designed run gets none,
// so its pixels outside the plot area serve as what the exact picture must match there.
BatchRequest Request(const ExactCase& c, bool exact) {
  BatchRequest request;
  request.typed.a = c.a;
  request.typed.b = c.b;
  for (std::size_t i = 0; i < 8; ++i) request.typed.coefficients[i] = c.coefficients[i];
  request.raster = true;
  request.exact = exact;
  request.y_range = exact ? c.y : "";
  return request;
}

// Parses the coefficients exactly as the run does, so the reference curve is computed from the
// same Real values.
std::array<Real, 8> Coefficients(const ExactCase& c) {
  std::array<Real, 8> coefficients;
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = ParseReal(c.coefficients[i], '.');
  return coefficients;
}

class BatchExact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(BatchExact, PaintsThePixelsOfTheGraphAndNothingElse) {
  const ExactCase& c = GetParam();
  const BatchResult exact = RunBatch(Request(c, true), '.', kBackground);
  const BatchResult designed = RunBatch(Request(c, false), '.', kBackground);
  ASSERT_EQ(exact.status, kExitOk) << exact.err;
  ASSERT_TRUE(exact.raster && designed.raster);
  // The exact view may change only the picture: the printed results must stay byte for byte the
  // same.
  EXPECT_EQ(exact.out, designed.out) << "the same results";

  const Real a = ParseReal(c.a, '.'), b = ParseReal(c.b, '.');
  std::string why;
  // A given y is read with the run's own parser, so the reference uses the range the run used.
  const std::optional<std::array<Real, 2>> range =
      *c.y ? ReadYRange(c.y, '.', why) : ExactRangeInProcess(Coefficients(c), a, b);
  ASSERT_TRUE(range);
  // The plot area is derived from the raster's size, the same way the run lays it out.
  const PlotArea area = PlotArea::ForClientSize(exact.raster->Width(), exact.raster->Height());
  const ExactFrame frame{area.left, area.right, area.top,    area.bottom,
                         a,         b,          (*range)[0], (*range)[1]};
  // red is indexed [column][row], both relative to the plot area's top-left corner.
  std::vector<std::vector<bool>> red = testing::ReferencePixels(Coefficients(c), frame);
  const PlotMap map(area, a, b, (*range)[0], (*range)[1]);
  for (const auto& [x, limit] : c.holes) {
    const int cx = map.Column(x), cy = map.Row(limit);
    // Scans the square of side 2·kMarkRadius+1 around the centre. It keeps only the pixels of the
    // zero mark's shape that fall inside the plot area, so the indices into red stay in range.
    for (int dy = -kMarkRadius; dy <= kMarkRadius; ++dy) {
      for (int dx = -kMarkRadius; dx <= kMarkRadius; ++dx) {
        if (MarkPixel(MarkKind::kZero, dx, dy) && area.Contains(cx + dx, cy + dy)) {
          red[static_cast<std::size_t>(cx + dx - area.left)]
             [static_cast<std::size_t>(cy + dy - area.top)] = true;
        }
      }
    }
  }
  // differ counts every wrong pixel, but only the first five are reported, to keep a failure's
  // output short.
  long differ = 0, painted = 0;
  for (int y = 0; y < exact.raster->Height(); ++y) {
    for (int x = 0; x < exact.raster->Width(); ++x) {
      const Paint got = exact.raster->Pixel(x, y);
      bool right;
      if (area.Contains(x, y)) {
        const bool want =
            red[static_cast<std::size_t>(x - area.left)][static_cast<std::size_t>(y - area.top)];
        // Inside the area, a pixel is right when it is exactly kRed where the reference wants red,
        // and any other colour elsewhere.
        right = (got == kRed) == want;
        painted += want ? 1 : 0;
      } else {
        // Outside the area, the exact picture must equal the designed one pixel for pixel.
        right = got == designed.raster->Pixel(x, y);
      }
      if (!right && ++differ <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(differ, 0);
  // A reference with no red pixel would let an empty plot pass, so at least one painted pixel is
  // required.
  EXPECT_GT(painted, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchExact, ::testing::ValuesIn(kExactCases), testing::CaseName());

TEST(BatchExact, OnAFewUlpsIsConstantAsTheDesignedPlotIs) {
  // The samples of [1, 1 + 4 ulps] all fall on 1 (the unit tests paint such an interval).
  ExactCase c{"", "1", "1.0000000000000000004", {"0", "0", "1", "0", "0", "0", "0", "1"}, "", {}};
  const BatchResult exact = RunBatch(Request(c, true), '.', kBackground);
  // The exact view must refuse this interval with the same status and message as the designed
  // plot.
  EXPECT_EQ(exact.status, kExitNoPicture);
  EXPECT_EQ(exact.err, RunBatch(Request(c, false), '.', kBackground).err);
}

TEST(BatchExact, EndsNearTheEndOfTheRangeFaultAsTheDesignedPlotDoes) {
  // Starting at -1e4000, x³ lies beyond the largest Real, so both views must fault in the same
  // way.
  ExactCase c{"", "-1e4000", "1e4932", {"1", "0", "0", "0", "0", "0", "0", "1"}, "", {}};
  const BatchResult exact = RunBatch(Request(c, true), '.', kBackground);
  const BatchResult designed = RunBatch(Request(c, false), '.', kBackground);
  EXPECT_EQ(exact.status, designed.status);
  EXPECT_EQ(exact.err, designed.err);
  EXPECT_NE(designed.status, kExitOk) << "the case still faults";
}

// range is std::nullopt when the text is refused. why holds the refusal's message, and is empty on
// success.
struct YCase {
  const char* text;
  char separator;
  std::optional<std::array<Real, 2>> range;
  const char* why;
};

const YCase kYCases[] = {
    {"-3:3", '.', {{-3, 3}}, ""},
    {"-0,5:2,25", ',', {{-0.5L, 2.25L}}, ""},
    {"0.5:2", ',', std::nullopt, "Y0 e Y1 devono essere numeri."},
    {"3:1", '.', std::nullopt, "Y0 deve essere minore di Y1."},
    {"2:2", '.', std::nullopt, "Y0 deve essere minore di Y1."},
    {"3", '.', std::nullopt, "scrivi Y0:Y1, due numeri separati da due punti."},
    {"1:2:3", '.', std::nullopt, "Y0 e Y1 devono essere numeri."},
    {":1", '.', std::nullopt, "Y0 e Y1 devono essere numeri."},
};

TEST(YRange, ReadsTwoNumbersInOrderOrSaysWhyNot) {
  // A fresh why for each case keeps an earlier message from leaking into the next comparison.
  for (const YCase& c : kYCases) {
    std::string why;
    EXPECT_EQ(ReadYRange(c.text, c.separator, why), c.range) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
}

TEST(BatchExact, RefusesABadYRangeInOneLine) {
  ExactCase c{"", "-1", "1", {"0", "0", "0", "1", "0", "0", "1", "0"}, "3:1", {}};
  const BatchResult result = RunBatch(Request(c, true), '.', kBackground);
  // A bad --y is a usage error. It prints nothing to standard output and writes one line to
  // standard error naming the option and the reason.
  EXPECT_EQ(result.status, kExitUsage);
  EXPECT_EQ(result.err,
            "grafici: valori non validi '--y 3:1': Y0 deve essere minore di Y1. Vedi grafici "
            "--help.\n");
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace grafici
