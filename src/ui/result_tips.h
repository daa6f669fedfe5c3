// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>
#include <utility>

#include "command/draw_study.h"
#include "study/function_study.h"
#include "ui/draw_target.h"

class QLineEdit;

namespace grafici {

// The main window's four result boxes.
enum class ResultBox { kInf, kSup, kXOfInf, kXOfSup };

// The tool tip of `box`: what it holds (the clipped samples), then, when
// `study` is given, on a line of its own, the exact bound the study finds on
// [a, b] and where it
// is reached: "Il più piccolo dei 301 campioni di F, troncata a ±20.
// Estremo inferiore esatto su [−4, 6]: −52, in x = −4."
QString ResultTip(ResultBox box, const FunctionStudy* study);

// Shows the result boxes' tool tips when the pointer rests on one (only
// then: nothing else on the window changes). The tip of the study's bound
// needs the study of the F last sampled: asked of the plot window when a
// tip is first shown, the tip is shown without it meanwhile, and again with
// it when it arrives while the pointer still rests there.
class ResultTips final : public QObject {
 public:
  using Boxes = std::array<std::pair<QLineEdit*, ResultBox>, 4>;
  ResultTips(DrawTarget& plot_window, const Boxes& boxes, QObject* parent);

  // The results shown are of the F of `subject`.
  void Sampled(const StudySubject& subject) { subject_ = subject; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void Show(QLineEdit& box, ResultBox which, const FunctionStudy* study, QPoint at);

  DrawTarget& plot_window_;
  Boxes boxes_;
  std::optional<StudySubject> subject_;
};

}  // namespace grafici
