// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "widgets/window.h"

class QApplication;
class QWidget;

namespace grafici {

class TerminationSignals;

// The title of an executable: its file name without the directory, cut
// before the first full stop, the first character as it stands and every
// further one in lower case (/opt/GRAFICI.BIN gives Grafici).
QString ApplicationTitle(const QString& executable_path);

// The application object: owns the windows, runs the event loop and shows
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

  // Creates a window from its partners (the windows it works with), owned by
  // the application until the end. A window whose layout says so is shown.
  template <class WindowType, class... Partners>
  WindowType& Create(Partners&... partners) {
    return Keep(std::make_unique<WindowType>(partners...), false);
  }
  // The same for the main window: closing it ends the program, and it is
  // hidden and destroyed after every other window.
  template <class WindowType, class... Partners>
  WindowType& CreateMain(Partners&... partners) {
    return Keep(std::make_unique<WindowType>(partners...), true);
  }

  bool IsMain(const QWidget* form) const;
  // The main window; throws std::logic_error before there is one.
  Window& Main() const;

  // Runs Qt's event loop until Terminate (or the main window closes, or
  // SIGTERM, SIGINT or SIGHUP arrives), then hides and destroys the windows.
  // The exit code is 0.
  int Run();

  // Asks the event loop to end.
  void Terminate();

  // Hides every window, then destroys them; the last created goes first,
  // the main window last.
  void DestroyWindows();

  // The default error box: the error's message and a full stop, the title as
  // caption, the stop icon, one OK button, the other windows disabled
  // meanwhile; the previously active window is active again afterwards.
  // When the box cannot be built the message goes to stderr; never throws.
  void ShowException(const Exception& error);

 private:
  template <class WindowType>
  WindowType& Keep(std::unique_ptr<WindowType> form, bool main) {
    WindowType& kept = *form;
    forms_.insert(main ? forms_.begin() : forms_.end(), std::move(form));
    main_form_ = main_form_ || main;
    if (kept.VisibleAtStart()) kept.show();
    return kept;
  }

  QApplication& qt_;
  QString title_;                               // the caption of error boxes
  std::vector<std::unique_ptr<Window>> forms_;  // the main window first, then in order of creation
  bool main_form_ = false;                      // forms_ begins with the main window
  std::unique_ptr<TerminationSignals> termination_signals_;
};

}  // namespace grafici
