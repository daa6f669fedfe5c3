// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up state, the end of the event loop and the order of shutdown.
#include <QApplication>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace grafici::testing {
namespace {

// Records hides and destructions of the two windows, in order.
class ShutdownLog : public QObject {
 public:
  void Watch(QWidget* form, const std::string& name) {
    form->installEventFilter(this);
    names_.emplace(form, name);
    QObject::connect(form, &QObject::destroyed, this,
                     [this, name] { log.push_back("destroy " + name); });
  }
  std::vector<std::string> log;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) log.push_back("hide " + names_.at(watched));
    return false;
  }

 private:
  std::map<QObject*, std::string> names_;
};

using LifecycleTest = FormTest;

TEST_F(LifecycleTest, StartsWithMainWindowShownAndPlotWindowHidden) {
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Application::Instance().IsMainForm(Form1));
}

TEST_F(LifecycleTest, EsciWhilePlotWindowIsShownEndsWithZeroPlotWindowGoingFirst) {
  ShutdownLog shutdown;
  shutdown.Watch(Form1, "main");
  shutdown.Watch(Form2, "plot");
  QTimer::singleShot(0, [] {
    Form2->Show();
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
  });

  EXPECT_EQ(Application::Instance().Run(), 0);

  EXPECT_EQ(shutdown.log,
            (std::vector<std::string>{"hide plot", "hide main", "destroy plot", "destroy main"}));
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);
}

TEST_F(LifecycleTest, ClosingMainWindowEndsTheApplication) {
  QTimer::singleShot(0, [] { Form1->close(); });
  EXPECT_EQ(Application::Instance().Run(), 0);
  EXPECT_EQ(Form1, nullptr);
}

}  // namespace
}  // namespace grafici::testing
