// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "command/draw_study.h"
#include "study/function_study.h"
#include "study/study_on_demand.h"

namespace grafici::testing {

// The study as tests see it: each call counted with what it was asked, then
// made by the real study (StudyOnDemand unless told otherwise). A held one
// keeps every call waiting until the test lets it through (Pass, Open), so
// that a window's study arrives when the test says; at most kHeldAtMost,
// so that code that waits for its study fails the test instead of hanging
// it. Every copy of Function() shares the double's state, so a thread still
// in a call after the test keeps it alive; the double lets its calls
// through when it goes.
// A study function that fails as one without its module does: it throws
// "Lo studio non è disponibile: manca il modulo grafici-study".
StudyMaker MissingStudyModule();

class StudyDouble {
 public:
  static constexpr std::chrono::seconds kHeldAtMost{10};

  enum class Gate { kOpen, kHeld };
  struct Call {
    StudySubject subject;
    StudyPositions positions;
    StudyForms forms;
  };

  explicit StudyDouble(Gate gate = Gate::kOpen, StudyMaker study = StudyOnDemand);
  ~StudyDouble();
  StudyDouble(const StudyDouble&) = delete;
  StudyDouble& operator=(const StudyDouble&) = delete;

  // The function to inject.
  StudyMaker Function() const;

  // Lets `calls` more held calls through; Open lets every call through from
  // now on.
  void Pass(int calls = 1);
  void Open();

  // The calls begun (held ones included), in order, and how many returned
  // or threw.
  std::vector<Call> Calls() const;
  int Started() const;
  int Finished() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace grafici::testing
