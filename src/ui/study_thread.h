// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "command/draw_study.h"
#include "study/function_study.h"

namespace grafici {

// Studies F on a thread of its own, so that the windows go on while the
// study's module works: one study at a time, the last one asked. Each study
// asked gets a generation, and what arrives for an older one is dropped: a
// study under way cannot be interrupted (FLINT has no way to stop), so it
// runs to its end and is thrown away, and the thread goes on with the last
// asked. What arrives is delivered on the thread that made this object
// (the windows'), from its event loop.
//
// The thread is one for the program's life, started by the first study and
// never joined: FLINT keeps caches for each thread that runs it and frees
// them only when that thread asks (flint_cleanup, out of the program's
// reach without FLINT), so a thread that ended would leave them behind.
class StudyThread {
 public:
  // The study of `subject`, with the points' positions, or why there is
  // none (`fault`: the study's module missing, no memory).
  struct Arrival {
    StudySubject subject;
    std::optional<FunctionStudy> study;
    std::exception_ptr fault;
  };

  // `study` makes the studies, on the thread; `arrived` receives them.
  StudyThread(StudyMaker study, std::function<void(const Arrival&)> arrived);
  // Never waits for a study under way (closing the windows, the program's
  // end): the thread finishes it on what it owns, and delivers nothing.
  ~StudyThread();
  StudyThread(const StudyThread&) = delete;
  StudyThread& operator=(const StudyThread&) = delete;

  // Asks for the study of `subject`, instead of whatever was asked before.
  void Ask(const StudySubject& subject);
  // Drops whatever was asked: nothing arrives for it.
  void Cancel();

  // What the thread keeps of this object while it may study for it.
  struct Client;

 private:
  std::shared_ptr<Client> client_;
  std::function<void(const Arrival&)> arrived_;
  std::uint64_t generation_ = 0;  // of the last study asked
  QObject deliveries_;            // what arrivals are queued on; they go with it
};

}  // namespace grafici
