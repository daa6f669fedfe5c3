// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader announces: names, the labels of the boxes, and the
// text alternative of the plot.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <utility>
#include <vector>

#include "window_fixture.h"

namespace grafici::testing {
namespace {

// queryAccessibleInterface returns null for objects with no interface; only
// BothWindowsAreWindowsNamedByTheirTitle checks for that, and the other callers use the result
// directly.
QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The objects related to `object` by `relation`.
std::vector<QObject*> Related(QObject* object, QAccessible::Relation relation) {
  std::vector<QObject*> objects;
  // relations() pairs each related interface with the relation kind; only the objects are kept, so
  // they can be compared with widget pointers.
  for (const auto& [other, how] : Accessible(object)->relations(relation)) {
    objects.push_back(other->object());
  }
  return objects;
}

using AccessibilityTest = WindowTest;

// Both names start with their captions, but they must differ so a screen reader can tell the two
// abscissa boxes apart.
TEST_F(AccessibilityTest, AbscissaBoxesHaveDistinctNamesStartingWithTheirCaption) {
  const QString inf = Accessible(Box(main_window, "inf_x_box"))->text(QAccessible::Name);
  const QString sup = Accessible(Box(main_window, "sup_x_box"))->text(QAccessible::Name);
  EXPECT_NE(inf, sup);
  EXPECT_TRUE(inf.startsWith(Label(main_window, "inf_x_label")->text())) << inf.toStdString();
  EXPECT_TRUE(sup.startsWith(Label(main_window, "sup_x_label")->text())) << sup.toStdString();
}

TEST_F(AccessibilityTest, EveryBoxIsLabelledByItsCaption) {
  const std::vector<std::pair<QLabel*, QLineEdit*>> pairs = {
      {Label(main_window, "a_label"), Box(main_window, "a_box")},
      {Label(main_window, "b_label"), Box(main_window, "b_box")},
      {Label(main_window, "inf_label"), Box(main_window, "inf_box")},
      {Label(main_window, "sup_label"), Box(main_window, "sup_box")},
      {Label(main_window, "inf_x_label"), Box(main_window, "inf_x_box")},
      {Label(main_window, "sup_x_label"), Box(main_window, "sup_x_box")},
      {Label(main_window, "num_a_label"), Box(main_window, "num_a_box")},
      {Label(main_window, "num_b_label"), Box(main_window, "num_b_box")},
      {Label(main_window, "num_c_label"), Box(main_window, "num_c_box")},
      {Label(main_window, "num_d_label"), Box(main_window, "num_d_box")},
      {Label(main_window, "den_a_label"), Box(main_window, "den_a_box")},
      {Label(main_window, "den_b_label"), Box(main_window, "den_b_box")},
      {Label(main_window, "den_c_label"), Box(main_window, "den_c_box")},
      {Label(main_window, "den_d_label"), Box(main_window, "den_d_box")},
  };
  // The relation must hold both ways: the box names its caption as its label, and the caption
  // names the box as what it labels, exactly one each.
  for (const auto& [label, box] : pairs) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(Related(box, QAccessible::Label), std::vector<QObject*>{label});
    EXPECT_EQ(Related(label, QAccessible::Labelled), std::vector<QObject*>{box});
  }
  // The message box has no caption, so it has no label.
  EXPECT_TRUE(Related(Box(main_window, "message_box"), QAccessible::Label).empty());
}

TEST_F(AccessibilityTest, PlotWindowDescribesTheDrawingShown) {
  // The expected description texts below hold for this client size.
  SetClientSize(763, 471);
  WindowTest::EnterReciprocal();
  Button(main_window, "draw_button")->click();  // 1/x on [-1, 1]
  // The description gives the range and both extremes with their abscissas, using FormatReal's
  // three decimals; infinite extremes are written -Inf and +Inf.
  EXPECT_EQ(Accessible(plot_window)->text(QAccessible::Description),
            "Grafico di F(x) per x da -1 a 1. Inf(F)= -Inf per X= -0.047. "
            "Sup(F)= +Inf per X= 0.007.");

  // Setting b = 2, clearing den c, and setting num a = 1 and den d = 1 gives x^3 + 1 on [-1, 2].
  // At -1 it is 0 and at 2 it is 9, which are the extremes quoted below.
  WindowTest::Type(Box(main_window, "b_box"), "2");
  WindowTest::Type(Box(main_window, "den_c_box"), "");
  WindowTest::Type(Box(main_window, "num_a_box"), "1");
  WindowTest::Type(Box(main_window, "den_d_box"), "1");
  Button(main_window, "draw_button")->click();  // x^3 + 1 on [-1, 2]
  const QString plotted =
      "Grafico di F(x) per x da -1 a 2. Inf(F)= 0.000 per X= -1.000. "
      "Sup(F)= 9.000 per X= 2.000.";
  EXPECT_EQ(Accessible(plot_window)->text(QAccessible::Description), plotted);

  // A constant result draws nothing: the description stays with the plot.
  WindowTest::Type(Box(main_window, "num_a_box"), "0");
  Button(main_window, "draw_button")->click();
  // The visible message box shows that the constant case was taken.
  ASSERT_TRUE(Box(main_window, "message_box")->isVisible());
  EXPECT_EQ(Accessible(plot_window)->text(QAccessible::Description), plotted);
}

TEST_F(AccessibilityTest, BothWindowsAreWindowsNamedByTheirTitle) {
  // The casts give the initializer list a single element type.
  for (Window* form : {static_cast<Window*>(main_window), static_cast<Window*>(plot_window)}) {
    SCOPED_TRACE(form->windowTitle().toStdString());
    QAccessibleInterface* window = Accessible(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);  // a "frame", not a "filler"
    EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());
  }
  // Each window's accessible name is its title.
  EXPECT_EQ(Accessible(main_window)->text(QAccessible::Name), "Grafici");
  EXPECT_EQ(Accessible(plot_window)->text(QAccessible::Name), "Grafico");
}

// What the draw command makes a screen reader say: collected through
// Qt's update handler, as the desktop's accessibility bridge gets them.
struct Announcement {
  QObject* object;
  QAccessible::Event type;
  QString value;
  // The defaulted == compares object, kind and text, so comparing vectors checks every
  // announcement in order.
  friend bool operator==(const Announcement&, const Announcement&) = default;
};
// Global because the update handler is a plain function pointer with no context; while it is null,
// Listen drops events.
std::vector<Announcement>* heard = nullptr;

// Only ValueChanged and Alert are kept. ValueChanged carries its new value in the event, while an
// Alert's text is read from the object's Value at the moment it is sent.
void Listen(QAccessibleEvent* event) {
  if (!heard) return;
  if (event->type() == QAccessible::ValueChanged) {
    heard->push_back({event->object(), event->type(),
                      static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
  } else if (event->type() == QAccessible::Alert) {
    heard->push_back(
        {event->object(), event->type(), event->accessibleInterface()->text(QAccessible::Value)});
  }
}

class AnnouncementTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    heard = &heard_;
    // The handler it replaces is kept so TearDown can put it back.
    previous_ = QAccessible::installUpdateHandler(Listen);
    // As when a screen reader runs: Qt sends events only then. The platform
    // says so; the offscreen platform has no screen reader to ask.
    platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform_, nullptr);
    // Qt sends accessibility events only while the platform accessibility is active.
    platform_->setActive(true);
  }
  // Undoes SetUp in reverse: events stop first, then the handler is restored and heard cleared,
  // before the base fixture tears down the windows.
  void TearDown() override {
    platform_->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    heard = nullptr;
    WindowTest::TearDown();
  }
  std::vector<Announcement> heard_;
  QAccessible::UpdateHandler previous_ = nullptr;
  QPlatformAccessibility* platform_ = nullptr;
};

TEST_F(AnnouncementTest, NewResultsAndTheConstantFunctionMessageAreAnnounced) {
  WindowTest::EnterReciprocal();
  // Drops whatever was announced while the coefficients were typed.
  heard_.clear();
  Button(main_window, "draw_button")->click();  // 1/x on [-1, 1]
  const QAccessible::Event value = QAccessible::ValueChanged;
  // Four ValueChanged events, in the order inf, sup, inf_x, sup_x, and no Alert because 1/x is not
  // constant.
  EXPECT_EQ(heard_, (std::vector<Announcement>{{Box(main_window, "inf_box"), value, "-Inf"},
                                               {Box(main_window, "sup_box"), value, "+Inf"},
                                               {Box(main_window, "inf_x_box"), value, "-0.047"},
                                               {Box(main_window, "sup_x_box"), value, "0.007"}}));

  // The same results again are announced again: the user asked for them.
  heard_.clear();
  Button(main_window, "draw_button")->click();
  EXPECT_EQ(heard_.size(), 4u);

  // Constant: the results, then the message as an alert. Defaults written
  // into empty coefficient boxes are not announced.
  WindowTest::Type(Box(main_window, "num_d_box"), "");
  WindowTest::Type(Box(main_window, "den_c_box"), "");
  WindowTest::Type(Box(main_window, "den_d_box"), "");
  heard_.clear();
  Button(main_window, "draw_button")->click();
  // Exactly five: the four result boxes, then the alert at index 4.
  ASSERT_EQ(heard_.size(), 5u);
  EXPECT_EQ(heard_[4], (Announcement{Box(main_window, "message_box"), QAccessible::Alert,
                                     "Funzione costante"}));
}

// A hover over an edit box: the tooltip shown, empty when none.
QString TooltipOver(QLineEdit* box) {
  // Any earlier tooltip is hidden first so it is not taken for this box's; if it will not go, a
  // marker text makes the comparison fail.
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return "(a tooltip stays)";
  // A ToolTip help event at (5, 5) inside the box, with its global position, is what a hover
  // delivers.
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &hover);
  // Empty when no tooltip came up.
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(AccessibilityTest, ABoxTooNarrowForItsTextShowsItWholeOnHover) {
  const struct {
    QLineEdit* box;
    QString text;
    // cut: whether the box is too narrow to show the whole text.
    bool cut;
  } cases[] = {
      {Box(main_window, "num_c_box"), "10000", true},  // c' = 10000 shows "0000"
      {Box(main_window, "num_c_box"), "100", false},
      {Box(main_window, "inf_box"), "100000.000", true},
      {Box(main_window, "inf_box"), "-0.047", false},
      {Box(main_window, "message_box"), "Funzione costante", false},
      {Box(main_window, "a_box"), "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Each box is shown before the hover; the message box is visible only after a constant result,
    // as the other tests check.
    c.box->setVisible(true);
    c.box->setText(c.text);
    // Putting the cursor at 0 starts every case from the same scroll position.
    c.box->setCursorPosition(0);
    // A tooltip with the whole text appears only when the text is cut; otherwise there is none.
    EXPECT_EQ(TooltipOver(c.box), c.cut ? c.text : QString());
    // The accessible Value is the whole text, whether or not the box cuts it.
    EXPECT_EQ(Accessible(c.box)->text(QAccessible::Value), c.text);
  }
  // Hides the last tooltip so it does not carry into the next test.
  QToolTip::hideText();
}

}  // namespace
}  // namespace grafici::testing
