// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_tips.h"

#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStringList>
#include <QToolTip>

#include "ui/study_text.h"
#include "widgets/whole_text_tip.h"

namespace grafici {
namespace {

// The number as the study's own text writes it (form ≈ decimal, form = decimal, one of them alone,
// or ±∞ as symbols), so the tip and the study agree.
QString Number(const StudyNumber& n) { return QString::fromStdString(NumberText(n)); }

// The two boxes about the smallest sample take the study's inf; the other two take its sup.
bool IsLow(ResultBox box) { return box == ResultBox::kInf || box == ResultBox::kXOfInf; }

// kXOfSup leaves the switch and takes the final return, so every path ends in a return.
QString WhatItHolds(ResultBox box) {
  switch (box) {
    case ResultBox::kInf:
      return QStringLiteral("Il più piccolo dei 301 campioni di F, troncata a ±20.");
    case ResultBox::kSup:
      return QStringLiteral("Il più grande dei 301 campioni di F, troncata a ±20.");
    case ResultBox::kXOfInf:
      return QStringLiteral("L'ascissa del primo campione in cui F vale Inf(F).");
    case ResultBox::kXOfSup:
      break;
  }
  return QStringLiteral("L'ascissa del primo campione in cui F vale Sup(F).");
}

// "x = −2", "x = −2 e x = 2", "x = −2, x = 0 e x = 2".
QString Where(const std::vector<StudyNumber>& xs) {
  QStringList at;
  for (const StudyNumber& x : xs) at << QStringLiteral("x = ") + Number(x);
  // takeLast needs at least one x, which the caller guarantees by passing bound.x only when it is
  // not empty. With one x, `at` is left empty and that x alone is returned: {−2} gives "x = −2",
  // while {−2, 0, 2} joins "x = −2, x = 0" and appends " e x = 2".
  const QString last = at.takeLast();
  return at.isEmpty() ? last : at.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

// What the study finds of the bound `box` shows.
QString WhatTheStudyFinds(ResultBox box, const FunctionStudy& study) {
  // An F defined nowhere has no bound on any interval, so the same sentence serves every box.
  if (study.kind == FunctionStudy::Kind::kUndefined) {
    return QStringLiteral("F non è definita in alcun punto.");
  }
  const bool low = IsLow(box);
  const FunctionStudy::Bound& bound = low ? study.inf : study.sup;
  const QString interval =
      QStringLiteral("[%1, %2]").arg(Number(study.low_end), Number(study.high_end));
  // For the inf, "-inf" means F is unbounded below, and "+inf" means [a, b] holds no point of the
  // domain. For the sup it is the other way round.
  const bool infinite = bound.y.decimal == (low ? "-inf" : "+inf");
  const bool empty = bound.y.decimal == (low ? "+inf" : "-inf");
  if (empty) return QStringLiteral("Su %1 F non è definita in alcun punto.").arg(interval);
  const QString head =
      QStringLiteral("Estremo %1 esatto su %2: ")
          .arg(low ? QStringLiteral("inferiore") : QStringLiteral("superiore"), interval);
  if (infinite) {
    return head + (low ? QStringLiteral("−∞ (F non è limitata inferiormente).")
                       : QStringLiteral("+∞ (F non è limitata superiormente)."));
  }
  // An empty x list means the study found no point where F takes the bound.
  if (bound.x.empty()) return head + Number(bound.y) + QStringLiteral(", non raggiunto.");
  return head + Number(bound.y) + QStringLiteral(", in ") + Where(bound.x) + QStringLiteral(".");
}

}  // namespace

// Without a study, the tip holds only the line about the clipped samples.
QString ResultTip(ResultBox box, const FunctionStudy* study) {
  QString tip = WhatItHolds(box);
  if (study) tip += QLatin1Char('\n') + WhatTheStudyFinds(box, *study);
  return tip;
}

ResultTips::ResultTips(DrawTarget& plot_window, const Boxes& boxes, QObject* parent)
    : QObject(parent), plot_window_(plot_window), boxes_(boxes) {
  // Each box gets this object as its event filter, so its tool-tip events reach eventFilter before
  // the box sees them.
  for (const auto& [box, which] : boxes_) box->installEventFilter(this);
  // After "Disegna" the plot window is the active one: the tips show over
  // the main window all the same.
  if (!boxes_.empty()) boxes_.front().first->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
}

// Returning true takes the tool-tip event from the box, so only this tip shows. Every other event,
// and any event on an object not in boxes_, goes on unchanged.
bool ResultTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  for (const auto& [box, which] : boxes_) {
    if (box != watched) continue;
    const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
    // Before the first Sampled call there is no subject, so the tip is only what the box holds. A
    // null study means the plot window has none at hand yet.
    const FunctionStudy* study = subject_ ? plot_window_.StudyAtHand(*subject_) : nullptr;
    Show(*box, which, study, at);
    if (subject_ && !study) {
      // The study may arrive after this object or the box is destroyed. These guarded pointers
      // turn null then, and the callback does nothing.
      QPointer<ResultTips> self(this);
      QPointer<QLineEdit> shown(box);
      plot_window_.AskStudyForTips(
          *subject_,
          [self, shown, which = which](const StudySubject& subject, const FunctionStudy* arrived) {
            // Only over the box it was asked for, and of the F shown still.
            if (!self || !shown || !arrived || subject != self->subject_ || !shown->underMouse()) {
              return;
            }
            // QCursor::pos, not the event's `at`: the pointer may have moved within the box while
            // the study was worked out.
            Show(*shown, which, arrived, QCursor::pos());
          });
    }
    // The event counts as handled whether or not the study was at hand.
    return true;
  }
  return false;
}

void ResultTips::Show(QLineEdit& box, ResultBox which, const FunctionStudy* study, QPoint at) {
  // A box too narrow for its text shows it whole first, as every box does.
  const QString whole = TextIsCut(box) ? box.text() + QLatin1Char('\n') : QString();
  // Showing a tip while one is visible changes its text. That is how the study's line appears in
  // place when it arrives.
  QToolTip::showText(at, whole + ResultTip(which, study), &box);
}

}  // namespace grafici
