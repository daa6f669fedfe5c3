// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's result boxes' tool tips, as a hover brings them: what
// the box holds at once, and what the study finds once it arrives, asked
// when a tip is first shown; without the study, no error box and the first
// sentence alone.
#include <QHelpEvent>
#include <QToolTip>
#include <stdexcept>

#include "support/message_boxes.h"
#include "support/study_double.h"
#include "support/wait_until.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

// The tip the box shows on hovering over its middle.
QString HoverTip(const char* box_name) {
  QLineEdit* box = Box(main_window, box_name);
  const QPoint middle = box->rect().center();
  QHelpEvent hover(QEvent::ToolTip, middle, box->mapToGlobal(middle));
  QApplication::sendEvent(box, &hover);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// x³ − 3x on [−4, 6], where the samples clipped at ±20 say Inf = -20.
void DrawCubic() {
  WindowTest::Enter("-4", "6", {"1", "0", "-3", "0", "0", "0", "0", "1"});
  Button(main_window, "draw_button")->click();
}

class ResultTipsTest : public WindowTest {
 protected:
  StudyMaker StudyToUse() const override { return study.Function(); }
  StudyDouble study{StudyDouble::Gate::kHeld};
};

TEST_F(ResultTipsTest, SayWhatTheBoxHoldsThenWhatTheStudyFinds) {
  DrawCubic();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  EXPECT_EQ(study.Started(), 0);  // nothing asks for the study before a tip
  EXPECT_EQ(HoverTip("inf_box"),
            QStringLiteral("Il più piccolo dei 301 campioni di F, troncata a ±20."));
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 1; }));
  EXPECT_EQ(study.Calls().front().subject, SubjectOf(plot_window->PlotShown()->state));
  study.Pass();
  const QString full = QStringLiteral(
      "Il più piccolo dei 301 campioni di F, troncata a ±20. "
      "Estremo inferiore esatto su [-4, 6]: -52, in x = -4.");
  EXPECT_TRUE(WaitUntil([&full] { return QToolTip::isVisible() && QToolTip::text() == full; }))
      << QToolTip::text().toStdString();
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    if (tip->inherits("QTipLabel") && tip->isVisible()) {
      KeepForViewing(tip->grab().toImage(), "result_tip.png");
    }
  }
  // The study at hand serves every box.
  EXPECT_EQ(HoverTip("sup_x_box"),
            QStringLiteral("Dove il più grande dei 301 campioni di F, troncata a ±20, è "
                           "raggiunto per primo. Estremo superiore esatto su [-4, 6]: 198, in "
                           "x = 6."));
  EXPECT_EQ(study.Started(), 1);
  // The designed texts stay: the tip is on hover only.
  EXPECT_TRUE(Box(main_window, "inf_box")->toolTip().isEmpty());
}

class ResultTipsWithoutStudyTest : public WindowTest {
 protected:
  StudyMaker StudyToUse() const override { return study.Function(); }
  StudyDouble study{
      StudyDouble::Gate::kOpen,
      [](const std::array<Real, 8>&, Real, Real, StudyPositions) -> FunctionStudy {
        throw std::runtime_error("Lo studio non è disponibile: manca il modulo grafici-study");
      }};
};

TEST_F(ResultTipsWithoutStudyTest, SayOnlyWhatTheBoxHoldsAndShowNoErrorBox) {
  DrawCubic();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  MessageBoxAnswerer boxes;
  const QString first = QStringLiteral("Il più grande dei 301 campioni di F, troncata a ±20.");
  EXPECT_EQ(HoverTip("sup_box"), first);
  ASSERT_TRUE(WaitUntil([this] { return study.Finished() == 1; }));
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  QTest::qWait(50);  // time for a box, which must not come
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
  EXPECT_EQ(HoverTip("sup_box"), first);
}

}  // namespace
}  // namespace grafici::testing
