// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace grafici {

struct FunctionStudy;

// "Studio di F": the exact study of the F last drawn, grouped as Dominio,
// Zeri, Poli e asintoti verticali, Discontinuità eliminabili, Asintoto
// orizzontale/obliquo, Segno, Massimi e minimi relativi, Flessi and Su [a, b],
// one Italian sentence a line with the numbers as the command line prints
// them; "Copia" puts the command line's records on the clipboard. A window of
// its own beside the plot window, which owns it and gives it the studies to
// show (PlotStudy); while a study is computed it says so.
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
  // indented by two spaces.
  QString Text() const;
  // What "Copia" copies: the command line's records.
  const QString& Records() const { return records_; }
  QPushButton& CopyButton() const { return *copy_; }

 private:
  void Fill(const FunctionStudy& study);

  QTreeWidget* groups_;
  QPushButton* copy_;
  QString records_;
  bool computing_ = false;
};

}  // namespace grafici
