// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows open inside the screen's available area, whatever the
// screen's size and device pixel ratio; where the designed geometry fits,
// they open exactly there. CTest runs this binary on several screens.
#include <QGuiApplication>
#include <QScreen>

#include "widgets/on_screen.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

struct FitCase {
  const char* name;
  QRect designed, area, expected;
};

TEST(FitIntoAreaTest, MovesJustEnoughAlongEachAxis) {
  const FitCase cases[] = {
      {"fits: stays", {42, 525, 833, 579}, {0, 0, 1920, 1200}, {42, 525, 833, 579}},
      {"too low: up to the bottom", {42, 525, 833, 579}, {0, 0, 1366, 768}, {42, 189, 833, 579}},
      {"panel on top", {231, 0, 763, 471}, {0, 32, 1366, 736}, {231, 32, 763, 471}},
      {"panel on the left", {42, 87, 833, 579}, {64, 0, 1302, 768}, {64, 87, 833, 579}},
      {"too far right", {231, 87, 763, 471}, {0, 0, 960, 540}, {197, 69, 763, 471}},
      {"taller than the area", {42, 525, 833, 579}, {0, 0, 960, 540}, {42, 0, 833, 579}},
      {"larger both ways", {42, 525, 833, 579}, {10, 20, 800, 500}, {10, 20, 833, 579}},
      {"second screen", {42, 525, 833, 579}, {1920, 0, 1366, 768}, {1920, 189, 833, 579}},
      {"no area: as designed", {42, 525, 833, 579}, {}, {42, 525, 833, 579}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitIntoArea(c.designed, c.area), c.expected);
  }
}

using ScreenFitTest = WindowTest;

TEST_F(ScreenFitTest, BothWindowsLieInsideTheAvailableAreaOrAtTheirDesignedPlace) {
  plot_window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  const struct {
    Window* form;
    QRect designed;
  } windows[] = {{main_window, {231, 87, 763, 471}}, {plot_window, {42, 525, 833, 579}}};
  for (const auto& [form, designed] : windows) {
    SCOPED_TRACE(form->windowTitle().toStdString());
    const QRect area = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(frame.size(), designed.size()) << "the window keeps its size";
    if (area.contains(designed)) {
      EXPECT_EQ(frame, designed);
      continue;
    }
    // Inside along each axis where it fits, else from the area's start (a
    // desktop at 150 % is scaled by 2: its area is 960 x 540, lower than
    // the plot window).
    const bool fits_across = designed.width() <= area.width();
    const bool fits_down = designed.height() <= area.height();
    EXPECT_TRUE(fits_across ? frame.left() >= area.left() && frame.right() <= area.right()
                            : frame.left() == area.left())
        << "across: area " << area.left() << " to " << area.right() << ", window at "
        << frame.left();
    EXPECT_TRUE(fits_down ? frame.top() >= area.top() && frame.bottom() <= area.bottom()
                          : frame.top() == area.top())
        << "down: area " << area.top() << " to " << area.bottom() << ", window at " << frame.top();
  }
}

}  // namespace
}  // namespace grafici::testing
