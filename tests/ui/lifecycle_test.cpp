// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up state, the end of the event loop and the order of shutdown.
#include <QApplication>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace grafici::testing {
namespace {

// Records hides and destructions of the two windows, in order.
class ShutdownLog : public QObject {
 public:
  // The filter and the name map must be in place before the windows are hidden; the destroyed
  // connection has `this` as context, so it is dropped if the log goes first.
  void Watch(QWidget* form, const std::string& name) {
    form->installEventFilter(this);
    names_.emplace(form, name);
    QObject::connect(form, &QObject::destroyed, this,
                     [this, name] { log.push_back("destroy " + name); });
  }
  std::vector<std::string> log;

 protected:
  // Returns false so every event, Hide included, still reaches the window; names_.at throws for an
  // object not passed to Watch.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) log.push_back("hide " + names_.at(watched));
    return false;
  }

 private:
  std::map<QObject*, std::string> names_;
};

using LifecycleTest = WindowTest;

TEST_F(LifecycleTest, StartsWithMainWindowShownAndPlotWindowHidden) {
  EXPECT_TRUE(main_window->isVisible());
  EXPECT_FALSE(plot_window->isVisible());
  EXPECT_TRUE(Application::Instance().IsMain(main_window));
}

// The single shot fires once Run's event loop is going, so the plot window is shown and Esci
// clicked inside that loop; Run must return 0 with the plot window hidden and destroyed before the
// main window.
TEST_F(LifecycleTest, EsciWhilePlotWindowIsShownEndsWithZeroPlotWindowGoingFirst) {
  ShutdownLog shutdown;
  shutdown.Watch(main_window, "main");
  shutdown.Watch(plot_window, "plot");
  QTimer::singleShot(0, [] {
    plot_window->Show();
    QTest::mouseClick(Button(main_window, "exit_button"), Qt::LeftButton);
  });

  EXPECT_EQ(Application::Instance().Run(), 0);

  EXPECT_EQ(shutdown.log,
            (std::vector<std::string>{"hide plot", "hide main", "destroy plot", "destroy main"}));
  EXPECT_EQ(main_window, nullptr);
  EXPECT_EQ(plot_window, nullptr);
}

// Closing the main window by its close button path, not Esci, must also end Run with 0 and destroy
// the window.
TEST_F(LifecycleTest, ClosingMainWindowEndsTheApplication) {
  QTimer::singleShot(0, [] { main_window->close(); });
  EXPECT_EQ(Application::Instance().Run(), 0);
  EXPECT_EQ(main_window, nullptr);
}

}  // namespace
}  // namespace grafici::testing
