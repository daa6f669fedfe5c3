// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/errors.h"

class QApplication;
class QWidget;

namespace grafici {

class TerminationSignals;

// The title of an executable: its file name without the directory, cut
// before the first full stop, the first character as it stands and every
// further one in lower case (MYPLOT.EXE gives Myplot).
QString ApplicationTitle(const QString& executable_path);

// The application object: owns the windows, runs the message loop and shows
// the errors that end an event handler. One exists at a time, beside the
// QApplication it drives.
class Application {
 public:
  explicit Application(QApplication& qt);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one that exists; throws std::logic_error when there is none.
  static Application& Instance();

  // The caption of error boxes and of the program's other message boxes.
  const QString& Title() const { return title_; }

  // Creates a window, owned by the application until the end, and stores it
  // in `global`; the window's destructor clears it. The first window created
  // is the main window. A window whose layout says so is shown.
  template <class Form>
  void CreateForm(Form*& global) {
    auto form = std::make_unique<Form>();
    global = form.get();
    forms_.push_back(std::move(form));
    if (global->VisibleAtStart()) global->show();
  }

  bool IsMainForm(const QWidget* form) const;

  // Runs the message loop until Terminate (or the main window closes, or
  // SIGTERM, SIGINT or SIGHUP arrives), then hides and destroys the windows.
  // The exit code is 0.
  int Run();

  // Asks the message loop to end.
  void Terminate();

  // Hides every window, then destroys them; the last created goes first.
  void DestroyForms();

  // The default error box: the error's message and a full stop, the title as
  // caption, the stop icon, one OK button, the other windows disabled
  // meanwhile; the previously active window is active again afterwards.
  // When the box cannot be built the message goes to stderr; never throws.
  void ShowException(const Exception& error);

 private:
  QApplication& qt_;
  QString title_;                                // the caption of error boxes
  std::vector<std::unique_ptr<QWidget>> forms_;  // in order of creation
  std::unique_ptr<TerminationSignals> termination_signals_;
};

}  // namespace grafici
