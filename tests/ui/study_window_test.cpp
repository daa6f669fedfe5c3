// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Studio di F": opened from the plot window's menu and its key, beside the
// plot window, grouped sentences for the eye and the screen reader, the
// command line's records on the clipboard, following each new draw.
#include "ui/study_window.h"

#include <dlfcn.h>

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <string>

#include "core/errors.h"
#include "support/message_boxes.h"
#include "support/wait_until.h"
#include "ui/plot_menu.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

class StudyWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // (x³ − x)/(x² − 4) on [−5, 5].
    Enter("-5", "5", {"1", "0", "-1", "0", "0", "1", "0", "-4"});
    Button(main_window, "draw_button")->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  }

  static QAction* StudyAction() {
    for (QAction* action : plot_window->Menu().Items().actions()) {
      if (action->text() == QStringLiteral("Studio della funzione…")) return action;
    }
    return nullptr;
  }

  // The study window beside the plot window, once made: a window of the plot
  // window's own.
  static StudyWindow* Study() { return OwnedWindow<StudyWindow>(plot_window); }

  // The study is made on a thread of its own: its arrival, and the events
  // that follow it (the tree lays its new lines out for screen readers).
  static bool Arrived(const StudyWindow& study) {
    const bool arrived = WaitUntil([&study] { return !study.Computing(); });
    QApplication::processEvents();
    return arrived;
  }
};

constexpr char kOddCubicText[] =
    "Dominio\n"
    "  Tutti i numeri reali tranne x = -2, 2.\n"
    "Zeri\n"
    "  x = -1, molteplicità 1\n"
    "  x = 0, molteplicità 1\n"
    "  x = 1, molteplicità 1\n"
    "Poli e asintoti verticali\n"
    "  x = -2, ordine 1: asintoto verticale x = -2\n"
    "  x = 2, ordine 1: asintoto verticale x = 2\n"
    "Discontinuità eliminabili\n"
    "  nessuna\n"
    "Asintoto orizzontale/obliquo\n"
    "  obliquo: y = 1·x + 0\n"
    "Segno\n"
    "  negativa su (-inf, -2)\n"
    "  positiva su (-2, -1)\n"
    "  negativa su (-1, 0)\n"
    "  positiva su (0, 1)\n"
    "  negativa su (1, 2)\n"
    "  positiva su (2, +inf)\n"
    "Massimi e minimi relativi\n"
    "  massimo in x = -3.259367329, F(x) = -4.735646989\n"
    "  minimo in x = -0.6136160176, F(x) = -0.1055821942\n"
    "  massimo in x = 0.6136160176, F(x) = 0.1055821942\n"
    "  minimo in x = 3.259367329, F(x) = 4.735646989\n"
    "Flessi\n"
    "  x = 0, F(x) = 0\n"
    "Su [-5, 5]\n"
    "  inf F = -inf, non raggiunto\n"
    "  sup F = +inf, non raggiunto";

TEST_F(StudyWindowTest, OpensFromTheMenuBesideThePlot) {
  QAction* action = StudyAction();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  EXPECT_TRUE(action->isEnabled());
  action->trigger();
  StudyWindow* study = Study();
  ASSERT_NE(study, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(study));
  EXPECT_EQ(study->windowTitle(), QStringLiteral("Studio di F"));
  ASSERT_TRUE(Arrived(*study));
  EXPECT_EQ(study->Text(), QString::fromUtf8(kOddCubicText));
  EXPECT_GT(study->frameGeometry().left(), plot_window->frameGeometry().left());
  // The plot window and its pixels are as they were.
  EXPECT_TRUE(plot_window->isVisible());
}

TEST_F(StudyWindowTest, OpensWithItsKey) {
  QTest::keyClick(plot_window, Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(Study(), nullptr);
  EXPECT_TRUE(Study()->isVisible());
}

TEST_F(StudyWindowTest, CopiesTheCommandLineRecords) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(&study.CopyButton(), Qt::LeftButton);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied, study.Records());
  EXPECT_TRUE(
      copied.startsWith(QStringLiteral("zero\t-1\t1\nzero\t0\t1\nzero\t1\t1\npolo\t-2\t1\n")))
      << copied.toStdString();
  EXPECT_TRUE(
      copied.contains(QStringLiteral("flesso\t0\t0\ninf\t-inf\t-\nsup\t+inf\t-\n"
                                     "funzione\t(x^3 - x)/(x^2 - 4)\n")))
      << copied.toStdString();
  EXPECT_TRUE(
      copied.contains(QStringLiteral("parita\tdispari\nintercetta\t0\n"
                                     "limite\t-inf\t-inf\nlimite\t+inf\t+inf\n"
                                     "limite_sinistro\t-2\t-inf\nlimite_sinistro\t2\t-inf\n"
                                     "limite_destro\t-2\t+inf\nlimite_destro\t2\t+inf\n"
                                     "crescente\t-inf\t-3.259367329\n")))
      << copied.toStdString();
  EXPECT_TRUE(copied.endsWith(QStringLiteral("concava\t-inf\t-2\nconcava\t0\t2\n")))
      << copied.toStdString();
}

// A sign interval ends at a hole; a bound reached twice says both places.
TEST_F(StudyWindowTest, ShowsIntervalsCutAtHolesAndEveryPlaceOfABound) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  // (x − 1)/(x² − 1) on [-5, 5].
  Enter("-5", "5", {"0", "0", "1", "-1", "0", "1", "0", "-1"});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(study));
  EXPECT_TRUE(
      study.Text().contains(QStringLiteral("  negativa su (-inf, -1)\n"
                                           "  positiva su (-1, 1)\n"
                                           "  positiva su (1, +inf)\n")))
      << study.Text().toStdString();
  // x² − 1 on [-5, 5].
  Enter("-5", "5", {"0", "1", "0", "-1", "0", "0", "0", "1"});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(study));
  EXPECT_TRUE(
      study.Text().endsWith(QStringLiteral("  inf F = -1, raggiunto in x = 0\n"
                                           "  sup F = 24, raggiunto in x = -5, x = 5")))
      << study.Text().toStdString();
}

TEST_F(StudyWindowTest, FollowsEachNewDrawWhileShown) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  // A constant function draws nothing, yet the study follows it.
  Enter("1", "3", {"0", "0", "2", "-2", "0", "0", "1", "-1"});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(study));
  EXPECT_EQ(study.Text(), QStringLiteral("Dominio\n"
                                         "  F è costante: F(x) = 2.\n"
                                         "  Tutti i numeri reali tranne x = 1.\n"
                                         "Discontinuità eliminabili\n"
                                         "  x = 1, dove F tende a 2\n"
                                         "Su [1, 3]\n"
                                         "  inf F = 2, raggiunto in x = 3\n"
                                         "  sup F = 2, raggiunto in x = 3"));
  // A draw that fails leaves the study as it was.
  const QString before = study.Text();
  Type(Box(main_window, "num_c_box"), QStringLiteral("x"));
  EXPECT_THROW(main_window->OnDraw(), ConvertError);  // the button shows it in a box
  EXPECT_EQ(study.Text(), before);
}

TEST_F(StudyWindowTest, HiddenItStaysAsItWas) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  study.hide();
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  EXPECT_EQ(study.Text(), QString::fromUtf8(kOddCubicText));
}

TEST_F(StudyWindowTest, ScreenReadersReadEveryLine) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  auto* tree = study.findChild<QTreeWidget*>();
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(tree->accessibleName().isEmpty());
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
  ASSERT_NE(view, nullptr);
  // Every line is an item a screen reader reads by its text.
  QStringList read;
  for (int i = 0; i < view->childCount(); ++i) {
    const QString text = view->child(i)->text(QAccessible::Name);
    if (!text.isEmpty()) read << text;
  }
  EXPECT_TRUE(read.contains(QStringLiteral("Flessi"))) << read.join('|').toStdString();
  EXPECT_TRUE(read.contains(QStringLiteral("x = 0, F(x) = 0"))) << read.join('|').toStdString();
  EXPECT_FALSE(study.CopyButton().accessibleDescription().isEmpty());
}

// The study comes from its module: without it, the menu's command says so in
// the error box, and the program goes on; with it back, the same command
// studies. Only where the module is not loaded yet (CTest runs each test in
// a process of its own).
TEST_F(StudyWindowTest, WithoutItsModuleTheErrorBoxSaysSo) {
  const std::string module = GRAFICI_BUILT_MODULE_DIR "/grafici-study.so";
  if (::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD)) GTEST_SKIP() << "loaded already";
  const QByteArray folder = qgetenv("GRAFICI_MODULE_DIR");
  qunsetenv("GRAFICI_MODULE_DIR");
  // The study fails on its own thread: the box comes when that arrives.
  MessageBoxAnswerer boxes;
  const QStringList& texts = boxes.texts;
  StudyAction()->trigger();
  ASSERT_TRUE(WaitUntil([&texts] { return !texts.isEmpty(); }));
  qputenv("GRAFICI_MODULE_DIR", folder);
  EXPECT_EQ(
      texts,
      QStringList{QStringLiteral("Lo studio non è disponibile: manca il modulo grafici-study.")});
  EXPECT_TRUE(Study() == nullptr || !Study()->isVisible());

  StudyAction()->trigger();
  ASSERT_NE(Study(), nullptr);
  EXPECT_TRUE(Study()->isVisible());
  ASSERT_TRUE(Arrived(*Study()));
  EXPECT_EQ(Study()->Text(), QString::fromUtf8(kOddCubicText));
  EXPECT_EQ(texts.size(), 1);  // one box for the one study that failed
}

}  // namespace
}  // namespace grafici::testing
