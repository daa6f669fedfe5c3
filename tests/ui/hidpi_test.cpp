// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every line of the plot comes out equally wide on screen, whatever the
// device pixel ratio asked for (1.5 here).
#include <QApplication>
#include <QScreen>
#include <cmath>

#include "window_fixture.h"

namespace grafici::testing {
namespace {

const QColor kBlue(0, 0, 255), kNavy(0, 0, 128), kRed(255, 0, 0);

// Device pixels of `colour` in one run through the middle of the logical
// pixel (x, y), going across (along x) or down (along y).
int RunWidth(const QImage& image, double ratio, int x, int y, bool across, const QColor& colour) {
  // Whole device pixels, far inside the int range.
  int dx = static_cast<int>(std::floor((x + 0.5) * ratio));
  int dy = static_cast<int>(std::floor((y + 0.5) * ratio));
  const int step_x = across ? 1 : 0, step_y = across ? 0 : 1;
  if (image.pixelColor(dx, dy) != colour) return 0;
  while (image.pixelColor(dx - step_x, dy - step_y) == colour) dx -= step_x, dy -= step_y;
  int width = 0;
  while (image.pixelColor(dx, dy) == colour) dx += step_x, dy += step_y, ++width;
  return width;
}

using HighDpiTest = WindowTest;

// 1/x on [-1, 1] with a client area of 763 × 471: frame at x 98 and 704,
// y 38 and 432; axes at x = 402 and y = 235; the curve clipped at +20 runs
// along y = 40 from x = 404 to 416.
TEST_F(HighDpiTest, PlotLinesAreEquallyWide) {
  SetClientSize(763, 471);
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));

  const QImage picture = plot_window->grab().toImage();
  const double ratio = picture.devicePixelRatio();
  // At a ratio of 1 every line is one pixel wide anyway: the run tests nothing.
  ASSERT_GT(ratio, 1) << "the scale asked for in the environment was not applied";
  EXPECT_EQ(ratio, std::round(ratio)) << "the windows are drawn at a ratio of " << ratio;

  struct Line {
    const char* name;
    int x, y;
    bool across;
    QColor colour;
  };
  const Line lines[] = {
      {"frame, left edge", 98, 100, true, kBlue},
      {"frame, right edge", 704, 100, true, kBlue},
      {"frame, top edge", 300, 38, false, kBlue},
      {"frame, bottom edge", 300, 432, false, kBlue},
      {"vertical axis", 402, 100, true, kNavy},
      {"horizontal axis", 150, 235, false, kNavy},
      {"curve clipped at +20", 410, 40, false, kRed},
  };
  const int expected = static_cast<int>(std::lround(ratio));
  for (const Line& line : lines) {
    EXPECT_EQ(RunWidth(picture, ratio, line.x, line.y, line.across, line.colour), expected)
        << line.name << " at ratio " << ratio;
  }
}

}  // namespace
}  // namespace grafici::testing
