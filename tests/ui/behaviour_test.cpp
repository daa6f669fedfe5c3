// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees when typing, pressing "Disegna", "Ritorna" and "Esci".
#include <fpu_control.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "core/fpu.h"
#include "support/case_name.h"
#include "support/message_boxes.h"
#include "support/separator.h"
#include "support/wait_until.h"
#include "widgets/event_guard.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

const QColor kWhite(255, 255, 255), kBlue(0, 0, 255), kNavy(0, 0, 128), kRed(255, 0, 0);

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, ConstantResultShowsMessageAndLeavesPlotWindowAlone) {
  Enter("-1", "1", {});
  QTest::mouseClick(Button(main_window, "draw_button"), Qt::LeftButton);

  for (QLineEdit* box :
       {Box(main_window, "num_a_box"), Box(main_window, "num_b_box"), Box(main_window, "num_c_box"),
        Box(main_window, "num_d_box"), Box(main_window, "den_a_box"), Box(main_window, "den_b_box"),
        Box(main_window, "den_c_box")}) {
    EXPECT_EQ(box->text(), "0");
  }
  EXPECT_EQ(Box(main_window, "den_d_box")->text(), "1");
  EXPECT_EQ(Box(main_window, "inf_box")->text(), "0.000");
  EXPECT_EQ(Box(main_window, "sup_box")->text(), "0.000");
  EXPECT_EQ(Box(main_window, "inf_x_box")->text(), "-1.000");
  EXPECT_EQ(Box(main_window, "sup_x_box")->text(), "-1.000");
  for (QLineEdit* box :
       {Box(main_window, "inf_box"), Box(main_window, "sup_box"), Box(main_window, "inf_x_box"),
        Box(main_window, "sup_x_box"), Box(main_window, "message_box")}) {
    EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
  }
  EXPECT_EQ(Box(main_window, "message_box")->text(), "Funzione costante");
  EXPECT_FALSE(plot_window->isVisible());
}

TEST_F(MainWindowTest, DisegnaReadsAndWritesWithTheSeparatorInForce) {
  const ScopedDecimalSeparator comma(',');
  Enter("-0,5", "2,5", {"", "", "1,5"});
  Button(main_window, "draw_button")->click();
  EXPECT_EQ(Box(main_window, "inf_box")->text(), "-0,750");
  EXPECT_EQ(Box(main_window, "sup_x_box")->text(), "2,500");
}

TEST_F(MainWindowTest, EditingBHidesResultsButKeepsMessage) {
  Enter("-1", "1", {});
  Button(main_window, "draw_button")->click();
  QTest::keyClick(Box(main_window, "b_box"), Qt::Key_Backspace);  // a deletion is a change too

  for (QLineEdit* box : {Box(main_window, "inf_box"), Box(main_window, "sup_box"),
                         Box(main_window, "inf_x_box"), Box(main_window, "sup_x_box")}) {
    EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
  }
  EXPECT_TRUE(Box(main_window, "message_box")->isVisible());
  EXPECT_EQ(Box(main_window, "inf_box")->text(), "0.000");  // hidden, not cleared
}

TEST_F(MainWindowTest, EditingAHidesResultsAndMessage) {
  Enter("-1", "1", {});
  Button(main_window, "draw_button")->click();
  QTest::keyClicks(Box(main_window, "a_box"), "5");

  for (QLineEdit* box :
       {Box(main_window, "inf_box"), Box(main_window, "sup_box"), Box(main_window, "inf_x_box"),
        Box(main_window, "sup_x_box"), Box(main_window, "message_box")}) {
    EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, EditingACoefficientLeavesResultsOnView) {
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  QTest::keyClicks(Box(main_window, "num_a_box"), "2");

  for (QLineEdit* box : {Box(main_window, "inf_box"), Box(main_window, "sup_box"),
                         Box(main_window, "inf_x_box"), Box(main_window, "sup_x_box")}) {
    EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
  }
}

// The plot of 1/x on [-1, 1] with a client area of 763 × 471: plot area
// left 100, top 40, right 703, bottom 431.
TEST_F(MainWindowTest, DrawShowsResultsAndPlotWindowWithFrameAxesAndCurve) {
  SetClientSize(763, 471);
  EnterReciprocal();
  QTest::mouseClick(Button(main_window, "draw_button"), Qt::LeftButton);

  EXPECT_EQ(Box(main_window, "inf_box")->text(), "-Inf");
  EXPECT_EQ(Box(main_window, "sup_box")->text(), "+Inf");
  EXPECT_EQ(Box(main_window, "inf_x_box")->text(), "-0.047");
  EXPECT_EQ(Box(main_window, "sup_x_box")->text(), "0.007");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));

  const QImage picture = PlotPicture();
  const QColor background = QApplication::palette().color(QPalette::Highlight);
  EXPECT_EQ(Pixel(picture, 97, 37), background);  // outside the frame
  EXPECT_EQ(Pixel(picture, 98, 38), kBlue);       // frame corners
  EXPECT_EQ(Pixel(picture, 704, 38), kBlue);
  EXPECT_EQ(Pixel(picture, 98, 432), kBlue);
  EXPECT_EQ(Pixel(picture, 704, 432), kBlue);
  EXPECT_EQ(Pixel(picture, 705, 433), background);
  EXPECT_EQ(Pixel(picture, 110, 50), kWhite);  // inside, away from the curve
  // Vertical axis: 100 + round(603 / 2) = 402 (301.5 rounds to even).
  EXPECT_EQ(Pixel(picture, 402, 45), kNavy);
  EXPECT_EQ(Pixel(picture, 402, 425), kNavy);
  // Horizontal axis: 431 + round(-391 / 2) = 235 (-195.5 rounds to even).
  EXPECT_EQ(Pixel(picture, 150, 235), kNavy);
  EXPECT_EQ(Pixel(picture, 650, 235), kNavy);
  // The curve starts at F(-1) = -1: 431 + round(-391 · 19/40) = 245.
  EXPECT_EQ(Pixel(picture, 100, 245), kRed);
  // Sample 299, x = 0.99333…, F = 1.00671…: 100 + round(603 · 1.99333…/2) = 701,
  // 431 + round(-391 · 21.00671…/40) = 226.
  EXPECT_EQ(Pixel(picture, 701, 226), kRed);
}

TEST_F(MainWindowTest, RitornaHidesThePlotKeepingItAndALaterSmallerPlotDrawsOverIt) {
  SetClientSize(763, 471);  // frame right edge 704, bottom edge 432
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(plot_window->isVisible());
  QTest::mouseClick(Button(plot_window, "back_button"), Qt::LeftButton);
  EXPECT_FALSE(plot_window->isVisible());
  EXPECT_TRUE(main_window->isVisible());

  // A smaller main window (still wider than its controls): right 640, bottom 360.
  SetClientSize(700, 400);
  Enter("0", "5", {"1", "", "", "1", "", "", "", "1"});  // F(x) = x^3 + 1 on [0, 5]
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(plot_window->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));

  const QImage picture = PlotPicture();
  EXPECT_EQ(Pixel(picture, 641, 100), kBlue);   // new frame's right edge
  EXPECT_EQ(Pixel(picture, 300, 361), kBlue);   // new frame's bottom edge
  EXPECT_EQ(Pixel(picture, 704, 100), kBlue);   // the old frame outside the new one
  EXPECT_EQ(Pixel(picture, 660, 420), kWhite);  // old white area outside the new frame
  // a = 0 counts as inside: the vertical axis runs along the left edge.
  EXPECT_EQ(Pixel(picture, 100, 200), kNavy);
  // The lowest sample, F(0) = 1, lies on the bottom edge at the left end.
  EXPECT_EQ(Pixel(picture, 100, 360), kRed);
}

TEST_F(MainWindowTest, PlotWindowCloseOnlyHidesIt) {
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(plot_window->isVisible());
  const QPointer<PlotWindow> kept = plot_window;
  plot_window->close();
  // A window deleted on close would go with the deferred deletes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(kept.isNull()) << "closing destroyed the plot window";
  EXPECT_FALSE(kept->isVisible());
  Button(main_window, "draw_button")->click();
  EXPECT_TRUE(kept->isVisible());
}

// Results wider than their 65-pixel box must still show their sign: a text
// the draw command writes is shown from its first character.
struct ShownFromStartCase {
  const char* name;
  friend void PrintTo(const ShownFromStartCase& c, std::ostream* os) { *os << c.name; }
  QString a, b;
  std::vector<QString> coefficients;
  const char* box;
  const char* text;
};

const ShownFromStartCase kShownFromStart[] = {
    {"abscissa of Inf of 1/x",
     "-1",
     "1",
     {"", "", "", "1", "", "", "1", "0"},
     "inf_x_box",
     "-0.047"},
    {"a = -1000", "-1000", "1", {}, "inf_x_box", "-1000.000"},
    {"abscissa of Sup at a = -1000", "-1000", "1", {}, "sup_x_box", "-1000.000"},
};

// True when the leftmost mark in the box is a minus sign: a short bar lying
// strictly between the top and the bottom of the other characters. A tail
// shown cut begins with part of a digit, as tall as the digits.
bool FirstMarkIsAMinus(QLineEdit* box) {
  const QImage image = box->grab().toImage();
  const QColor ink = box->palette().color(QPalette::Text);
  const QColor paper = box->palette().color(QPalette::Base);
  // A frame of 3 pixels on each side holds no text.
  const QRect inside = image.rect().adjusted(3, 3, -3, -3);
  auto is_ink = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    const auto near = [](const QColor& p, const QColor& q) {
      return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                 std::abs(p.blue() - q.blue()) <
             200;
    };
    return near(c, ink) && !near(c, paper);
  };
  int first_x = -1, text_top = INT_MAX, text_bottom = -1;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (!is_ink(x, y)) continue;
      if (first_x < 0) first_x = x;
      text_top = std::min(text_top, y);
      text_bottom = std::max(text_bottom, y);
    }
  }
  if (first_x < 0) return false;
  int mark_top = INT_MAX, mark_bottom = -1;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    if (is_ink(first_x, y)) {
      mark_top = std::min(mark_top, y);
      mark_bottom = std::max(mark_bottom, y);
    }
  }
  return mark_bottom - mark_top <= 3 && mark_top > text_top + 2 && mark_bottom < text_bottom - 2;
}

class ResultShownFromStart : public WindowTest,
                             public ::testing::WithParamInterface<ShownFromStartCase> {};

TEST_P(ResultShownFromStart, MinusSignIsOnScreen) {
  const ShownFromStartCase& c = GetParam();
  Enter(c.a, c.b, c.coefficients);
  QTest::mouseClick(Button(main_window, "draw_button"), Qt::LeftButton);
  auto* box = main_window->findChild<QLineEdit*>(c.box);
  ASSERT_EQ(box->text(), c.text);
  EXPECT_EQ(box->cursorPosition(), 0);
  EXPECT_TRUE(FirstMarkIsAMinus(box));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultShownFromStart, ::testing::ValuesIn(kShownFromStart),
                         CaseName());

TEST_F(MainWindowTest, DefaultsWrittenIntoCoefficientsAreShownFromTheirStart) {
  Enter("-1", "1", {});
  Button(main_window, "draw_button")->click();
  for (QLineEdit* box : {Box(main_window, "num_a_box"), Box(main_window, "den_d_box")})
    EXPECT_EQ(box->cursorPosition(), 0);
}

// Enter presses the button that has the focus, as Space does; no button is
// pressed by Enter in an edit box.
TEST_F(MainWindowTest, EnterPressesTheFocusedButton) {
  EnterReciprocal();
  QTest::keyClick(Box(main_window, "den_d_box"), Qt::Key_Return);
  EXPECT_FALSE(Box(main_window, "inf_box")->isVisible());

  Button(main_window, "draw_button")->setFocus();
  QTest::keyClick(Button(main_window, "draw_button"), Qt::Key_Return);
  EXPECT_TRUE(Box(main_window, "inf_box")->isVisible());
  ASSERT_TRUE(plot_window->isVisible());

  Button(plot_window, "back_button")->setFocus();
  QTest::keyClick(Button(plot_window, "back_button"), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(plot_window->isVisible());
}

TEST_F(MainWindowTest, SpaceStillPressesTheFocusedButton) {
  EnterReciprocal();
  Button(main_window, "draw_button")->setFocus();
  QTest::keyClick(Button(main_window, "draw_button"), Qt::Key_Space);
  EXPECT_TRUE(Box(main_window, "inf_box")->isVisible());
}

// The plot window's background is the desktop's selection colour, also
// around a drawing made before the desktop changed it.
TEST_F(MainWindowTest, PlotBackgroundFollowsAPaletteChangeAfterADrawing) {
  SetClientSize(763, 471);
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));

  const QPalette original = QApplication::palette();
  QPalette changed = original;
  // Navy, the classic selection colour, is also the colour of the axes.
  for (const QColor& highlight : {QColor(200, 100, 50), kNavy}) {
    changed.setColor(QPalette::Highlight, highlight);
    QApplication::setPalette(changed);
    QApplication::processEvents();
    const QImage picture = PlotPicture();
    EXPECT_EQ(Pixel(picture, 97, 37), highlight);    // just outside the frame
    EXPECT_EQ(Pixel(picture, 800, 500), highlight);  // far from it
    EXPECT_EQ(Pixel(picture, 98, 38), kBlue);        // the drawing stays
    EXPECT_EQ(Pixel(picture, 402, 45), kNavy);
    EXPECT_EQ(Pixel(picture, 110, 50), kWhite);
  }

  // A new drawing after the change: still today's colour around it.
  Button(main_window, "draw_button")->click();
  EXPECT_EQ(Pixel(PlotPicture(), 97, 37), kNavy);
  QApplication::setPalette(original);
  QApplication::processEvents();
  EXPECT_EQ(Pixel(PlotPicture(), 97, 37), original.color(QPalette::Highlight));
}

// Runs `during_box` while the error box of the next event is up, then closes
// it with OK.
struct ErrorBoxSeen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  Qt::WindowModality modality = Qt::NonModal;
  QMessageBox::StandardButtons buttons;
  bool seen = false;
};

void WatchForErrorBox(ErrorBoxSeen& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    const QString text = VisibleText(*box);
    seen = {box->windowTitle(),     text, box->icon(), box->textFormat(), box->windowModality(),
            box->standardButtons(), true};
    box->button(QMessageBox::Ok)->click();
  });
}

TEST_F(MainWindowTest, NonNumberShowsErrorBoxAndTheApplicationGoesOn) {
  Enter("-1", "1", {"", "", "abc"});  // c' = abc, b' empty
  fpu_control_t changed = 0x027F;     // double precision: must be reset
  _FPU_SETCW(changed);

  ErrorBoxSeen seen;
  WatchForErrorBox(seen);
  Button(main_window, "draw_button")->click();

  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "'abc' is not a valid floating point value.");
  // The test program is called ui_tests: its title keeps the first letter.
  EXPECT_EQ(seen.title, "ui_tests");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.format, Qt::PlainText);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_EQ(FpuControlWord(), kFpuControlWord);
  EXPECT_EQ(Box(main_window, "num_b_box")->text(), "0");  // defaults come before parsing
  EXPECT_FALSE(Box(main_window, "inf_box")->isVisible());

  // The next event is handled as usual.
  Type(Box(main_window, "num_c_box"), "0");
  Button(main_window, "draw_button")->click();
  EXPECT_TRUE(Box(main_window, "message_box")->isVisible());
}

// The message stays on view after a later plot (only editing a hides it),
// and a refused text leaves what the window showed: the results, the
// message and the plot of the commands before; only the defaults are written.
TEST_F(MainWindowTest, AnErrorLeavesEarlierResultsMessageAndPlot) {
  Enter("-1", "1", {});
  Button(main_window, "draw_button")->click();  // constant: the message
  Type(Box(main_window, "num_d_box"), "1");
  Type(Box(main_window, "den_c_box"), "1");
  Type(Box(main_window, "den_d_box"), "0");
  Button(main_window, "draw_button")->click();  // 1/x, plotted
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  EXPECT_EQ(Box(main_window, "inf_box")->text(), "-Inf");
  EXPECT_TRUE(Box(main_window, "message_box")->isVisible());
  const QImage plot = PlotPicture();
  std::vector<QString> results;
  for (QLineEdit* box : {Box(main_window, "inf_box"), Box(main_window, "sup_box"),
                         Box(main_window, "inf_x_box"), Box(main_window, "sup_x_box")}) {
    results.push_back(box->text());
  }

  Type(Box(main_window, "den_b_box"), "1e");
  Type(Box(main_window, "den_c_box"), "--1");
  Type(Box(main_window, "num_a_box"), "");
  ErrorBoxSeen seen;
  WatchForErrorBox(seen);
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "'--1' is not a valid floating point value.");
  EXPECT_EQ(Box(main_window, "num_a_box")->text(), "0");  // the default is written
  EXPECT_EQ(Box(main_window, "den_b_box")->text(), "1e");
  std::size_t i = 0;
  for (QLineEdit* box : {Box(main_window, "inf_box"), Box(main_window, "sup_box"),
                         Box(main_window, "inf_x_box"), Box(main_window, "sup_x_box")}) {
    EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
    EXPECT_EQ(box->text(), results[i++]);
  }
  EXPECT_TRUE(Box(main_window, "message_box")->isVisible());
  EXPECT_EQ(Box(main_window, "message_box")->text(), "Funzione costante");
  EXPECT_TRUE(plot_window->isVisible());
  EXPECT_EQ(PlotPicture(), plot);
}

TEST_F(MainWindowTest, AnyOtherErrorInAHandlerAlsoEndsInTheBox) {
  ErrorBoxSeen seen;
  WatchForErrorBox(seen);
  RunGuarded([] { throw std::bad_alloc(); });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "std::bad_alloc.");
}

TEST_F(MainWindowTest, MarkupInTheMessageIsShownAsTyped) {
  Enter("-1", "<b>1</b>", {});
  ErrorBoxSeen seen;
  WatchForErrorBox(seen);
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "'<b>1</b>' is not a valid floating point value.");
  EXPECT_EQ(seen.format, Qt::PlainText);
}

// A pasted text of any size: the box comes at once and quotes the text's
// start and end.
TEST_F(MainWindowTest, ATenMegabyteTextReachesTheBoxShortened) {
  const QString start = QStringLiteral("1") + QString(126, QLatin1Char('x'));
  const QString end = QString(125, QLatin1Char('y')) + QStringLiteral("2");
  Box(main_window, "a_box")->setText(start + QString(10'000'000, QLatin1Char('m')) + end);
  ErrorBoxSeen seen;
  WatchForErrorBox(seen);
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "'" + start + "..." + end + "' is not a valid floating point value.");
}

// A NUL is part of the text like any other character.
TEST_F(MainWindowTest, ANulInsideATextAppearsInTheBox) {
  Enter("0", "1", {});
  const QString typed = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
  Box(main_window, "b_box")->setText(typed);
  ASSERT_EQ(3, Box(main_window, "b_box")->text().size());
  ErrorBoxSeen seen;
  WatchForErrorBox(seen);
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "'" + typed + "' is not a valid floating point value.");
}

// The surface follows the window, never beyond what the screens can show,
// and gives memory back when the window shrinks.
TEST_F(MainWindowTest, PlotSurfaceIsBoundedAndShrinksWithTheWindow) {
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  EXPECT_EQ(plot_window->SurfaceSize(), plot_window->size());

  QRect screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens |= screen->geometry();
  const QSize huge = screens.size() * 4;
  plot_window->resize(huge);
  ASSERT_TRUE(WaitUntil([&huge] { return plot_window->size() == huge; }));
  EXPECT_LT(plot_window->SurfaceSize().width(), huge.width());
  EXPECT_LT(plot_window->SurfaceSize().height(), huge.height());
  EXPECT_LE(plot_window->SurfaceSize().width(), std::max(screens.width(), 833));
  EXPECT_LE(plot_window->SurfaceSize().height(), std::max(screens.height(), 579));

  plot_window->resize(400, 300);
  ASSERT_TRUE(WaitUntil([] { return plot_window->size() == QSize(400, 300); }));
  EXPECT_EQ(plot_window->SurfaceSize(), QSize(400, 300));
  // What the smaller window still shows is kept.
  const QImage small = PlotPicture();
  EXPECT_EQ(Pixel(small, 98, 38), kBlue);
  EXPECT_EQ(Pixel(small, 110, 50), kWhite);

  // Grown again, the window shows its background where the pixels were
  // given up, and the next drawing fills its frame as before.
  plot_window->resize(833, 579);
  ASSERT_TRUE(WaitUntil([] { return plot_window->size() == QSize(833, 579); }));
  EXPECT_EQ(plot_window->SurfaceSize(), QSize(833, 579));
  const QColor background = plot_window->palette().color(QPalette::Window);
  EXPECT_EQ(Pixel(PlotPicture(), 600, 400), background);
  Button(main_window, "draw_button")->click();
  EXPECT_EQ(Pixel(PlotPicture(), 600, 400), kWhite);
}

}  // namespace
}  // namespace grafici::testing
