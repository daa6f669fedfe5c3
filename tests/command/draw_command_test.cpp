// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command/draw_command.h"

#include <gtest/gtest.h>

#include <array>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "command/value_text.h"
#include "core/errors.h"
#include "plot/render_plot.h"
#include "study/study_records.h"
#include "support/case_name.h"
#include "support/fake_plot_target.h"
#include "support/real_testing.h"
#include "support/recording_canvas.h"
#include "support/study_double.h"

namespace grafici {
namespace {

using testing::CanvasOp;
using testing::FakePlotTarget;
using testing::RecordingCanvas;
using testing::StudyDouble;

using Coefficients = std::array<std::string, 8>;

// The main window's client size the tests draw for.
constexpr int kW = 755, kH = 444;

DrawOutcome DrawTyped(const std::string& a, const std::string& b, const Coefficients& coefficients,
                      char separator = '.') {
  return Draw({a, b, coefficients}, separator, kW, kH);
}

std::array<std::string, 4> ResultsOf(const DrawOutcome& outcome) {
  if (!outcome.results) return {};
  const ResultTexts& r = *outcome.results;
  return {r.inf, r.sup, r.x_of_inf, r.x_of_sup};
}

// The message of the ConvertError that ended the command; empty when none.
std::string ErrorOf(const DrawOutcome& outcome) {
  if (!outcome.fault) {
    ADD_FAILURE() << "no fault";
    return {};
  }
  try {
    std::rethrow_exception(outcome.fault);
  } catch (const ConvertError& e) {
    return e.Message();
  } catch (...) {
  }
  ADD_FAILURE() << "no ConvertError";
  return {};
}

TEST(DrawCommandTest, ToleranceIsTheNearestExtendedToOneThousandth) {
  EXPECT_REAL_EQ(0x1.0624dd2f1a9fbe76p-10L, FlatTolerance);
}

TEST(DrawCommandTest, EmptyCoefficientsMeanZeroOverOne) {
  const DrawOutcome outcome = DrawTyped("-1", "1", {});
  EXPECT_EQ((Coefficients{"0", "0", "0", "0", "0", "0", "0", "1"}), outcome.coefficients);
  EXPECT_EQ((std::array<std::string, 4>{"0.000", "0.000", "-1.000", "-1.000"}), ResultsOf(outcome));
  EXPECT_TRUE(outcome.constant);
  EXPECT_FALSE(outcome.Plotted());
  EXPECT_FALSE(outcome.fault);
  EXPECT_STREQ("Funzione costante", kConstantMessage);
}

TEST(DrawCommandTest, TypedCoefficientsAndBlanksAreNotReplaced) {
  const DrawOutcome outcome = DrawTyped("-1", "1", {"", "", "", "2", "", "", "", "5"});
  EXPECT_EQ((Coefficients{"0", "0", "0", "2", "0", "0", "0", "5"}), outcome.coefficients);
  EXPECT_REAL_EQ(0x1.999999999999999ap-2L, outcome.plot.state.InfY);

  const DrawOutcome blank = DrawTyped("-1", "1", {"", " "});
  EXPECT_EQ("' ' is not a valid floating point value", ErrorOf(blank));
  EXPECT_EQ(" ", blank.coefficients->at(1));
}

TEST(DrawCommandTest, EmptyBStopsBeforeTheDefaults) {
  const DrawOutcome outcome = DrawTyped("1", "", {});
  EXPECT_EQ("'' is not a valid floating point value", ErrorOf(outcome));
  EXPECT_FALSE(outcome.coefficients);
  EXPECT_REAL_EQ(1.0L, outcome.plot.state.A);  // stored as soon as read
}

TEST(DrawCommandTest, DefaultsComeBeforeAnyCoefficientIsRead) {
  const DrawOutcome outcome = DrawTyped("0", "1", {"2", "", "abc", "", "", "", "", ""});
  EXPECT_EQ("'abc' is not a valid floating point value", ErrorOf(outcome));
  EXPECT_EQ((Coefficients{"2", "0", "abc", "0", "0", "0", "0", "1"}), outcome.coefficients);
  // Read all before storing any: the first good one is not kept.
  EXPECT_EQ((std::array<Real, 8>{}), outcome.plot.state.Coeffs);
  EXPECT_FALSE(outcome.results);
  EXPECT_FALSE(outcome.constant);
}

struct ResultCase {
  const char* name;
  friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }
  const char* a;
  const char* b;
  Coefficients coeffs;
  std::array<const char*, 4> results;  // Inf, Sup, X of Inf, X of Sup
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

class DrawResults : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DrawResults, ShowsResultsAndPlotsUnlessConstant) {
  const ResultCase& c = GetParam();
  const DrawOutcome outcome = DrawTyped(c.a, c.b, c.coeffs);
  EXPECT_EQ((std::array<std::string, 4>{c.results[0], c.results[1], c.results[2], c.results[3]}),
            ResultsOf(outcome));
  EXPECT_EQ(c.constant, outcome.constant);
  EXPECT_EQ(!c.constant, outcome.Plotted());
}

INSTANTIATE_TEST_SUITE_P(Functions, DrawResults, ::testing::ValuesIn(kResultCases),
                         testing::CaseName());

TEST(DrawCommandTest, PlotUsesTheMainWindowClientSize) {
  const DrawOutcome outcome = DrawTyped("-1", "1", {"", "", "", "1", "", "", "1", "0"});
  RecordingCanvas canvas;
  FakePlotTarget target(canvas);
  RenderPlot(outcome.plot, target);
  const auto& ops = canvas.Ops();
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(CanvasOp::Brush(kWhite), ops[0]);
  EXPECT_EQ(CanvasOp::Pen(kBlue), ops[1]);
  EXPECT_EQ(CanvasOp::Rect(98, 38, 755 - 60 + 2, 444 - 40 + 2), ops[2]);
}

// The plot window learns what it shows from the outcome, not from the main
// window: the texts as shown, the separator, the analysis and the size.
TEST(DrawCommandTest, DescribesThePlot) {
  const DrawOutcome outcome = DrawTyped(" -1", "1", {"", "", "", "1", "", "", "1", "0"});
  const PlotDescription& plot = outcome.plot;
  EXPECT_EQ((std::array<std::string, 6>{" -1", "1", "-Inf", "-0.047", "+Inf", "0.007"}),
            (std::array{plot.a, plot.b, plot.inf, plot.x_of_inf, plot.sup, plot.x_of_sup}));
  EXPECT_EQ('.', plot.separator);
  EXPECT_EQ(755, plot.client_width);
  EXPECT_EQ(444, plot.client_height);
  EXPECT_REAL_EQ(-1.0L, plot.state.A);
  EXPECT_REAL_EQ(1.0L, plot.state.B);
  EXPECT_EQ((std::array<Real, 8>{0, 0, 0, 1, 0, 0, 1, 0}), plot.state.Coeffs);
  EXPECT_REAL_EQ(-20.0L, plot.state.InfY);
  EXPECT_REAL_EQ(20.0L, plot.state.SupY);
  EXPECT_REAL_EQ(-1.0L, plot.state.Xs[0]);

  // Another command describes its own plot, with its own separator.
  const DrawOutcome comma = DrawTyped("0", "2,5", {"", "", "1,5", "", "", "", "", ""}, ',');
  const PlotDescription& p = comma.plot;
  EXPECT_EQ((std::array<std::string, 6>{"0", "2,5", "0,000", "0,000", "3,750", "2,500"}),
            (std::array{p.a, p.b, p.inf, p.x_of_inf, p.sup, p.x_of_sup}));
  EXPECT_EQ(',', p.separator);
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

class DrawSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(DrawSpread, ConstantOnlyBelowTheTolerance) {
  const SpreadCase& c = GetParam();
  const DrawOutcome outcome = DrawTyped("0", "300", {"", "", c.slope, "", "", "", "", ""});
  EXPECT_REAL_EQ(c.spread, outcome.plot.state.SupY - outcome.plot.state.InfY);
  EXPECT_EQ(c.constant, outcome.constant);
  EXPECT_EQ(!c.constant, outcome.Plotted());
}

INSTANTIATE_TEST_SUITE_P(Spreads, DrawSpread, ::testing::ValuesIn(kSpreadCases),
                         testing::CaseName());

// A text that is not a number decides nothing after it: no results, no
// message, no plot (the window keeps what it showed).
TEST(DrawCommandTest, ANonNumberEndsTheCommandBeforeAnyResult) {
  for (const char* a : {"x", "1,5", "1E5000"}) {
    const DrawOutcome outcome = DrawTyped(a, "1", {"", "", "", "1", "", "", "1", "0"});
    EXPECT_EQ(std::string("'") + a + "' is not a valid floating point value", ErrorOf(outcome));
    EXPECT_FALSE(outcome.coefficients);
    EXPECT_FALSE(outcome.results);
    EXPECT_FALSE(outcome.constant);
    EXPECT_FALSE(outcome.Plotted());
  }
  const DrawOutcome later = DrawTyped("-1", "1", {"", "", "", "1", "", "1e", "--1", "0"});
  EXPECT_EQ("'--1' is not a valid floating point value", ErrorOf(later));
  EXPECT_EQ((Coefficients{"0", "0", "0", "1", "0", "1e", "--1", "0"}), later.coefficients);
  EXPECT_FALSE(later.results);
}

struct StudyCase {
  const char* name;
  friend void PrintTo(const StudyCase& c, std::ostream* os) { *os << c.name; }
  StudyAsked asked;
  const char* a;
  const char* b;
  Coefficients coeffs;
  // How the study is asked for, if it is: with the points' positions or not.
  std::optional<StudyPositions> positions;
  StudyForms forms = StudyForms::kWithout;  // and with exact forms or not
};

constexpr StudyAsked kRecords{.records = true}, kMarks{.marks = true},
    kBoth{.records = true, .marks = true}, kExact{.records = true, .forms = true},
    kMarksExact{.forms = true, .marks = true};
const Coefficients kReciprocal = {"", "", "", "1", "", "", "1", "0"};
const Coefficients kFlat = {"", "", "", "2"};

// One study a draw at most, whoever asks: the records for every F sampled,
// the marks for an F plotted, with the positions the marks need; exact
// forms only for the records.
const StudyCase kStudyCases[] = {
    {"nothing asked", {}, "-1", "1", kReciprocal, std::nullopt},
    {"records", kRecords, "-1", "1", kReciprocal, StudyPositions::kWithout},
    {"marks", kMarks, "-1", "1", kReciprocal, StudyPositions::kWith},
    {"records and marks", kBoth, "-1", "1", kReciprocal, StudyPositions::kWith},
    {"records of a constant", kRecords, "-1", "1", kFlat, StudyPositions::kWithout},
    {"marks of a constant", kMarks, "-1", "1", kFlat, std::nullopt},
    {"both of a constant", kBoth, "-1", "1", kFlat, StudyPositions::kWithout},
    {"records with forms", kExact, "-1", "1", kReciprocal, StudyPositions::kWithout,
     StudyForms::kWith},
    {"forms without records", kMarksExact, "-1", "1", kReciprocal, StudyPositions::kWith},
    {"records after a bad text", kRecords, "x", "1", kReciprocal, std::nullopt},
    {"records after a fault", kBoth, "-1E4932", "1E4932", {}, std::nullopt},
};

class DrawStudy : public ::testing::TestWithParam<StudyCase> {};

TEST_P(DrawStudy, StudiesOnceWhatIsAsked) {
  const StudyCase& c = GetParam();
  const StudyDouble study;
  const DrawOutcome outcome = Draw({c.a, c.b, c.coeffs}, '.', kW, kH, c.asked, study.Function());
  const auto calls = study.Calls();
  ASSERT_EQ(c.positions ? 1u : 0u, calls.size());
  EXPECT_EQ(c.positions.has_value(), outcome.study.has_value());
  EXPECT_FALSE(outcome.study_fault);
  if (!c.positions) return;
  const PlotState& s = outcome.plot.state;
  EXPECT_EQ(SubjectOf(s), calls[0].subject);
  EXPECT_EQ((StudySubject{s.Coeffs, s.A, s.B}), calls[0].subject);
  EXPECT_EQ(*c.positions, calls[0].positions);
  EXPECT_EQ(c.forms, calls[0].forms);
  // The study of the F sampled, as the study's module makes it.
  EXPECT_EQ(StudyRecords(StudyOnDemand(s.Coeffs, s.A, s.B)), StudyRecords(*outcome.study));
}

INSTANTIATE_TEST_SUITE_P(Asked, DrawStudy, ::testing::ValuesIn(kStudyCases), testing::CaseName());

// A study that fails (the module missing, no memory) is in the outcome,
// after everything the draw decided, which stays as it was.
TEST(DrawCommandTest, AFailedStudyIsInTheOutcome) {
  const StudyMaker missing = testing::MissingStudyModule();
  const auto full = [](const std::array<Real, 8>&, Real, Real, StudyPositions,
                       StudyForms) -> FunctionStudy { throw std::bad_alloc(); };
  const DrawOutcome plain = DrawTyped("-1", "1", kReciprocal);
  for (const StudyMaker& study : {StudyMaker(missing), StudyMaker(full)}) {
    const DrawOutcome outcome = Draw({"-1", "1", kReciprocal}, '.', kW, kH, kBoth, study);
    ASSERT_TRUE(outcome.study_fault);
    EXPECT_FALSE(outcome.study);
    EXPECT_FALSE(outcome.fault);
    EXPECT_TRUE(outcome.Plotted());
    EXPECT_EQ(ResultsOf(plain), ResultsOf(outcome));
    EXPECT_EQ(plain.plot.state.Ys, outcome.plot.state.Ys);
  }
}

// The one rule of the clip-level markers: the result boxes show the marker
// of their own side only, the plot's readout both.
TEST(ValueTextTest, MarkersBelongToTheirSide) {
  EXPECT_EQ("-Inf", ValueText(-20, '.'));
  EXPECT_EQ("+Inf", ValueText(20, '.'));
  EXPECT_EQ("-Inf", ValueText(-20, '.', Markers::kLow));
  EXPECT_EQ("20.000", ValueText(20, '.', Markers::kLow));
  EXPECT_EQ("-20.000", ValueText(-20, '.', Markers::kHigh));
  EXPECT_EQ("+Inf", ValueText(20, ',', Markers::kHigh));
  EXPECT_EQ("19,500", ValueText(19.5L, ',', Markers::kBoth));
}

TEST(DrawCommandTest, ArithmeticFaultInSamplingComesBeforeAnyResult) {
  const DrawOutcome outcome = DrawTyped("-1E4932", "1E4932", {});
  ASSERT_TRUE(outcome.fault);
  EXPECT_THROW(std::rethrow_exception(outcome.fault), OverflowError);
  EXPECT_FALSE(outcome.results);
  EXPECT_FALSE(outcome.Plotted());
}

TEST(DrawCommandTest, CommaSeparatorReadsAndWritesCommas) {
  EXPECT_EQ((std::array<std::string, 4>{"-0,750", "3,750", "-0,500", "2,500"}),
            ResultsOf(DrawTyped("-0,5", "2,5", {"", "", "1,5"}, ',')));
  EXPECT_EQ("'-0.5' is not a valid floating point value",
            ErrorOf(DrawTyped("-0.5", "2,5", {}, ',')));
}

}  // namespace
}  // namespace grafici
