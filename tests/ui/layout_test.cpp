// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as built, read back from the live widgets and compared with the
// designed layout written out here.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <climits>
#include <optional>
#include <vector>

#include "support/case_name.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

const QColor kLime(0, 255, 0), kNavy(0, 0, 128), kRed(255, 0, 0), kAqua(0, 255, 255),
    kMaroon(128, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

// Picks which widget class ExpectControl casts the found child to, and so which of its three sets
// of type-specific checks runs.
enum class Kind { kLabel, kEdit, kButton };

// One designed control: ExpectControl checks every field against the live widget of the same
// object name, common fields for all kinds and the rest by kind.
struct ControlCase {
  const char* name;
  Kind kind;
  QRect geometry;
  // For edits the caption is left empty and unused: ExpectControl checks instead that the edit's
  // text is empty.
  const char* caption;  // labels and buttons
  // Compared with the WindowText role for labels, Text for edits and ButtonText for buttons.
  QColor font_color;
  // Compared with QFont::pixelSize, so the widget's font must be sized in pixels; a font sized in
  // points reports -1 there and fails.
  int pixel_size;
  bool bold, italic;
  // For edits an empty value means the Base colour is not checked at all; for buttons it is never
  // read.
  std::optional<QColor> color;  // labels: empty = the window's colour
  // Checked with isVisibleTo the window, so the answer does not depend on whether the window
  // itself is shown yet.
  bool visible;
  // ExpectControl checks only the sign; the values 0 to 16, each used once, give the Tab order
  // that TabVisitsTheFocusableControlsInDesignedOrder expects.
  int tab;  // -1: not a tab stop
  Qt::CursorShape cursor;
  // Edits carry the caption of the label beside them; labels and buttons carry none.
  const char* accessible_name;
};

// One row per control, in creation order, beside the layout tables of the
// windows (written out again here, not read from them).
// clang-format off
const ControlCase kMainWindow[] = {
  // name       kind           geometry             caption                                       font     px  bold  italic colour   visible tab cursor               accessible name
    {"name_label",  Kind::kLabel,  {312, 0, 154, 29},   "Quembrol",                                   kLime,   24, true, false, kNavy,   true,  -1, Qt::ArrowCursor,     ""},
    {"subtitle_label",  Kind::kLabel,  {192, 32, 451, 29},  "Grafico di funzioni razionali, x  in [a,b]", kLime,   24, true, true,  kNavy,   true,  -1, Qt::ArrowCursor,     ""},
    {"a_label",  Kind::kLabel,  {8, 128, 24, 24},    "a=",                                         kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"b_label",  Kind::kLabel,  {8, 160, 25, 24},    "b=",                                         kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"inf_label",  Kind::kLabel,  {144, 104, 62, 24},  "Inf(F)=",                                    kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"sup_label",  Kind::kLabel,  {136, 176, 77, 24},  "Sup(F)=",                                    kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"formula_label",  Kind::kLabel,  {384, 64, 189, 24},  "F(x)=Num(x)/Den(x)",                         kAqua,   19, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"inf_x_label",  Kind::kLabel,  {144, 136, 65, 24},  "per X=",                                     kBlue,   19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"sup_x_label",  Kind::kLabel,  {144, 216, 65, 24},  "per X=",                                     kBlue,   19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"num_label", Kind::kLabel,  {368, 96, 234, 24},  "Num=a'x^3+b'x^2+c'x+d'",                     kAqua,   19, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"den_label", Kind::kLabel,  {360, 168, 248, 24}, "Den=a''x^3+b''x^2+c''x+d''",                 kAqua,   19, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"num_a_label", Kind::kLabel,  {352, 136, 25, 20},  "a'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"num_b_label", Kind::kLabel,  {432, 136, 25, 20},  "b'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"num_c_label", Kind::kLabel,  {512, 136, 25, 20},  "c'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"num_d_label", Kind::kLabel,  {600, 136, 25, 20},  "d'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"den_a_label", Kind::kLabel,  {352, 200, 26, 20},  "a''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"den_b_label", Kind::kLabel,  {432, 200, 26, 20},  "b''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"den_c_label", Kind::kLabel,  {512, 200, 26, 20},  "c''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"den_d_label", Kind::kLabel,  {600, 200, 26, 20},  "d''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"a_box",   Kind::kEdit,   {32, 120, 57, 32},   "",                                           kRed,    19, true, false, {},      true,  0,  Qt::IBeamCursor,     "a="},
    {"b_box",   Kind::kEdit,   {32, 160, 57, 32},   "",                                           kRed,    19, true, false, {},      true,  1,  Qt::IBeamCursor,     "b="},
    {"draw_button", Kind::kButton, {8, 216, 97, 33},    "Disegna",                                    kMaroon, 19, true, false, {},      true,  2,  Qt::WhatsThisCursor, ""},
    {"exit_button", Kind::kButton, {24, 344, 65, 41},   "Esci",                                       kMaroon, 19, true, false, {},      true,  3,  Qt::SplitHCursor,    ""},
    {"inf_box",   Kind::kEdit,   {208, 96, 65, 32},   "",                                           kRed,    19, true, false, {},      false, 4,  Qt::IBeamCursor,     "Inf(F)="},
    {"sup_box",   Kind::kEdit,   {208, 168, 65, 32},  "",                                           kRed,    19, true, false, {},      false, 5,  Qt::IBeamCursor,     "Sup(F)="},
    {"inf_x_box",   Kind::kEdit,   {208, 128, 65, 32},  "",                                           kBlue,   19, true, false, {},      false, 6,  Qt::IBeamCursor,     "per X= (Inf)"},
    {"sup_x_box",   Kind::kEdit,   {200, 208, 65, 32},  "",                                           kBlue,   19, true, false, {},      false, 7,  Qt::IBeamCursor,     "per X= (Sup)"},
    {"num_a_box",   Kind::kEdit,   {376, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  8,  Qt::IBeamCursor,     "a'="},
    {"num_b_box",   Kind::kEdit,   {456, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  9,  Qt::IBeamCursor,     "b'="},
    {"num_c_box",   Kind::kEdit,   {536, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  10, Qt::IBeamCursor,     "c'="},
    {"num_d_box",  Kind::kEdit,   {624, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  11, Qt::IBeamCursor,     "d'="},
    {"den_a_box",  Kind::kEdit,   {376, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  12, Qt::IBeamCursor,     "a''="},
    {"den_b_box",  Kind::kEdit,   {456, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  13, Qt::IBeamCursor,     "b''="},
    {"den_c_box",  Kind::kEdit,   {536, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  14, Qt::IBeamCursor,     "c''="},
    {"den_d_box",  Kind::kEdit,   {624, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  15, Qt::IBeamCursor,     "d''="},
    {"message_box",  Kind::kEdit,   {288, 272, 233, 32}, "",                                           kRed,    19, true, true,  {},      false, 16, Qt::IBeamCursor,     "Messaggio"},
};

// Same columns as kMainWindow; the one row is checked against the Highlight colour as the window's
// colour.
const ControlCase kPlotWindow[] = {
    {"back_button", Kind::kButton, {16, 24, 73, 25},    "Ritorna",                                    kBlack,  19, true, false, {},      true,  0,  Qt::DragMoveCursor,  ""},
};
// clang-format on

QColor DesktopColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

// Looks the control up by object name anywhere under the window; `window_color` is what labels
// without a colour of their own must show as background.
void ExpectControl(const QWidget& form, const ControlCase& c, const QColor& window_color) {
  // Tags every failure below with the row's name, as one call checks a whole row.
  SCOPED_TRACE(c.name);
  const auto* w = form.findChild<QWidget*>(c.name);
  // ASSERT returns from this helper only, so the caller's loop goes on with the next row.
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->geometry(), c.geometry);
  EXPECT_EQ(w->font().family(), "MS Sans Serif");
  EXPECT_EQ(w->font().pixelSize(), c.pixel_size);
  EXPECT_EQ(w->font().bold(), c.bold);
  EXPECT_EQ(w->font().italic(), c.italic);
  // Hidden edits such as inf_box and message_box must be hidden relative to the window, not just
  // because the window is off screen.
  EXPECT_EQ(w->isVisibleTo(&form), c.visible);
  EXPECT_EQ(w->cursor().shape(), c.cursor);
  EXPECT_EQ(w->accessibleName(), c.accessible_name);
  // A tab stop needs the TabFocus bit; StrongFocus includes it, ClickFocus alone does not.
  EXPECT_EQ(bool(w->focusPolicy() & Qt::TabFocus), c.tab >= 0);
  switch (c.kind) {
    case Kind::kLabel: {
      const auto* label = qobject_cast<const QLabel*>(w);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), c.caption);
      // The caption is shown as written; with automatic format detection a caption could be taken
      // as rich text.
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_EQ(label->palette().color(QPalette::WindowText), c.font_color);
      // Without autoFillBackground the Window colour is not painted behind the label, so the
      // colour check below would pass on a label that shows none.
      EXPECT_TRUE(label->autoFillBackground());
      // rgb() forces alpha to opaque, so only the red, green and blue values are compared.
      EXPECT_EQ(label->palette().color(QPalette::Window).rgb(),
                c.color.value_or(window_color).rgb());
      break;
    }
    case Kind::kEdit: {
      const auto* edit = qobject_cast<const QLineEdit*>(w);
      ASSERT_NE(edit, nullptr);
      // Every edit starts empty, whatever row it comes from.
      EXPECT_EQ(edit->text(), "");
      EXPECT_FALSE(edit->isReadOnly());
      EXPECT_EQ(edit->palette().color(QPalette::Text), c.font_color);
      // Only edits with a colour in the row have their Base checked; the others keep whatever the
      // style gives.
      if (c.color) {
        EXPECT_EQ(edit->palette().color(QPalette::Base), *c.color);
      }
      break;
    }
    case Kind::kButton: {
      const auto* button = qobject_cast<const QPushButton*>(w);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), c.caption);
      EXPECT_EQ(button->palette().color(QPalette::ButtonText), c.font_color);
      // Neither flag may be set on any designed button, so none is marked as the one Enter
      // presses.
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
      break;
    }
  }
}

// Names of the tab stops in the order Tab visits them, from `first`.
std::vector<QString> TabChain(QWidget* first) {
  // Walks the focus ring, which holds every widget and not only tab stops, and keeps those with
  // TabFocus; hidden tab stops such as inf_box are kept too.
  std::vector<QString> names;
  QWidget* w = first;
  do {
    if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName());
    // nextInFocusChain is circular, so the loop ends on coming back to `first`, which must itself
    // be in the ring.
    w = w->nextInFocusChain();
  } while (w != first);
  return names;
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, MainWindowControlsAreAsDesigned) {
  // Labels with no colour of their own must show the desktop's Dark colour, the main window's
  // background.
  for (const ControlCase& c : kMainWindow)
    ExpectControl(*main_window, c, DesktopColor(QPalette::Dark));
}

TEST_F(LayoutTest, PlotWindowButtonIsAsDesigned) {
  // The plot window's background is the desktop's Highlight colour, so its button is checked
  // against that.
  for (const ControlCase& c : kPlotWindow) {
    ExpectControl(*plot_window, c, DesktopColor(QPalette::Highlight));
  }
}

TEST_F(LayoutTest, TabVisitsTheFocusableControlsInDesignedOrder) {
  std::vector<QString> expected;
  // Collects names by tab number 0 to 16, scanning the table for each; rows with -1 never match,
  // and a new tab stop above 16 needs this bound raised.
  for (int tab = 0; tab <= 16; ++tab) {
    for (const ControlCase& c : kMainWindow) {
      if (c.tab == tab) expected.emplace_back(c.name);
    }
  }
  // Starts from a_box, tab number 0, so the chain's first name matches the first expected name.
  EXPECT_EQ(TabChain(Box(main_window, "a_box")), expected);
}

// The offscreen platform draws a frame of its own, as a window manager would:
// the outer size is the designed one, the client area what is left inside.
TEST_F(LayoutTest, WindowsHaveTheirDesignedOuterGeometryAndProperties) {
  EXPECT_EQ(main_window->windowTitle(), "Grafici");
  // The frame geometry includes the frame the offscreen platform draws, so it equals the designed
  // outer size of 763 by 471.
  EXPECT_EQ(main_window->frameGeometry(), QRect(231, 87, 763, 471));
  EXPECT_EQ(main_window->palette().color(QPalette::Window).rgb(),
            DesktopColor(QPalette::Dark).rgb());
  EXPECT_EQ(main_window->font().family(), "MS Sans Serif");
  EXPECT_EQ(main_window->font().pixelSize(), 11);
  EXPECT_FALSE(main_window->font().bold());
  EXPECT_EQ(main_window->palette().color(QPalette::WindowText), kMaroon);
  EXPECT_TRUE(main_window->isVisible());
  // With no scroll bar shown, the client size is the whole widget geometry, which is smaller than
  // the outer size by the frame.
  EXPECT_EQ(main_window->ClientWidth(), main_window->geometry().width());
  EXPECT_EQ(main_window->ClientHeight(), main_window->geometry().height());
  EXPECT_LT(main_window->ClientWidth(), 763);

  EXPECT_EQ(plot_window->windowTitle(), "Grafico");
  // The plot window starts hidden and is shown before its frame geometry is read.
  plot_window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  EXPECT_EQ(plot_window->frameGeometry(), QRect(42, 525, 833, 579));
  EXPECT_EQ(plot_window->palette().color(QPalette::Window).rgb(),
            DesktopColor(QPalette::Highlight).rgb());
  EXPECT_EQ(plot_window->font().pixelSize(), 19);
  EXPECT_TRUE(plot_window->font().bold());
}

TEST_F(LayoutTest, DesktopColoursFollowAPaletteChange) {
  // The application palette is changed for this test only and put back at its end, so later tests
  // see the usual desktop colours.
  const QPalette original = QApplication::palette();
  QPalette changed = original;
  const QColor shadow(12, 34, 56), highlight(200, 100, 50);
  changed.setColor(QPalette::Dark, shadow);
  changed.setColor(QPalette::Highlight, highlight);
  QApplication::setPalette(changed);
  QApplication::processEvents();

  EXPECT_EQ(main_window->palette().color(QPalette::Window), shadow);
  // a_label has no colour of its own in the table, so it follows the new Dark colour.
  EXPECT_EQ(Label(main_window, "a_label")->palette().color(QPalette::Window),
            shadow);  // the window's colour
  // formula_label keeps its own maroon whatever the desktop's colours are.
  EXPECT_EQ(Label(main_window, "formula_label")->palette().color(QPalette::Window),
            kMaroon);  // its own colour
  EXPECT_EQ(plot_window->palette().color(QPalette::Window), highlight);

  QApplication::setPalette(original);
  QApplication::processEvents();
  // The restore is checked too: the main window must follow the palette back to the desktop's Dark
  // colour.
  EXPECT_EQ(main_window->palette().color(QPalette::Window).rgb(),
            DesktopColor(QPalette::Dark).rgb());
}

TEST_F(LayoutTest, EditBoxesTakeTextsOfAnyLength) {
  // 100000 characters is more than QLineEdit's default maximum length of 32767, so the box must
  // have had its limit raised to keep them all.
  const QString long_text(100000, QLatin1Char('7'));
  Box(main_window, "num_a_box")->setText(long_text);
  EXPECT_EQ(Box(main_window, "num_a_box")->text(), long_text);
}

TEST_F(LayoutTest, NarrowMainWindowScrollsHorizontallyAndReportsTheAreaAboveTheBar) {
  main_window->resize(500, 400);
  QApplication::processEvents();
  // Scroll bars are looked up among all children, as the test does not depend on which widget
  // holds them.
  const auto bars = main_window->findChildren<QScrollBar*>();
  const QScrollBar* horizontal = nullptr;
  for (const QScrollBar* bar : bars) {
    if (bar->orientation() == Qt::Horizontal) horizontal = bar;
    if (bar->orientation() == Qt::Vertical) {
      EXPECT_FALSE(bar->isVisible());
    }
  }
  ASSERT_NE(horizontal, nullptr);
  EXPECT_TRUE(horizontal->isVisible());
  // Worked example: the controls reach x = 665, the window is 500 wide, so the bar scrolls over
  // 665 - 500 = 165 pixels.
  EXPECT_EQ(horizontal->maximum(), 665 - 500);  // num_d_box/den_d_box end at 624 + 41
  EXPECT_EQ(main_window->ClientWidth(), 500);
  // The reported client height leaves out the bar: 400 minus its height.
  EXPECT_EQ(main_window->ClientHeight(), 400 - horizontal->height());

  // At exactly 665 wide every control fits, so the bar goes away and the client height is the full
  // 400 again.
  main_window->resize(665, 400);
  QApplication::processEvents();
  EXPECT_FALSE(horizontal->isVisible());
  EXPECT_EQ(main_window->ClientHeight(), 400);
}

}  // namespace
}  // namespace grafici::testing
