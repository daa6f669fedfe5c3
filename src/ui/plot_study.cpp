// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_study.h"

#include "ui/study_window.h"
#include "widgets/event_guard.h"

namespace grafici {

PlotStudy::PlotStudy(QWidget& window, const StudyMaker& study,
                     std::function<void(const FunctionStudy&)> draw_marks)
    : window_(window),
      draw_marks_(std::move(draw_marks)),
      thread_(study, [this](const StudyThread::Arrival& arrival) {
        // From the event loop: nothing may be thrown back into it.
        RunGuarded([this, &arrival] { Arrived(arrival); });
      }) {}

const FunctionStudy* PlotStudy::Of(const StudySubject& subject) const {
  return held_ && held_->first == subject ? &held_->second : nullptr;
}

void PlotStudy::Sampled(const StudySubject& subject) {
  // The tips show the results of this F now: the study of another is not
  // wanted any more.
  if (tips_want_ != subject) tips_want_.reset();
  if (StudyWindow* studio = ShownStudio()) ShowIn(*studio, subject);
  AskAwaited();
}

void PlotStudy::ShowStudio(const StudySubject& subject) {
  if (!studio_) studio_ = new StudyWindow(window_);
  studio_->ShowBesidePlot();
  ShowIn(*studio_, subject);
  AskAwaited();
}

StudyWindow* PlotStudy::ShownStudio() const {
  return studio_ && studio_->isVisible() ? studio_ : nullptr;
}

void PlotStudy::AwaitMarks(const StudySubject& subject) {
  marks_wanted_ = subject;
  AskAwaited();
}

void PlotStudy::AskForTips(const StudySubject& subject, TipsAnswer answer) {
  if (const FunctionStudy* study = Of(subject)) {
    answer(subject, study);
    return;
  }
  tips_want_ = subject;
  tips_answer_ = std::move(answer);
  AskAwaited();
}

void PlotStudy::ShowIn(StudyWindow& studio, const StudySubject& subject) {
  if (const FunctionStudy* study = Of(subject)) {
    studio.ShowStudy(*study);
    studio_wants_.reset();
  } else {
    studio.ShowComputing();
    studio_wants_ = subject;
  }
}

void PlotStudy::AskAwaited() {
  const std::optional<StudySubject> awaited = studio_wants_   ? studio_wants_
                                              : marks_wanted_ ? marks_wanted_
                                                              : tips_want_;
  if (awaited == asked_) return;
  if (awaited) {
    thread_.Ask(*awaited);
  } else {
    thread_.Cancel();
  }
  asked_ = awaited;
}

void PlotStudy::Arrived(const StudyThread::Arrival& arrival) {
  asked_.reset();
  const StudySubject& subject = arrival.subject;
  const bool for_studio = studio_wants_ == subject;
  const bool for_marks = marks_wanted_ == subject;
  const bool for_tips = tips_want_ == subject;
  if (for_studio) studio_wants_.reset();
  if (for_marks) marks_wanted_.reset();
  if (for_tips) tips_want_.reset();
  if (arrival.fault) {
    // No window shows a study that is not there; the box says why, once,
    // to whoever waits for it.
    if (StudyWindow* studio = ShownStudio(); studio && for_studio) studio->hide();
    if (for_studio || for_marks) RunGuarded([&arrival] { std::rethrow_exception(arrival.fault); });
    if (for_tips) tips_answer_(subject, nullptr);
  } else {
    const FunctionStudy& study = *arrival.study;
    held_.emplace(subject, study);
    // The plot first, then "Studio di F", as a draw shows them. (An error
    // box while drawing lets events in: "Studio di F" may wait for another
    // F by then.)
    if (for_marks) draw_marks_(study);
    StudyWindow* studio = ShownStudio();
    if (studio && for_studio && !studio_wants_) studio->ShowStudy(study);
    if (for_tips) tips_answer_(subject, &held_->second);
  }
  AskAwaited();
}

}  // namespace grafici
