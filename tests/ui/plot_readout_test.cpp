// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Values read off the plot window: under the pointer, and by keyboard over
// the samples; shown in a tooltip and given to screen readers.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QPainter>
#include <QToolTip>
#include <vector>

#include "window_fixture.h"

namespace grafici::testing {
namespace {

std::vector<QString>* announced = nullptr;

void Listen(QAccessibleEvent* event) {
  if (announced && event->type() == QAccessible::ValueChanged && event->object() == plot_window) {
    announced->push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
  }
}

class PlotReadoutTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetClientSize(763, 471);
    EnterReciprocal();
    Button(main_window, "draw_button")->click();  // 1/x on [-1, 1]: columns 100 … 703
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
    announced = &announced_;
    previous_ = QAccessible::installUpdateHandler(Listen);
    // Qt sends accessibility events only while a screen reader listens.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
  }
  void TearDown() override {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    announced = nullptr;
    QToolTip::hideText();
    WindowTest::TearDown();
  }

  // The tooltip on view, empty when none.
  static QString Tooltip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

  // What the window's accessible interface gives as its value.
  static QString AccessibleValue() {
    return QAccessible::queryAccessibleInterface(plot_window)->text(QAccessible::Value);
  }

  // The plot window as on screen, with the tooltip over it where it shows.
  static QImage WindowWithTooltip() {
    QImage picture = plot_window->grab().toImage();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->inherits("QTipLabel") || !top->isVisible()) continue;
      QPainter painter(&picture);
      painter.drawPixmap(top->pos() - plot_window->mapToGlobal(QPoint(0, 0)), top->grab());
    }
    return picture;
  }

  std::vector<QString> announced_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(PlotReadoutTest, PointerReadsXAndFUnderIt) {
  const struct {
    QPoint at;
    QString text;
  } cases[] = {
      {{100, 200}, "x= -1.000  F(x)= -1.000"},
      {{402, 300}, "x= 0.002  F(x)= +Inf"},  // the vertical axis: 1/0.00166 is clipped
      {{401, 38}, "x= -0.002  F(x)= -Inf"},  // on the frame's top edge
      {{703, 431}, "x= 1.000  F(x)= 1.000"},
      {{553, 250}, "x= 0.502  F(x)= 1.990"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QTest::mouseMove(plot_window, c.at);
    if (c.at == QPoint(553, 250)) KeepForViewing(WindowWithTooltip(), "readout.png");
    EXPECT_EQ(Tooltip(), c.text);
    EXPECT_EQ(AccessibleValue(), c.text);
  }
  EXPECT_EQ(announced_.size(), std::size(cases));

  // Off the plot area: nothing to read.
  for (const QPoint at : {QPoint(50, 300), QPoint(99, 200), QPoint(704, 200), QPoint(300, 450)}) {
    QTest::mouseMove(plot_window, at);
    EXPECT_EQ(AccessibleValue(), "") << at.x() << "," << at.y();
  }
}

TEST_F(PlotReadoutTest, ArrowKeysMoveACursorOverTheSamples) {
  // The keys reach the window through its focused "Ritorna" button.
  plot_window->activateWindow();
  Button(plot_window, "back_button")->setFocus();
  QWidget* focus = Button(plot_window, "back_button");
  const struct {
    Qt::Key key;
    QString text;
  } steps[] = {
      {Qt::Key_Right, "x= -1.000  F(x)= -1.000"},  // the first key: sample 0
      {Qt::Key_Right, "x= -0.993  F(x)= -1.007"},  // sample 1
      {Qt::Key_Left, "x= -1.000  F(x)= -1.000"},
      {Qt::Key_Left, "x= -1.000  F(x)= -1.000"},  // stays at the first
      {Qt::Key_End, "x= 1.000  F(x)= 1.000"},     // sample 300
      {Qt::Key_Right, "x= 1.000  F(x)= 1.000"},   // stays at the last
      {Qt::Key_Home, "x= -1.000  F(x)= -1.000"},
  };
  for (const auto& step : steps) {
    QTest::keyClick(focus, step.key);
    EXPECT_EQ(AccessibleValue(), step.text);
    EXPECT_EQ(Tooltip(), step.text);
  }
  EXPECT_EQ(Button(plot_window, "back_button"), QApplication::focusWidget())
      << "the arrows do not move the focus";
  // Every new reading is announced, a repeated one is not.
  EXPECT_EQ(announced_, (std::vector<QString>{
                            "x= -1.000  F(x)= -1.000",
                            "x= -0.993  F(x)= -1.007",
                            "x= -1.000  F(x)= -1.000",
                            "x= 1.000  F(x)= 1.000",
                            "x= -1.000  F(x)= -1.000",
                        }));
}

TEST_F(PlotReadoutTest, ANewPlotIsReadFromThen) {
  QTest::mouseMove(plot_window, {402, 300});
  Type(Box(main_window, "b_box"), "3");  // 1/x on [-1, 3]
  Button(main_window, "draw_button")->click();
  EXPECT_EQ(AccessibleValue(), "") << "the old reading goes";
  QTest::mouseMove(plot_window, {703, 300});
  EXPECT_EQ(AccessibleValue(), "x= 3.000  F(x)= 0.333");
}

}  // namespace
}  // namespace grafici::testing
