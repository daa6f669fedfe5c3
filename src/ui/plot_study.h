// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "command/draw_study.h"
#include "study/function_study.h"
#include "ui/study_thread.h"

class QWidget;

namespace grafici {

class StudyWindow;

// The exact study of F for the plot window: asked of a thread of its own
// (StudyThread) when a draw, the menu or "Punti notevoli" needs it, once for
// the plot's marks and the window "Studio di F" together, and kept with the
// F it is of. When it arrives, the marks are drawn on the plot of that F and
// "Studio di F", if it waits for that F, shows it; meanwhile the plot is
// drawn without them and "Studio di F" says it is computing. Neither ever
// shows the study of another F. A study that fails shows the error box once.
class PlotStudy {
 public:
  // `window` is the plot window, which owns "Studio di F" (made on first
  // use) and beside which it opens;
  // `draw_marks` draws the plot shown again with the marks of the study it
  // is given.
  PlotStudy(QWidget& window, const StudyMaker& study,
            std::function<void(const FunctionStudy&)> draw_marks);

  // The study at hand for `subject`; null when there is none.
  const FunctionStudy* Of(const StudySubject& subject) const;

  // A draw sampled the F of `subject`: "Studio di F", when shown, follows it.
  void Sampled(const StudySubject& subject);
  // "Studio della funzione…": "Studio di F" opens beside the plot window
  // with the study of `subject`.
  void ShowStudio(const StudySubject& subject);
  // The plot shown, of `subject`, was drawn without the marks asked for:
  // they are drawn when its study arrives.
  void AwaitMarks(const StudySubject& subject);
  // The plot shown is drawn anew: no marks are awaited for it.
  void ForgetMarks() { marks_wanted_.reset(); }

  // A study asked and not arrived yet.
  bool UnderWay() const { return asked_.has_value(); }

 private:
  // "Studio di F" when it is shown; null otherwise.
  StudyWindow* ShownStudio() const;
  // Shows the study of `subject` in `studio`, or that it is computing.
  void ShowIn(StudyWindow& studio, const StudySubject& subject);
  // Asks the thread for what is awaited and not at hand, the window "Studio
  // di F" first; drops what nothing awaits any more.
  void AskAwaited();
  void Arrived(const StudyThread::Arrival& arrival);

  QWidget& window_;
  StudyWindow* studio_ = nullptr;  // "Studio di F": owned by window_; made on first use
  std::function<void(const FunctionStudy&)> draw_marks_;
  std::optional<std::pair<StudySubject, FunctionStudy>> held_;  // the last study that arrived
  std::optional<StudySubject> asked_;                           // under way
  std::optional<StudySubject> studio_wants_;                    // what "Studio di F" computes
  std::optional<StudySubject> marks_wanted_;                    // the plot shown, lacking its marks
  StudyThread thread_;  // last: gone first, with its deliveries
};

}  // namespace grafici
