// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study made on a thread of its own: the plot is drawn at once, its
// marks and "Studio di F" follow when the study arrives, a later draw
// supersedes an earlier study, a study that fails shows one error box, and
// closing the windows never waits for a study under way. The study is the
// real one, held back until each test lets it through.
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <stdexcept>
#include <string>

#include "canvas/raster_canvas.h"
#include "support/message_boxes.h"
#include "support/study_double.h"
#include "support/wait_until.h"
#include "ui/study_window.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

// "Studio di F", when it is shown.
StudyWindow* Studio() {
  StudyWindow* studio = OwnedWindow<StudyWindow>(plot_window);
  return studio && studio->isVisible() ? studio : nullptr;
}

class StudyArrivalTest : public WindowTest {
 protected:
  StudyMaker StudyToUse() const override { return study.Function(); }

  // (x³ − x)/(x² − 4) on [−5, 5]: every kind of mark.
  static void DrawOddCubic() {
    Enter("-5", "5", {"1", "0", "-1", "0", "0", "1", "0", "-4"});
    Button(main_window, "draw_button")->click();
  }

  // The plot shown as the plot window would draw it with the marks of
  // `marks` (none when null), pixel for pixel against its surface.
  static bool SurfaceShows(const FunctionStudy* marks) {
    const RasterCanvas* surface = plot_window->Surface();
    if (!surface || !plot_window->PlotShown()) return false;
    RasterCanvas expected(surface->Width(), surface->Height(), kNeverDrawn);
    DrawPicture(*plot_window->PlotShown(), plot_window->Layers(), marks, expected);
    for (int y = 0; y < surface->Height(); ++y) {
      for (int x = 0; x < surface->Width(); ++x) {
        if (surface->Pixel(x, y) != expected.Pixel(x, y)) return false;
      }
    }
    return true;
  }

  // The study of the plot shown, made here.
  static FunctionStudy StudyOfThePlot() {
    const PlotState& s = plot_window->PlotShown()->state;
    return StudyOnDemand(s.Coeffs, s.A, s.B, StudyPositions::kWith, StudyForms::kWith);
  }

  StudyDouble study{StudyDouble::Gate::kHeld};
};

// Disegna with "Punti notevoli" on: the plot at once, without marks, while
// the study is held; its marks when it arrives.
TEST_F(StudyArrivalTest, ThePlotIsDrawnBeforeTheStudyAndItsMarksWhenItArrives) {
  plot_window->SetPointsShown(true);
  DrawOddCubic();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 1; }));
  EXPECT_TRUE(plot_window->StudyUnderWay());
  EXPECT_TRUE(SurfaceShows(nullptr));

  study.Pass();
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  const FunctionStudy made = StudyOfThePlot();
  EXPECT_FALSE(SurfaceShows(nullptr));
  EXPECT_TRUE(SurfaceShows(&made));
  EXPECT_EQ(study.Started(), 1);
}

// "Punti notevoli" turned on over a plot: the plot stays as it is until
// the study arrives; turned off and on again, the study at hand is used.
TEST_F(StudyArrivalTest, PointsTurnedOnMarkThePlotWhenTheStudyArrives) {
  DrawOddCubic();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  EXPECT_EQ(study.Started(), 0);  // nothing asks for it
  QTest::keyClick(plot_window, Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 1; }));
  EXPECT_TRUE(SurfaceShows(nullptr));

  study.Pass();
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  const FunctionStudy made = StudyOfThePlot();
  EXPECT_TRUE(SurfaceShows(&made));

  QTest::keyClick(plot_window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(SurfaceShows(nullptr));
  QTest::keyClick(plot_window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(SurfaceShows(&made));
  EXPECT_EQ(study.Started(), 1);
}

// A draw of another F while the study of the first is under way: that
// study runs to its end and is dropped; neither the plot nor "Studio di F"
// ever shows it, and the study of the F drawn last arrives in both.
TEST_F(StudyArrivalTest, ALaterDrawSupersedesAnEarlierStudy) {
  plot_window->SetPointsShown(true);
  DrawOddCubic();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  plot_window->Menu().Study();  // the study under way serves it too
  ASSERT_NE(Studio(), nullptr);
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 1; }));
  EXPECT_TRUE(Studio()->Computing());
  EXPECT_EQ(Studio()->Text(), QStringLiteral("Studio in corso…"));
  KeepForViewing(Studio()->grab().toImage(), "study_computing.png");

  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  EXPECT_TRUE(Studio()->Computing());
  study.Pass();  // the odd cubic's study ends; the reciprocal's starts
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 2; }));
  QCoreApplication::sendPostedEvents();  // the odd cubic's arrival, dropped
  EXPECT_TRUE(Studio()->Computing());
  EXPECT_EQ(Studio()->Text(), QStringLiteral("Studio in corso…"));
  EXPECT_TRUE(Studio()->Latex().isEmpty());
  EXPECT_TRUE(SurfaceShows(nullptr));
  const auto calls = study.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].subject, calls[1].subject);
  EXPECT_EQ(calls[1].subject, SubjectOf(plot_window->PlotShown()->state));
  for (const auto& call : calls) {  // what the marks and the window's exact forms need
    EXPECT_EQ(call.positions, StudyPositions::kWith);
    EXPECT_EQ(call.forms, StudyForms::kWith);
  }

  study.Pass();
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  const FunctionStudy made = StudyOfThePlot();
  EXPECT_FALSE(Studio()->Computing());
  StudyWindow expected(*plot_window);
  expected.ShowStudy(made);
  EXPECT_EQ(Studio()->Text(), expected.Text());
  EXPECT_TRUE(SurfaceShows(&made));
  EXPECT_EQ(study.Started(), 2);
}

class FailingStudyTest : public WindowTest {
 protected:
  StudyMaker StudyToUse() const override { return study.Function(); }

  StudyDouble study{StudyDouble::Gate::kOpen, MissingStudyModule()};
};

// The marks and "Studio di F" both wait for the one study that fails: one
// error box, the plot without marks, "Studio di F" hidden.
TEST_F(FailingStudyTest, AStudyThatFailsShowsOneErrorBox) {
  Enter("-5", "5", {"1", "0", "-1", "0", "0", "1", "0", "-4"});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  MessageBoxAnswerer boxes;
  QStringList& texts = boxes.texts;
  plot_window->Menu().Study();
  ASSERT_TRUE(WaitUntil([&texts] { return !texts.isEmpty(); }));
  EXPECT_EQ(Studio(), nullptr);
  texts.clear();

  plot_window->SetPointsShown(true);
  plot_window->Menu().Study();
  ASSERT_TRUE(WaitUntil([this] { return study.Finished() == 2; }));
  ASSERT_TRUE(WaitUntil([&texts] { return !texts.isEmpty(); }));
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  QTest::qWait(50);  // time for a second box, which must not come
  EXPECT_EQ(
      texts,
      QStringList{QStringLiteral("Lo studio non è disponibile: manca il modulo grafici-study.")});
  EXPECT_EQ(Studio(), nullptr);
  EXPECT_EQ(study.Started(), 2);
}

// Closing the windows while a study runs: nothing waits for it (it cannot
// be interrupted), and when it ends nothing receives it.
TEST_F(StudyArrivalTest, ClosingNeverWaitsForAStudyUnderWay) {
  plot_window->SetPointsShown(true);
  DrawOddCubic();
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 1; }));
  Application::Instance().DestroyWindows();
  EXPECT_EQ(plot_window, nullptr);
  EXPECT_EQ(study.Finished(), 0);  // not waited for: still held
  study.Pass();
  ASSERT_TRUE(WaitUntil([this] { return study.Finished() == 1; }));
  QTest::qWait(20);  // its end, delivered to nothing
}

}  // namespace
}  // namespace grafici::testing
