// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window when memory runs out: a hard limit on the address space,
// just above what the process holds, makes the paint's own allocations fail
// as they would on a full machine. The window shows its background, the
// program goes on, and the next paint with memory shows the plot.
#include <malloc.h>

#include <QScreen>

#include "support/address_space.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

const QColor kBlue(0, 0, 255);

// What the window shows on screen (the offscreen platform's copy of its
// backing store), without painting it again.
QImage OnScreen(QWidget* window) { return window->screen()->grabWindow(window->winId()).toImage(); }

using OutOfMemoryTest = WindowTest;

TEST_F(OutOfMemoryTest, PaintWithoutMemoryShowsTheBackgroundAndTheNextPaintThePlot) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer maps its memory up front: an address-space limit cannot bite";
#endif
  // Every block of 64 KiB and more is mapped on its own and given back when
  // freed, so that the image of a whole paint (833 x 579 x 4 bytes) needs new
  // address space, while small blocks come from the heap already mapped.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);

  // 1/x on [-1, 1].
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  ASSERT_EQ(OnScreen(plot_window).pixelColor(98, 38), kBlue);  // the frame's corner

  {
    const AddressSpaceLimit limit(1 << 20);
    ASSERT_TRUE(limit.Set());
    plot_window->repaint();  // paints now, with the limit in force
  }
  const QColor background = plot_window->palette().color(QPalette::Highlight);
  const QImage without_memory = OnScreen(plot_window);
  EXPECT_EQ(without_memory.pixelColor(98, 38), background);
  EXPECT_EQ(without_memory.pixelColor(400, 300), background);

  plot_window->repaint();
  EXPECT_EQ(OnScreen(plot_window).pixelColor(98, 38), kBlue);

  // A larger window without memory for its larger surface (a byte a pixel:
  // the screen's 1920 x 1200, more than the 1 MiB left): the surface stays as
  // it was. (Qt's own buffer for the window fails too and is made again at
  // the next resize.)
  const QSize surface = plot_window->SurfaceSize();
  {
    const AddressSpaceLimit limit(1 << 20);
    ASSERT_TRUE(limit.Set());
    plot_window->resize(2000, 1400);
    QApplication::processEvents();
  }
  EXPECT_EQ(plot_window->SurfaceSize(), surface);
  plot_window->resize(900, 650);
  QApplication::processEvents();
  EXPECT_EQ(OnScreen(plot_window).pixelColor(98, 38), kBlue);
}

}  // namespace
}  // namespace grafici::testing
