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

#include "form_fixture.h"
#include "support/case_name.h"

namespace grafici::testing {
namespace {

const QColor kLime(0, 255, 0), kNavy(0, 0, 128), kRed(255, 0, 0), kAqua(0, 255, 255),
    kMaroon(128, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

enum class Kind { kLabel, kEdit, kButton };

struct ControlCase {
  const char* name;
  Kind kind;
  QRect geometry;
  const char* caption;  // labels and buttons
  QColor font_color;
  int pixel_size;
  bool bold, italic;
  std::optional<QColor> color;  // labels: empty = the window's colour
  bool visible;
  int tab;  // -1: not a tab stop
  Qt::CursorShape cursor;
  const char* accessible_name;
};

// One row per control, in creation order, beside the layout tables of the
// windows (written out again here, not read from them).
// clang-format off
const ControlCase kMainWindow[] = {
  // name       kind           geometry             caption                                       font     px  bold  italic colour   visible tab cursor               accessible name
    {"Label1",  Kind::kLabel,  {312, 0, 154, 29},   "Quembrol",                                   kLime,   24, true, false, kNavy,   true,  -1, Qt::ArrowCursor,     ""},
    {"Label2",  Kind::kLabel,  {192, 32, 451, 29},  "Grafico di funzioni razionali, x  in [a,b]", kLime,   24, true, true,  kNavy,   true,  -1, Qt::ArrowCursor,     ""},
    {"Label3",  Kind::kLabel,  {8, 128, 24, 24},    "a=",                                         kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"Label4",  Kind::kLabel,  {8, 160, 25, 24},    "b=",                                         kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"Label5",  Kind::kLabel,  {144, 104, 62, 24},  "Inf(F)=",                                    kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"Label6",  Kind::kLabel,  {136, 176, 77, 24},  "Sup(F)=",                                    kRed,    19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"Label7",  Kind::kLabel,  {384, 64, 189, 24},  "F(x)=Num(x)/Den(x)",                         kAqua,   19, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label8",  Kind::kLabel,  {144, 136, 65, 24},  "per X=",                                     kBlue,   19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"Label9",  Kind::kLabel,  {144, 216, 65, 24},  "per X=",                                     kBlue,   19, true, false, {},      true,  -1, Qt::ArrowCursor,     ""},
    {"Label10", Kind::kLabel,  {368, 96, 234, 24},  "Num=a'x^3+b'x^2+c'x+d'",                     kAqua,   19, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label11", Kind::kLabel,  {360, 168, 248, 24}, "Den=a''x^3+b''x^2+c''x+d''",                 kAqua,   19, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label12", Kind::kLabel,  {352, 136, 25, 20},  "a'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label13", Kind::kLabel,  {432, 136, 25, 20},  "b'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label14", Kind::kLabel,  {512, 136, 25, 20},  "c'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label15", Kind::kLabel,  {600, 136, 25, 20},  "d'=",                                        kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label16", Kind::kLabel,  {352, 200, 26, 20},  "a''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label17", Kind::kLabel,  {432, 200, 26, 20},  "b''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label18", Kind::kLabel,  {512, 200, 26, 20},  "c''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Label19", Kind::kLabel,  {600, 200, 26, 20},  "d''=",                                       kAqua,   16, true, false, kMaroon, true,  -1, Qt::ArrowCursor,     ""},
    {"Edit1",   Kind::kEdit,   {32, 120, 57, 32},   "",                                           kRed,    19, true, false, {},      true,  0,  Qt::IBeamCursor,     "a="},
    {"Edit2",   Kind::kEdit,   {32, 160, 57, 32},   "",                                           kRed,    19, true, false, {},      true,  1,  Qt::IBeamCursor,     "b="},
    {"Button1", Kind::kButton, {8, 216, 97, 33},    "Disegna",                                    kMaroon, 19, true, false, {},      true,  2,  Qt::WhatsThisCursor, ""},
    {"Button2", Kind::kButton, {24, 344, 65, 41},   "Esci",                                       kMaroon, 19, true, false, {},      true,  3,  Qt::SplitHCursor,    ""},
    {"Edit3",   Kind::kEdit,   {208, 96, 65, 32},   "",                                           kRed,    19, true, false, {},      false, 4,  Qt::IBeamCursor,     "Inf(F)="},
    {"Edit4",   Kind::kEdit,   {208, 168, 65, 32},  "",                                           kRed,    19, true, false, {},      false, 5,  Qt::IBeamCursor,     "Sup(F)="},
    {"Edit5",   Kind::kEdit,   {208, 128, 65, 32},  "",                                           kBlue,   19, true, false, {},      false, 6,  Qt::IBeamCursor,     "per X= (Inf)"},
    {"Edit6",   Kind::kEdit,   {200, 208, 65, 32},  "",                                           kBlue,   19, true, false, {},      false, 7,  Qt::IBeamCursor,     "per X= (Sup)"},
    {"Edit7",   Kind::kEdit,   {376, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  8,  Qt::IBeamCursor,     "a'="},
    {"Edit8",   Kind::kEdit,   {456, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  9,  Qt::IBeamCursor,     "b'="},
    {"Edit9",   Kind::kEdit,   {536, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  10, Qt::IBeamCursor,     "c'="},
    {"Edit10",  Kind::kEdit,   {624, 136, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  11, Qt::IBeamCursor,     "d'="},
    {"Edit11",  Kind::kEdit,   {376, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  12, Qt::IBeamCursor,     "a''="},
    {"Edit12",  Kind::kEdit,   {456, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  13, Qt::IBeamCursor,     "b''="},
    {"Edit13",  Kind::kEdit,   {536, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  14, Qt::IBeamCursor,     "c''="},
    {"Edit14",  Kind::kEdit,   {624, 200, 41, 28},  "",                                           kAqua,   16, true, false, kMaroon, true,  15, Qt::IBeamCursor,     "d''="},
    {"Edit15",  Kind::kEdit,   {288, 272, 233, 32}, "",                                           kRed,    19, true, true,  {},      false, 16, Qt::IBeamCursor,     "Messaggio"},
};

const ControlCase kPlotWindow[] = {
    {"Button1", Kind::kButton, {16, 24, 73, 25},    "Ritorna",                                    kBlack,  19, true, false, {},      true,  0,  Qt::DragMoveCursor,  ""},
};
// clang-format on

QColor DesktopColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

void ExpectControl(const QWidget& form, const ControlCase& c, const QColor& window_color) {
  SCOPED_TRACE(c.name);
  const auto* w = form.findChild<QWidget*>(c.name);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->geometry(), c.geometry);
  EXPECT_EQ(w->font().family(), "MS Sans Serif");
  EXPECT_EQ(w->font().pixelSize(), c.pixel_size);
  EXPECT_EQ(w->font().bold(), c.bold);
  EXPECT_EQ(w->font().italic(), c.italic);
  EXPECT_EQ(w->isVisibleTo(&form), c.visible);
  EXPECT_EQ(w->cursor().shape(), c.cursor);
  EXPECT_EQ(w->accessibleName(), c.accessible_name);
  EXPECT_EQ(bool(w->focusPolicy() & Qt::TabFocus), c.tab >= 0);
  switch (c.kind) {
    case Kind::kLabel: {
      const auto* label = qobject_cast<const QLabel*>(w);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), c.caption);
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_EQ(label->palette().color(QPalette::WindowText), c.font_color);
      EXPECT_TRUE(label->autoFillBackground());
      EXPECT_EQ(label->palette().color(QPalette::Window).rgb(),
                c.color.value_or(window_color).rgb());
      break;
    }
    case Kind::kEdit: {
      const auto* edit = qobject_cast<const QLineEdit*>(w);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->text(), "");
      EXPECT_FALSE(edit->isReadOnly());
      EXPECT_EQ(edit->palette().color(QPalette::Text), c.font_color);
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
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
      break;
    }
  }
}

// Names of the tab stops in the order Tab visits them, from `first`.
std::vector<QString> TabChain(QWidget* first) {
  std::vector<QString> names;
  QWidget* w = first;
  do {
    if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName());
    w = w->nextInFocusChain();
  } while (w != first);
  return names;
}

using LayoutTest = FormTest;

TEST_F(LayoutTest, MainWindowControlsAreAsDesigned) {
  for (const ControlCase& c : kMainWindow) ExpectControl(*Form1, c, DesktopColor(QPalette::Dark));
}

TEST_F(LayoutTest, PlotWindowButtonIsAsDesigned) {
  for (const ControlCase& c : kPlotWindow) {
    ExpectControl(*Form2, c, DesktopColor(QPalette::Highlight));
  }
}

TEST_F(LayoutTest, TabVisitsTheFocusableControlsInDesignedOrder) {
  std::vector<QString> expected;
  for (int tab = 0; tab <= 16; ++tab) {
    for (const ControlCase& c : kMainWindow) {
      if (c.tab == tab) expected.emplace_back(c.name);
    }
  }
  EXPECT_EQ(TabChain(Form1->Edit1), expected);
}

// The offscreen platform draws a frame of its own, as a window manager would:
// the outer size is the designed one, the client area what is left inside.
TEST_F(LayoutTest, WindowsHaveTheirDesignedOuterGeometryAndProperties) {
  EXPECT_EQ(Form1->windowTitle(), "Grafici");
  EXPECT_EQ(Form1->frameGeometry(), QRect(231, 87, 763, 471));
  EXPECT_EQ(Form1->palette().color(QPalette::Window).rgb(), DesktopColor(QPalette::Dark).rgb());
  EXPECT_EQ(Form1->font().family(), "MS Sans Serif");
  EXPECT_EQ(Form1->font().pixelSize(), 11);
  EXPECT_FALSE(Form1->font().bold());
  EXPECT_EQ(Form1->palette().color(QPalette::WindowText), kMaroon);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form1->ClientWidth(), Form1->geometry().width());
  EXPECT_EQ(Form1->ClientHeight(), Form1->geometry().height());
  EXPECT_LT(Form1->ClientWidth(), 763);

  EXPECT_EQ(Form2->windowTitle(), "Grafico");
  Form2->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
  EXPECT_EQ(Form2->frameGeometry(), QRect(42, 525, 833, 579));
  EXPECT_EQ(Form2->palette().color(QPalette::Window).rgb(),
            DesktopColor(QPalette::Highlight).rgb());
  EXPECT_EQ(Form2->font().pixelSize(), 19);
  EXPECT_TRUE(Form2->font().bold());
}

TEST_F(LayoutTest, DesktopColoursFollowAPaletteChange) {
  const QPalette original = QApplication::palette();
  QPalette changed = original;
  const QColor shadow(12, 34, 56), highlight(200, 100, 50);
  changed.setColor(QPalette::Dark, shadow);
  changed.setColor(QPalette::Highlight, highlight);
  QApplication::setPalette(changed);
  QApplication::processEvents();

  EXPECT_EQ(Form1->palette().color(QPalette::Window), shadow);
  EXPECT_EQ(Form1->Label3->palette().color(QPalette::Window), shadow);   // the window's colour
  EXPECT_EQ(Form1->Label7->palette().color(QPalette::Window), kMaroon);  // its own colour
  EXPECT_EQ(Form2->palette().color(QPalette::Window), highlight);

  QApplication::setPalette(original);
  QApplication::processEvents();
  EXPECT_EQ(Form1->palette().color(QPalette::Window).rgb(), DesktopColor(QPalette::Dark).rgb());
}

TEST_F(LayoutTest, EditBoxesTakeTextsOfAnyLength) {
  const QString long_text(100000, QLatin1Char('7'));
  Form1->Edit7->setText(long_text);
  EXPECT_EQ(Form1->Edit7->text(), long_text);
}

TEST_F(LayoutTest, NarrowMainWindowScrollsHorizontallyAndReportsTheAreaAboveTheBar) {
  Form1->resize(500, 400);
  QApplication::processEvents();
  const auto bars = Form1->findChildren<QScrollBar*>();
  const QScrollBar* horizontal = nullptr;
  for (const QScrollBar* bar : bars) {
    if (bar->orientation() == Qt::Horizontal) horizontal = bar;
    if (bar->orientation() == Qt::Vertical) {
      EXPECT_FALSE(bar->isVisible());
    }
  }
  ASSERT_NE(horizontal, nullptr);
  EXPECT_TRUE(horizontal->isVisible());
  EXPECT_EQ(horizontal->maximum(), 665 - 500);  // Edit10/Edit14 end at 624 + 41
  EXPECT_EQ(Form1->ClientWidth(), 500);
  EXPECT_EQ(Form1->ClientHeight(), 400 - horizontal->height());

  Form1->resize(665, 400);
  QApplication::processEvents();
  EXPECT_FALSE(horizontal->isVisible());
  EXPECT_EQ(Form1->ClientHeight(), 400);
}

}  // namespace
}  // namespace grafici::testing
