// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming in the plot window: a drag, the wheel, + and −, each writing the
// new a and b into the main window's boxes and drawing as Disegna does; the
// history walked with Backspace, Alt+Left and Alt+Right; the scale.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRubberBand>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "command/plot_zoom.h"
#include "plot/plot_area.h"
#include "support/real_testing.h"
#include "support/wait_until.h"
#include "text/decimal_separator.h"
#include "text/format_shortest.h"
#include "text/parse_real.h"
#include "ui/plot_menu.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

using ZoomTest = WindowTest;

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// The plot now shown.
PlotDescription Shown() {
  EXPECT_TRUE(plot_window->PlotShown());
  return plot_window->PlotShown().value_or(PlotDescription{});
}

void Drag(int from, int to, int row = 200) {
  QTest::mousePress(plot_window, Qt::LeftButton, {}, QPoint(from, row));
  QTest::mouseMove(plot_window, QPoint((from + to) / 2, row));
  QTest::mouseMove(plot_window, QPoint(to, row));
  QTest::mouseRelease(plot_window, Qt::LeftButton, {}, QPoint(to, row));
}

void Wheel(int column, int notches) {
  const QPointF at(column, 200);
  QWheelEvent wheel(at, plot_window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(plot_window, &wheel);
}

// What a step should leave in the boxes of a and b, from the plot before it.
using Expected = std::function<std::pair<std::string, std::string>(const PlotDescription&)>;

// The shortest texts of the map's abscissas at two columns.
Expected Columns(int from, int to) {
  return [from, to](const PlotDescription& before) {
    const PlotMap map = MapOf(before);
    return std::pair(FormatShortest(ColumnAbscissa(map, from), DecimalSeparator()),
                     FormatShortest(ColumnAbscissa(map, to), DecimalSeparator()));
  };
}

// [a, b] scaled by `factor` around x(before).
Expected Around(std::function<Real(const PlotDescription&)> x, Real factor) {
  return [x, factor](const PlotDescription& before) {
    const Real at = x(before);
    return std::pair(FormatShortest(at + (before.state.A - at) * factor, DecimalSeparator()),
                     FormatShortest(at + (before.state.B - at) * factor, DecimalSeparator()));
  };
}

// A user's session on 1/x: every step's texts in the boxes, the plot drawn
// with them (results shown), and the texts reading back to the values the
// step chose.
TEST_F(ZoomTest, ZoomsAndTheHistoryAsAUserMeetsThem) {
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return [k, m] { QTest::keyClick(plot_window, k, m); };
  };
  const auto middle = [](const PlotDescription& p) { return p.state.A / 2 + p.state.B / 2; };
  const struct {
    const char* name;
    std::function<void()> act;
    Expected expected;
  } steps[] = {
      {"a drag from left to right", [] { Drag(200, 400); }, Columns(200, 400)},
      {"a drag of two pixels is a click", [] { Drag(300, 302); }, nullptr},
      {"a drag from right to left", [] { Drag(600, 150); }, Columns(150, 600)},
      {"the wheel forwards zooms in around the pointer", [] { Wheel(250, 1); },
       Around([](const PlotDescription& p) { return ColumnAbscissa(MapOf(p), 250); }, Real(1) / 2)},
      {"the wheel backwards zooms out", [] { Wheel(500, -1); },
       Around([](const PlotDescription& p) { return ColumnAbscissa(MapOf(p), 500); }, 2)},
      {"+ with no cursor zooms in around the middle", key(Qt::Key_Plus),
       Around(middle, Real(1) / 2)},
      {"- zooms out", key(Qt::Key_Minus), Around(middle, 2)},
      {"Backspace goes back", key(Qt::Key_Backspace), nullptr},  // checked below
      {"Alt+Left goes back", key(Qt::Key_Left, Qt::AltModifier), nullptr},
  };
  std::vector<std::pair<std::string, std::string>> drawn = {{"-1", "1"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const PlotDescription before = Shown();
    step.act();
    QApplication::processEvents();
    const PlotDescription after = Shown();
    if (!step.expected) continue;
    const auto [a, b] = step.expected(before);
    EXPECT_EQ(Text(Box(main_window, "a_box")), a);
    EXPECT_EQ(Text(Box(main_window, "b_box")), b);
    EXPECT_EQ(after.a, a) << "drawn with the texts written";
    EXPECT_EQ(after.b, b);
    EXPECT_TRUE(Box(main_window, "inf_box")->isVisible()) << "the results of the draw";
    EXPECT_TRUE(SameBits(after.state.A, ParseReal(a, DecimalSeparator())));
    EXPECT_TRUE(SameBits(after.state.B, ParseReal(b, DecimalSeparator())));
    drawn.emplace_back(a, b);
  }
  // After six zooms and two steps back: the fifth interval drawn. Back to
  // the start, its texts as typed; forward to the end; a new drawing drops
  // what was ahead.
  ASSERT_EQ(drawn.size(), 7u);
  const auto shows = [](const std::pair<std::string, std::string>& texts) {
    EXPECT_EQ(Text(Box(main_window, "a_box")), texts.first);
    EXPECT_EQ(Text(Box(main_window, "b_box")), texts.second);
    EXPECT_EQ(Shown().a, texts.first);
  };
  shows(drawn[4]);
  for (int i = 0; i < 10; ++i) plot_window->GoBack();
  shows(drawn[0]);
  EXPECT_EQ(Text(Box(main_window, "a_box")), "-1") << "the text typed, not a number's text";
  QTest::keyClick(plot_window, Qt::Key_Right, Qt::AltModifier);
  shows(drawn[1]);
  WindowTest::Type(Box(main_window, "b_box"), "0.5");
  Button(main_window, "draw_button")->click();  // Disegna
  EXPECT_FALSE(plot_window->History().CanGoForward());
  plot_window->GoBack();
  shows(drawn[1]);
  plot_window->GoForward();
  shows({drawn[1].first, "0.5"});
}

// Keys typed into the window go to its focused "Ritorna" button first, which
// takes the arrows with any modifier: the history's keys reach the window
// all the same, and the focus stays on the button.
TEST_F(ZoomTest, TheHistoryKeysPassTheFocusedButton) {
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  plot_window->activateWindow();
  Button(plot_window, "back_button")->setFocus();
  Drag(200, 400);
  using Texts = std::pair<std::string, std::string>;
  const Texts typed{"-1", "1"},
      zoomed{Text(Box(main_window, "a_box")), Text(Box(main_window, "b_box"))};
  ASSERT_NE(zoomed, typed);
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Texts shown;
  } steps[] = {
      {"Alt+Left goes back", Qt::Key_Left, Qt::AltModifier, typed},
      {"Alt+Right goes forward", Qt::Key_Right, Qt::AltModifier, zoomed},
      {"Backspace goes back", Qt::Key_Backspace, Qt::NoModifier, typed},
      {"Alt+Right again", Qt::Key_Right, Qt::AltModifier, zoomed},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
    EXPECT_EQ(Text(Box(main_window, "a_box")), step.shown.first);
    EXPECT_EQ(Text(Box(main_window, "b_box")), step.shown.second);
    EXPECT_EQ(Shown().a, step.shown.first) << "drawn again";
    EXPECT_EQ(QApplication::focusWidget(), Button(plot_window, "back_button"));
  }
}

// A zoom whose draw faults: the error box as for Disegna, the new texts in
// a and b, the results hidden as after typing them.
TEST_F(ZoomTest, AZoomWhoseDrawFaultsLeavesTheResultsHidden) {
  // F(x) = 1E4931·x³ on [-1, 1]: at |x| = 4 its value overflows.
  WindowTest::Enter("-1", "1", {"1E4931", "", "", "", "", "", "", ""});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  plot_window->ZoomAtCursor(false);  // [-2, 2]: 8E4931 still fits
  EXPECT_TRUE(Box(main_window, "inf_box")->isVisible());
  QString message;
  QTimer::singleShot(0, [&message] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  plot_window->ZoomAtCursor(false);  // [-4, 4]
  EXPECT_TRUE(message.endsWith("Floating point overflow.")) << message.toStdString();
  EXPECT_EQ(Text(Box(main_window, "a_box")), "-4");
  EXPECT_EQ(Text(Box(main_window, "b_box")), "4");
  for (QLineEdit* result : {Box(main_window, "inf_box"), Box(main_window, "sup_box"),
                            Box(main_window, "inf_x_box"), Box(main_window, "sup_x_box")}) {
    EXPECT_FALSE(result->isVisible());
  }
  EXPECT_FALSE(Box(main_window, "message_box")->isVisible());
}

// A main window shrunk until the plot area turns over (right of its left
// edge no more): the plot has no columns, so the wheel and a drag have
// nothing to zoom around and change nothing.
TEST_F(ZoomTest, AnAreaTurnedOverHasNothingToZoom) {
  main_window->resize(120, 471);  // a scroll bar then takes some of the height
  QApplication::processEvents();
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  const PlotArea area = MapOf(Shown()).Area();
  ASSERT_LT(area.right, area.left);
  for (const int column : {area.right - 10, area.right, area.left, area.left + 10}) {
    Wheel(column, 1);
    Drag(column, column + 50);
    QApplication::processEvents();
    EXPECT_EQ(Text(Box(main_window, "a_box")), "-1") << column;
    EXPECT_EQ(Text(Box(main_window, "b_box")), "1") << column;
  }
  SetClientSize(763, 471);
}

// The band follows the pointer during a drag, over the plot area's rows.
TEST_F(ZoomTest, ABandFollowsTheDrag) {
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  const PlotArea area = MapOf(Shown()).Area();
  QTest::mousePress(plot_window, Qt::LeftButton, {}, QPoint(300, 200));
  QTest::mouseMove(plot_window, QPoint(250, 220));
  auto* band = plot_window->findChild<QRubberBand*>();
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->isVisible());
  EXPECT_EQ(band->geometry(), QRect(QPoint(250, area.top), QPoint(300, area.bottom)));
  QTest::mouseRelease(plot_window, Qt::LeftButton, {}, QPoint(250, 220));
  EXPECT_FALSE(band->isVisible());
}

// Scala on: numbers and the title beside the frame; off again: the
// margins as they were, the plot as before.
TEST_F(ZoomTest, TheScaleComesAndGoesBesideThePlot) {
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  const QImage plain = WindowTest::PlotPicture();
  QTest::keyClick(plot_window, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(plot_window->ScaleShown());
  const QImage scaled = WindowTest::PlotPicture();
  KeepForViewing(scaled, "scale_window.png");
  const PlotArea area = MapOf(Shown()).Area();
  int black_outside = 0, changed_inside = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const bool inside = x >= area.FrameLeft() && x < area.FrameRight() && y >= area.FrameTop() &&
                          y < area.FrameBottom();
      if (inside) changed_inside += plain.pixel(x, y) != scaled.pixel(x, y);
      if (!inside) black_outside += scaled.pixelColor(x, y) == QColor(Qt::black);
    }
  }
  EXPECT_EQ(changed_inside, 0);
  EXPECT_GT(black_outside, 500);
  QTest::keyClick(plot_window, Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(plot_window->ScaleShown());
  EXPECT_EQ(WindowTest::PlotPicture(), plain);
}

// Punti notevoli on (Ctrl+N): the marks inside the frame, nothing outside
// it changed; off again: the plot exactly as before.
TEST_F(ZoomTest, ThePointsComeAndGoOnThePlot) {
  Enter("-5", "5", {"1", "", "-1", "", "", "1", "", "-4"});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  const QImage plain = WindowTest::PlotPicture();
  QTest::keyClick(plot_window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(plot_window->PointsShown());
  // The marks come with the study, made on a thread of its own.
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  const QImage marked = WindowTest::PlotPicture();
  KeepForViewing(marked, "points_window.png");
  const PlotArea area = MapOf(Shown()).Area();
  int changed_outside = 0, marked_inside = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const bool inside = x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
      const bool changed = plain.pixel(x, y) != marked.pixel(x, y);
      if (!inside) changed_outside += changed;
      if (inside && changed) {
        const QColor c = marked.pixelColor(x, y);
        marked_inside += c == ColorOf(kBlack) || c == ColorOf(kMaroon) || c == ColorOf(kBlue) ||
                         c == ColorOf(kNavy);
      }
    }
  }
  EXPECT_EQ(changed_outside, 0);
  EXPECT_GT(marked_inside, 500);
  // The menu's item follows the key, and unchecking it takes the marks away.
  QAction* item = nullptr;
  for (QAction* action : plot_window->Menu().Items().actions()) {
    if (action->text() == QStringLiteral("Punti notevoli")) item = action;
  }
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(plot_window->PointsShown());
  EXPECT_EQ(WindowTest::PlotPicture(), plain);
}

}  // namespace
}  // namespace grafici::testing
