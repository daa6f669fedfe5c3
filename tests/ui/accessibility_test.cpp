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

#include "form_fixture.h"

namespace grafici::testing {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The objects related to `object` by `relation`.
std::vector<QObject*> Related(QObject* object, QAccessible::Relation relation) {
  std::vector<QObject*> objects;
  for (const auto& [other, how] : Accessible(object)->relations(relation)) {
    objects.push_back(other->object());
  }
  return objects;
}

using AccessibilityTest = FormTest;

TEST_F(AccessibilityTest, AbscissaBoxesHaveDistinctNamesStartingWithTheirCaption) {
  const QString inf = Accessible(Form1->Edit5)->text(QAccessible::Name);
  const QString sup = Accessible(Form1->Edit6)->text(QAccessible::Name);
  EXPECT_NE(inf, sup);
  EXPECT_TRUE(inf.startsWith(Form1->Label8->text())) << inf.toStdString();
  EXPECT_TRUE(sup.startsWith(Form1->Label9->text())) << sup.toStdString();
}

TEST_F(AccessibilityTest, EveryBoxIsLabelledByItsCaption) {
  const std::vector<std::pair<QLabel*, QLineEdit*>> pairs = {
      {Form1->Label3, Form1->Edit1},   {Form1->Label4, Form1->Edit2},
      {Form1->Label5, Form1->Edit3},   {Form1->Label6, Form1->Edit4},
      {Form1->Label8, Form1->Edit5},   {Form1->Label9, Form1->Edit6},
      {Form1->Label12, Form1->Edit7},  {Form1->Label13, Form1->Edit8},
      {Form1->Label14, Form1->Edit9},  {Form1->Label15, Form1->Edit10},
      {Form1->Label16, Form1->Edit11}, {Form1->Label17, Form1->Edit12},
      {Form1->Label18, Form1->Edit13}, {Form1->Label19, Form1->Edit14},
  };
  for (const auto& [label, box] : pairs) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(Related(box, QAccessible::Label), std::vector<QObject*>{label});
    EXPECT_EQ(Related(label, QAccessible::Labelled), std::vector<QObject*>{box});
  }
  EXPECT_TRUE(Related(Form1->Edit15, QAccessible::Label).empty());
}

TEST_F(AccessibilityTest, PlotWindowDescribesTheDrawingShown) {
  SetClientSize(763, 471);
  FormTest::EnterReciprocal();
  Form1->Button1->click();  // 1/x on [-1, 1]
  EXPECT_EQ(Accessible(Form2)->text(QAccessible::Description),
            "Grafico di F(x) per x da -1 a 1. Inf(F)= -Inf per X= -0.047. "
            "Sup(F)= +Inf per X= 0.007.");

  FormTest::Type(Form1->Edit2, "2");
  FormTest::Type(Form1->Edit13, "");
  FormTest::Type(Form1->Edit7, "1");
  FormTest::Type(Form1->Edit14, "1");
  Form1->Button1->click();  // x^3 + 1 on [-1, 2]
  const QString plotted =
      "Grafico di F(x) per x da -1 a 2. Inf(F)= 0.000 per X= -1.000. "
      "Sup(F)= 9.000 per X= 2.000.";
  EXPECT_EQ(Accessible(Form2)->text(QAccessible::Description), plotted);

  // A constant result draws nothing: the description stays with the plot.
  FormTest::Type(Form1->Edit7, "0");
  Form1->Button1->click();
  ASSERT_TRUE(Form1->Edit15->isVisible());
  EXPECT_EQ(Accessible(Form2)->text(QAccessible::Description), plotted);
}

TEST_F(AccessibilityTest, BothWindowsAreWindowsNamedByTheirTitle) {
  for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
    SCOPED_TRACE(form->windowTitle().toStdString());
    QAccessibleInterface* window = Accessible(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);  // a "frame", not a "filler"
    EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());
  }
  EXPECT_EQ(Accessible(Form1)->text(QAccessible::Name), "Grafici");
  EXPECT_EQ(Accessible(Form2)->text(QAccessible::Name), "Grafico");
}

// What the draw command makes a screen reader say: collected through
// Qt's update handler, as the desktop's accessibility bridge gets them.
struct Announcement {
  QObject* object;
  QAccessible::Event type;
  QString value;
  friend bool operator==(const Announcement&, const Announcement&) = default;
};
std::vector<Announcement>* heard = nullptr;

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

class AnnouncementTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    heard = &heard_;
    previous_ = QAccessible::installUpdateHandler(Listen);
    // As when a screen reader runs: Qt sends events only then. The platform
    // says so; the offscreen platform has no screen reader to ask.
    platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform_, nullptr);
    platform_->setActive(true);
  }
  void TearDown() override {
    platform_->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    heard = nullptr;
    FormTest::TearDown();
  }
  std::vector<Announcement> heard_;
  QAccessible::UpdateHandler previous_ = nullptr;
  QPlatformAccessibility* platform_ = nullptr;
};

TEST_F(AnnouncementTest, NewResultsAndTheConstantFunctionMessageAreAnnounced) {
  FormTest::EnterReciprocal();
  heard_.clear();
  Form1->Button1->click();  // 1/x on [-1, 1]
  const QAccessible::Event value = QAccessible::ValueChanged;
  EXPECT_EQ(heard_, (std::vector<Announcement>{{Form1->Edit3, value, "-Inf"},
                                               {Form1->Edit4, value, "+Inf"},
                                               {Form1->Edit5, value, "-0.047"},
                                               {Form1->Edit6, value, "0.007"}}));

  // The same results again are announced again: the user asked for them.
  heard_.clear();
  Form1->Button1->click();
  EXPECT_EQ(heard_.size(), 4u);

  // Constant: the results, then the message as an alert. Defaults written
  // into empty coefficient boxes are not announced.
  FormTest::Type(Form1->Edit10, "");
  FormTest::Type(Form1->Edit13, "");
  FormTest::Type(Form1->Edit14, "");
  heard_.clear();
  Form1->Button1->click();
  ASSERT_EQ(heard_.size(), 5u);
  EXPECT_EQ(heard_[4], (Announcement{Form1->Edit15, QAccessible::Alert, "Funzione costante"}));
}

// A hover over an edit box: the tooltip shown, empty when none.
QString TooltipOver(QLineEdit* box) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return "(a tooltip stays)";
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &hover);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(AccessibilityTest, ABoxTooNarrowForItsTextShowsItWholeOnHover) {
  const struct {
    QLineEdit* box;
    QString text;
    bool cut;
  } cases[] = {
      {Form1->Edit9, "10000", true},  // c' = 10000 shows "0000"
      {Form1->Edit9, "100", false},    {Form1->Edit3, "100000.000", true},
      {Form1->Edit3, "-0.047", false}, {Form1->Edit15, "Funzione costante", false},
      {Form1->Edit1, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    c.box->setVisible(true);
    c.box->setText(c.text);
    c.box->setCursorPosition(0);
    EXPECT_EQ(TooltipOver(c.box), c.cut ? c.text : QString());
    EXPECT_EQ(Accessible(c.box)->text(QAccessible::Value), c.text);
  }
  QToolTip::hideText();
}

}  // namespace
}  // namespace grafici::testing
