// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/study_text.h"

class QPushButton;
class QTreeWidget;

namespace grafici {

// "Studio di F": the exact study of the F last drawn as the book orders it
// (StudyGroups), one Italian sentence a line, each number its exact form ≈
// its decimal; a screen reader reads each line with the forms spelt out.
// "Copia" puts the text shown on the clipboard, "Copia come LaTeX" the same
// lines as a LaTeX fragment. A window of its own beside the plot window,
// which owns it and gives it the studies to show (PlotStudy); while a study
// is computed it says so.
class StudyWindow final : public QWidget {
 public:
  // A window of `plot`'s own, hidden until shown.
  explicit StudyWindow(QWidget& plot);

  // Shows the window as it is, brought to the front; beside the plot window
  // when it was hidden.
  void ShowBesidePlot();

  // Shows `study`.
  void ShowStudy(const FunctionStudy& study);
  // Shows that a study is being computed, instead of the one shown.
  void ShowComputing();
  // Whether it shows that (nothing to copy then).
  bool Computing() const { return computing_; }

  // The lines shown, group by group: the group's title, then its lines
  // indented by two spaces (what "Copia" copies).
  QString Text() const;
  // What "Copia come LaTeX" copies.
  const QString& Latex() const { return latex_; }
  QPushButton& CopyButton() const { return *copy_; }
  QPushButton& CopyLatexButton() const { return *copy_latex_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fill(const std::vector<StudyGroup>& groups);

  QTreeWidget* groups_;
  QPushButton* copy_;
  QPushButton* copy_latex_;
  QString latex_;
  bool computing_ = false;
};

}  // namespace grafici
