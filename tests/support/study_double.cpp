// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/study_double.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace grafici::testing {

// The double and every function from Function() share this one object; mutex guards all of its
// fields, and Pass and Open notify passed.
struct StudyDouble::State {
  StudyMaker study;
  mutable std::mutex mutex;
  std::condition_variable passed;
  bool open = false;
  // Calls still allowed through while the gate is held: Pass(2) lets two waiting calls go, each
  // taking one.
  int passes = 0;
  std::vector<Call> calls;
  int finished = 0;
};

StudyDouble::StudyDouble(Gate gate, StudyMaker study) : state_(std::make_shared<State>()) {
  state_->study = std::move(study);
  state_->open = gate == Gate::kOpen;
}

StudyMaker MissingStudyModule() {
  return [](const std::array<Real, 8>&, Real, Real, StudyPositions, StudyForms) -> FunctionStudy {
    // Ignores its arguments and throws on every call.
    throw std::runtime_error("Lo studio non è disponibile: manca il modulo grafici-study");
  };
}

// Opening the gate wakes any call still waiting, so it does not sit out kHeldAtMost after the
// test.
StudyDouble::~StudyDouble() { Open(); }

StudyMaker StudyDouble::Function() const {
  // The shared_ptr is captured by value, so the state outlives the double while a call runs.
  return [state = state_](const std::array<Real, 8>& coefficients, Real a, Real b,
                          StudyPositions positions, StudyForms forms) {
    {
      std::unique_lock lock(state->mutex);
      // Recorded before the wait, so Started counts held calls.
      state->calls.push_back({{coefficients, a, b}, positions, forms});
      // On time-out the predicate is false and no pass is taken, yet the call still goes on; with
      // the gate open no pass is taken either.
      if (state->passed.wait_for(lock, kHeldAtMost,
                                 [&state] { return state->open || state->passes > 0; }) &&
          !state->open) {
        --state->passes;
      }
    }
    // Counted however it ends.
    struct Finish {
      State& state;
      ~Finish() {
        const std::lock_guard lock(state.mutex);
        ++state.finished;
      }
    } finish{*state};
    // Runs outside the lock, so studies can overlap and Pass or Calls never wait on one.
    return state->study(coefficients, a, b, positions, forms);
  };
}

void StudyDouble::Pass(int calls) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->passes += calls;
  }
  // Notified after the lock is released, so woken calls can take the mutex at once.
  state_->passed.notify_all();
}

void StudyDouble::Open() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->open = true;
  }
  state_->passed.notify_all();
}

std::vector<StudyDouble::Call> StudyDouble::Calls() const {
  const std::lock_guard lock(state_->mutex);
  // A copy taken under the lock, safe to read while calls go on.
  return state_->calls;
}

int StudyDouble::Started() const {
  const std::lock_guard lock(state_->mutex);
  return static_cast<int>(state_->calls.size());
}

int StudyDouble::Finished() const {
  const std::lock_guard lock(state_->mutex);
  return state_->finished;
}

}  // namespace grafici::testing
