// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace grafici {

// The requests to end that come as signals: SIGTERM (a session that logs out,
// kill), SIGINT (Ctrl+C in the terminal that started the program) and SIGHUP
// (that terminal closed). The signal handler only writes a byte to a pipe; the
// event loop reads it and calls `on_signal`, so the program ends the way it
// does when its main window is closed. One exists at a time; its destructor
// gives the signals back their default actions.
class TerminationSignals {
 public:
  explicit TerminationSignals(std::function<void()> on_signal);
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  int pipe_[2] = {-1, -1};
  std::function<void()> on_signal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace grafici
