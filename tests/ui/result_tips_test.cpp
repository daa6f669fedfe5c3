// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result boxes' tool tips: what each box holds, then the exact bound the
// study finds, once its study arrives; without the study's module, what the
// box holds alone, and no error box.
#include "ui/result_tips.h"

#include <QToolTip>
#include <stdexcept>
#include <string>

#include "support/message_boxes.h"
#include "support/study_double.h"
#include "support/wait_until.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

// Rests the pointer on the box named `name` until its tool tip shows.
bool HoverUntilTip(const char* name) {
  QLineEdit* box = Box(main_window, name);
  QTest::mouseMove(box, box->rect().center());
  return WaitUntil([] { return QToolTip::isVisible(); });
}

class ResultTipsTest : public WindowTest {
 protected:
  StudyMaker StudyToUse() const override { return study.Function(); }

  // x³ − 3x on [−4, 6]: the samples are clipped at ±20, the exact bounds
  // are −52 at −4 and 198 at 6.
  static void DrawCubic() {
    Enter("-4", "6", {"1", "0", "-3", "0", "", "", "", ""});
    Button(main_window, "draw_button")->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_window));
  }

  StudyDouble study{StudyDouble::Gate::kHeld};
};

TEST_F(ResultTipsTest, ATipSaysWhatTheBoxHoldsThenWhatTheStudyFinds) {
  DrawCubic();
  ASSERT_TRUE(HoverUntilTip("inf_box"));
  EXPECT_EQ(QToolTip::text(),
            QStringLiteral("Il più piccolo dei 301 campioni di F, troncata a ±20."));
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 1; }));

  study.Pass();
  ASSERT_TRUE(WaitUntil([] { return QToolTip::text().endsWith(QStringLiteral("in x = −4.")); }));
  EXPECT_EQ(QToolTip::text(),
            QStringLiteral("Il più piccolo dei 301 campioni di F, troncata a ±20.\nEstremo "
                           "inferiore esatto su [−4, 6]: −52, in x = −4."));
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    if (tip->objectName() == QStringLiteral("qtooltip_label") && tip->isVisible()) {
      KeepForViewing(tip->grab().toImage(), "inf_tip.png");
    }
  }

  // The study at hand serves every box at once.
  QToolTip::hideText();
  ASSERT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }));
  ASSERT_TRUE(HoverUntilTip("sup_x_box"));
  EXPECT_EQ(QToolTip::text(),
            QStringLiteral("L'ascissa del primo campione in cui F vale Sup(F).\nEstremo "
                           "superiore esatto su [−4, 6]: 198, in x = 6."));
  EXPECT_EQ(study.Started(), 1);
}

// A later draw drops the study the tips waited for: no study is made for
// results no longer shown.
TEST_F(ResultTipsTest, ALaterDrawDropsTheStudyTheTipsWaitedFor) {
  DrawCubic();
  ASSERT_TRUE(HoverUntilTip("inf_box"));
  ASSERT_TRUE(WaitUntil([this] { return study.Started() == 1; }));
  plot_window->SetPointsShown(true);
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  study.Pass(2);  // the cubic's, thrown away, then the reciprocal's for the marks
  ASSERT_TRUE(WaitUntil([this] { return study.Finished() == 2; }));
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  QTest::qWait(50);  // time for a third study, which must not be asked
  EXPECT_EQ(study.Started(), 2);
}

class TipsWithoutStudyTest : public WindowTest {
 protected:
  StudyMaker StudyToUse() const override { return study.Function(); }

  StudyDouble study{StudyDouble::Gate::kOpen, MissingStudyModule()};
};

TEST_F(TipsWithoutStudyTest, WithoutTheStudyTheTipSaysOnlyWhatTheBoxHolds) {
  MessageBoxAnswerer boxes;
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_window));
  ASSERT_TRUE(HoverUntilTip("sup_box"));
  ASSERT_TRUE(WaitUntil([this] { return study.Finished() == 1; }));
  QTest::qWait(50);  // time for an error box, which must not come
  EXPECT_EQ(QToolTip::text(),
            QStringLiteral("Il più grande dei 301 campioni di F, troncata a ±20."));
  EXPECT_TRUE(boxes.texts.isEmpty());
}

// The bound's sentence for each way a bound can be, from the real study.
TEST(ResultTip, SaysHowTheExactBoundIsReached) {
  const struct {
    std::array<Real, 8> coefficients;
    Real a, b;
    ResultBox box;
    const char* tip;
  } cases[] = {
      {{0, 1, 0, -1, 0, 0, 0, 1},
       -5,
       5,
       ResultBox::kSup,
       "Il più grande dei 301 campioni di F, troncata a ±20.\nEstremo superiore esatto su [−5, 5]: "
       "24, in x = −5 e x = 5."},
      {{0, 0, 0, 1, 0, 0, 1, 0},
       -1,
       1,
       ResultBox::kInf,
       "Il più piccolo dei 301 campioni di F, troncata a ±20.\nEstremo inferiore esatto su [−1, "
       "1]: −∞ (F non è limitata inferiormente)."},
      {{0, 0, 0, 1, 0, 0, 1, 0},
       -1,
       1,
       ResultBox::kXOfSup,
       "L'ascissa del primo campione in cui F vale Sup(F).\nEstremo superiore esatto su [−1, 1]: "
       "+∞ (F non è limitata superiormente)."},
      // (x − 1)/(x² − 1) on [1, 3]: the sup is the limit at the hole x = 1.
      {{0, 0, 1, -1, 0, 1, 0, -1},
       1,
       3,
       ResultBox::kSup,
       "Il più grande dei 301 campioni di F, troncata a ±20.\nEstremo superiore esatto su [1, 3]: "
       "0.5, non raggiunto."},
      // 1/x on [0, 0]: no point of the domain.
      {{0, 0, 0, 1, 0, 0, 1, 0},
       0,
       0,
       ResultBox::kInf,
       "Il più piccolo dei 301 campioni di F, troncata a ±20.\nSu [0, 0] F non è definita in "
       "alcun punto."},
      {{0, 0, 0, 1, 0, 0, 0, 0},
       0,
       1,
       ResultBox::kXOfInf,
       "L'ascissa del primo campione in cui F vale Inf(F).\nF non è definita in alcun punto."},
  };
  for (const auto& c : cases) {
    const FunctionStudy study = StudyOnDemand(c.coefficients, c.a, c.b);
    EXPECT_EQ(ResultTip(c.box, &study), QString::fromUtf8(c.tip));
  }
}

}  // namespace
}  // namespace grafici::testing
