// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/draw_command.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "support/case_name.h"
#include "support/fake_main_window.h"
#include "support/real_testing.h"
#include "support/recording_canvas.h"

namespace grafici {
namespace {

using testing::CanvasOp;
using testing::RecordingCanvas;

// Each test gets a fresh canvas and a fake main window with a 755×444 client area, so nothing left
// by one test's commands reaches another.
class DrawCommandTest : public ::testing::Test {
 protected:
  // Gives the four result texts in the order Inf, Sup, abscissa of Inf, abscissa of Sup.
  // ResultCase::results and the expected arrays below use the same order.
  std::array<std::string, 4> Results() {
    return {w.Field(kEditInf).text, w.Field(kEditSup).text, w.Field(kEditXInf).text,
            w.Field(kEditXSup).text};
  }
  // True only when every field listed in kEditResults is visible; one hidden field is enough to
  // make it false.
  bool ResultsVisible() {
    for (int n : kEditResults) {
      if (!w.Field(n).visible) return false;
    }
    return true;
  }
  // The message of the EConvertError that a draw command with `separator` throws.
  std::string ErrorOf(char separator = '.') {
    // Any exception other than EConvertError leaves the test. When nothing is thrown, the failure
    // is recorded and the empty string returned, so the caller's comparison fails as well.
    try {
      DrawCommand(w, separator);
    } catch (const EConvertError& e) {
      return e.Message();
    }
    ADD_FAILURE() << "no EConvertError";
    return {};
  }

  // Declared before w because w is built with a reference to it, and members are initialised in
  // declaration order.
  RecordingCanvas canvas;
  // The 755 and 444 are the client width and height that the plot rectangle and the plot
  // description are checked against further down.
  testing::FakeMainWindow w{canvas, 755, 444};
};

TEST_F(DrawCommandTest, ToleranceIsTheNearestExtendedToOneThousandth) {
  // The DrawSpread cases depend on this exact stored value: one of their spreads equals it and
  // another is the next value below it.
  EXPECT_REAL_EQ(0x1.0624dd2f1a9fbe76p-10L, FlatTolerance);
}

TEST_F(DrawCommandTest, EmptyCoefficientsMeanZeroOverOne) {
  w.Type("-1", "1", {"", "", "", "", "", "", "", ""});
  DrawCommand(w, '.');
  // Every blank coefficient but the last becomes "0", and the last becomes "1", so an all-blank
  // function reads as 0/1 instead of dividing by zero.
  for (int n = kEditFirstCoefficient; n < kEditLastCoefficient; ++n)
    EXPECT_EQ("0", w.Field(n).text) << "Edit" << n;
  EXPECT_EQ("1", w.Field(kEditLastCoefficient).text);
  // F is 0 everywhere, so both extremes are 0.000. Both abscissas stay at a = −1, the first
  // sample, because no later sample replaces it.
  EXPECT_EQ((std::array<std::string, 4>{"0.000", "0.000", "-1.000", "-1.000"}), Results());
  EXPECT_TRUE(ResultsVisible());
  EXPECT_TRUE(w.Field(kEditMessage).visible);
  EXPECT_EQ("Funzione costante", w.Field(kEditMessage).text);
  // A constant function opens no plot window and leaves the canvas untouched.
  EXPECT_EQ(0, w.plot.Shown());
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST_F(DrawCommandTest, TypedCoefficientsAndBlanksAreNotReplaced) {
  w.Type("-1", "1", {"", "", "", "2", "", "", "", "5"});
  DrawCommand(w, '.');
  // Coefficient i is field 7 + i, so field 10 holds the fourth coefficient typed as "2".
  EXPECT_EQ("2", w.Field(10).text);
  EXPECT_EQ("5", w.Field(kEditLastCoefficient).text);
  EXPECT_REAL_EQ(0x1.999999999999999ap-2L, w.state.InfY);

  // A space is not a blank: it is neither replaced by a default nor accepted, and it stays in the
  // field as typed.
  w.Type("-1", "1", {"", " ", "", "", "", "", "", ""});
  EXPECT_EQ("' ' is not a valid floating point value", ErrorOf());
  EXPECT_EQ(" ", w.Field(8).text);
}

TEST_F(DrawCommandTest, EmptyBStopsBeforeTheDefaults) {
  w.Type("1", "", {"", "", "", "", "", "", "", ""});
  // The failure happens while b is read, before any defaults are written, so every coefficient
  // field is still empty.
  EXPECT_EQ("'' is not a valid floating point value", ErrorOf());
  for (int n = kEditFirstCoefficient; n <= kEditLastCoefficient; ++n)
    EXPECT_EQ("", w.Field(n).text) << "Edit" << n;
  EXPECT_REAL_EQ(1.0L, w.state.A);  // stored as soon as read
}

TEST_F(DrawCommandTest, DefaultsComeBeforeAnyCoefficientIsRead) {
  w.Type("0", "1", {"", "", "abc", "", "", "", "", ""});
  // The stored coefficients are preset so that any partial store made before the parse error would
  // show up.
  w.state.Coeffs = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ("'abc' is not a valid floating point value", ErrorOf());
  // Field 8 (blank) has already received its default "0" when field 9's "abc" is rejected. The
  // stored coefficients are still 1…8, so they are replaced only once every text has been read.
  EXPECT_EQ("0", w.Field(8).text);
  EXPECT_EQ("0", w.Field(13).text);
  EXPECT_EQ("1", w.Field(kEditLastCoefficient).text);
  EXPECT_EQ((std::array<Real, 8>{1, 2, 3, 4, 5, 6, 7, 8}), w.state.Coeffs);
}

struct ResultCase {
  const char* name;
  friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }
  const char* a;
  const char* b;
  std::array<const char*, 8> coeffs;
  std::array<const char*, 4> results;  // Edit3 … Edit6
  bool constant;
};

// Abscissas are formatted also beside the markers, and each marker belongs to
// its own side only.
const ResultCase kResultCases[] = {
    // Den ≡ 0: every sample is +20, so Inf stays at its start value +20 and a.
    {"zero denominator",
     "2.5",
     "7",
     {"", "", "", "", "", "", "", "0"},
     {"20.000", "+Inf", "2.500", "2.500"},
     true},
    // Num ≡ −40: every sample is −20, so Sup stays at −20 and b.
    {"all clipped below",
     "0",
     "1",
     {"", "", "", "-40", "", "", "", ""},
     {"-Inf", "-20.000", "0.000", "1.000"},
     true},
    // 1/x: the middle abscissa is not exactly 0, so the first +20 follows it.
    {"one over x",
     "-1",
     "1",
     {"", "", "", "1", "", "", "1", "0"},
     {"-Inf", "+Inf", "-0.047", "0.007"},
     false},
    {"reversed interval",
     "1",
     "-1",
     {"", "", "1", "", "", "", "", ""},
     {"-1.000", "1.000", "-1.000", "1.000"},
     false},
};

// The fixture is reused with each ResultCase as the parameter.
class DrawResults : public DrawCommandTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(DrawResults, ShowsResultsAndPlotsUnlessConstant) {
  const ResultCase& c = GetParam();
  w.Type(c.a, c.b, c.coeffs);
  DrawCommand(w, '.');
  EXPECT_EQ((std::array<std::string, 4>{c.results[0], c.results[1], c.results[2], c.results[3]}),
            Results());
  EXPECT_TRUE(ResultsVisible());
  // Only the message field tracks `constant` here, because each case starts from a fresh window; a
  // message shown earlier is never hidden, as MessageStaysOnViewAfterALaterPlot shows.
  EXPECT_EQ(c.constant, w.Field(kEditMessage).visible);
  EXPECT_EQ(c.constant ? 0 : 1, w.plot.Shown());
  EXPECT_EQ(c.constant, canvas.Ops().empty());
}

INSTANTIATE_TEST_SUITE_P(Functions, DrawResults, ::testing::ValuesIn(kResultCases),
                         testing::CaseName());

TEST_F(DrawCommandTest, PlotUsesTheMainWindowClientSize) {
  w.Type("-1", "1", {"", "", "", "1", "", "", "1", "0"});
  DrawCommand(w, '.');
  const auto& ops = canvas.Ops();
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(CanvasOp::Brush(clWhite), ops[0]);
  EXPECT_EQ(CanvasOp::Pen(clBlue), ops[1]);
  // The rectangle's right and bottom edges follow the client size: 755−60+2 = 697 and 444−40+2 =
  // 406. A different window size moves them.
  EXPECT_EQ(CanvasOp::Rect(98, 38, 755 - 60 + 2, 444 - 40 + 2), ops[2]);
}

// The plot window learns what it shows from the draw command, not from the
// main window: the texts as shown, the separator, the analysis and the size.
TEST_F(DrawCommandTest, HandsThePlotItsDescription) {
  // The leading space in " -1" reappears in plot.a, so the description keeps the text as shown
  // rather than reformatting the parsed value.
  w.Type(" -1", "1", {"", "", "", "1", "", "", "1", "0"});
  DrawCommand(w, '.');
  // One description is recorded for each command that plots.
  ASSERT_EQ(1u, w.plot.descriptions.size());
  const PlotDescription& plot = w.plot.descriptions[0];
  EXPECT_EQ((std::array<std::string, 6>{" -1", "1", "-Inf", "-0.047", "+Inf", "0.007"}),
            (std::array{plot.a, plot.b, plot.inf, plot.x_of_inf, plot.sup, plot.x_of_sup}));
  EXPECT_EQ('.', plot.separator);
  EXPECT_EQ(755, plot.client_width);
  EXPECT_EQ(444, plot.client_height);
  EXPECT_REAL_EQ(-1.0L, plot.state.A);
  EXPECT_REAL_EQ(1.0L, plot.state.B);
  EXPECT_EQ(w.state.Coeffs, plot.state.Coeffs);
  EXPECT_REAL_EQ(w.state.InfY, plot.state.InfY);
  EXPECT_REAL_EQ(w.state.SupY, plot.state.SupY);
  // Every one of the SampleCount samples must reach the plot unchanged, not only the extremes.
  for (int i = 0; i < SampleCount; ++i) {
    EXPECT_REAL_EQ(w.state.Xs[i], plot.state.Xs[i]) << i;
    EXPECT_REAL_EQ(w.state.Ys[i], plot.state.Ys[i]) << i;
  }

  // A later command describes its own plot, with its own separator.
  w.Type("0", "2,5", {"", "", "1,5", "", "", "", "", ""});
  // F(x) = 1.5x on [0, 2.5]: Inf is 0 at 0 and Sup is 3.75 at 2.5, all written with commas.
  DrawCommand(w, ',');
  ASSERT_EQ(2u, w.plot.descriptions.size());
  const PlotDescription& comma = w.plot.descriptions[1];
  EXPECT_EQ((std::array<std::string, 6>{"0", "2,5", "0,000", "0,000", "3,750", "2,500"}),
            (std::array{comma.a, comma.b, comma.inf, comma.x_of_inf, comma.sup, comma.x_of_sup}));
  EXPECT_EQ(',', comma.separator);
}

struct SpreadCase {
  const char* name;
  friend void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }
  const char* slope;  // F(x) = slope·x on [0, 300]; the abscissas are 0, 1, … 300 exactly
  Real spread;        // Sup − Inf = the sample at 300
  bool constant;
};

// The slopes that give a spread of exactly the stored 0.001 and of the value
// just below it were found with tests/tools/extended.py.
const SpreadCase kSpreadCases[] = {
    {"0.0009", "3E-6", 0x1.d7dbf487fcb923a2p-11L, true},
    {"0.0011", "3.6666666666666667E-6", 0x1.205bc01a36e2ebd8p-10L, false},
    {"exactly the tolerance", "3.3333333333333333332E-6", 0x1.0624dd2f1a9fbe76p-10L, false},
    {"just below the tolerance", "3.333333333333333333E-6", 0x1.0624dd2f1a9fbe74p-10L, true},
};

class DrawSpread : public DrawCommandTest, public ::testing::WithParamInterface<SpreadCase> {};

// "exactly the tolerance" is not constant, so a spread counts as flat only when it is strictly
// below FlatTolerance.
TEST_P(DrawSpread, ConstantOnlyBelowTheTolerance) {
  const SpreadCase& c = GetParam();
  w.Type("0", "300", {"", "", c.slope, "", "", "", "", ""});
  DrawCommand(w, '.');
  EXPECT_REAL_EQ(c.spread, w.state.SupY - w.state.InfY);
  EXPECT_EQ(c.constant, w.Field(kEditMessage).visible);
  EXPECT_EQ(c.constant ? "Funzione costante" : "", w.Field(kEditMessage).text);
  EXPECT_EQ(c.constant ? 0 : 1, w.plot.Shown());
}

INSTANTIATE_TEST_SUITE_P(Spreads, DrawSpread, ::testing::ValuesIn(kSpreadCases),
                         testing::CaseName());

TEST_F(DrawCommandTest, ErrorLeavesEarlierResultsMessageAndPlot) {
  w.Type("-1", "1", {"", "", "", "", "", "", "", ""});
  DrawCommand(w, '.');  // constant: message shown
  w.Type("-1", "1", {"", "", "", "1", "", "", "1", "0"});
  DrawCommand(w, '.');  // plotted
  const auto texts = w.Texts();
  const auto visibility = w.Visibility();
  const auto ops = canvas.Ops();

  // Under '.', "1,5" is rejected, and so is "1E5000", which lies beyond the range of an extended
  // value.
  for (const char* a : {"x", "1,5", "1E5000"}) {
    w.Field(kEditA).text = a;
    EXPECT_EQ(std::string("'") + a + "' is not a valid floating point value", ErrorOf());
  }
  w.Field(kEditA).text = "-1";
  // The reported text is '--1' from field 13, not the "1e" in field 12.
  w.Field(12).text = "1e";
  w.Field(13).text = "--1";
  EXPECT_EQ("'--1' is not a valid floating point value", ErrorOf());

  // Texts() holds field n at index n−1: kEditA is index 0, and fields 12 and 13 are indices 11 and
  // 12.
  auto expected_texts = texts;
  expected_texts[0] = "-1";
  expected_texts[11] = "1e";
  expected_texts[12] = "--1";
  EXPECT_EQ(expected_texts, w.Texts());
  EXPECT_EQ(visibility, w.Visibility());
  EXPECT_EQ(ops, canvas.Ops());
  // The count is still the one plot from the successful command above.
  EXPECT_EQ(1, w.plot.Shown());
}

TEST_F(DrawCommandTest, ArithmeticFaultInSamplingComesBeforeAnyResult) {
  // Each end is representable, but the span 2E4932 exceeds the largest extended value, so the
  // sampling arithmetic overflows.
  w.Type("-1E4932", "1E4932", {"", "", "", "", "", "", "", ""});
  EXPECT_THROW(DrawCommand(w, '.'), EOverflow);
  // No result text is written and no field is made visible before the fault.
  EXPECT_EQ((std::array<std::string, 4>{"", "", "", ""}), Results());
  EXPECT_FALSE(w.Field(kEditInf).visible);
  EXPECT_EQ(0, w.plot.Shown());
}

TEST_F(DrawCommandTest, MessageStaysOnViewAfterALaterPlot) {
  w.Type("-1", "1", {"", "", "", "", "", "", "", ""});
  DrawCommand(w, '.');
  w.Type("-1", "1", {"", "", "", "1", "", "", "1", "0"});
  DrawCommand(w, '.');
  EXPECT_EQ(1, w.plot.Shown());
  // A later successful plot does not hide or clear the message left by an earlier constant
  // function.
  EXPECT_TRUE(w.Field(kEditMessage).visible);
  EXPECT_EQ("Funzione costante", w.Field(kEditMessage).text);
}

TEST_F(DrawCommandTest, CommaSeparatorReadsAndWritesCommas) {
  w.Type("-0,5", "2,5", {"", "", "1,5", "", "", "", "", ""});
  DrawCommand(w, ',');
  // F(x) = 1.5x on [−0.5, 2.5]: Inf is −0.75 at −0.5 and Sup is 3.75 at 2.5, read and written with
  // commas.
  EXPECT_EQ((std::array<std::string, 4>{"-0,750", "3,750", "-0,500", "2,500"}), Results());
  w.Type("-0.5", "2,5", {"", "", "", "", "", "", "", ""});
  // With ',' as the separator, a dot in a number is rejected.
  EXPECT_EQ("'-0.5' is not a valid floating point value", ErrorOf(','));
}

}  // namespace
}  // namespace grafici
