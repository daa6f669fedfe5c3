// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include "analysis/plot_state.h"

class QPushButton;
class QTreeWidget;

namespace grafici {

struct FunctionStudy;

// "Studio di F": the exact study of the F last drawn, grouped as Dominio,
// Zeri, Poli e asintoti verticali, Discontinuità eliminabili, Asintoto
// orizzontale/obliquo, Segno, Massimi e minimi relativi, Flessi and Su [a, b],
// one Italian sentence a line with the numbers as the command line prints
// them; "Copia" puts the command line's records on the clipboard. A window of
// its own beside the plot window, which owns it; while shown it follows
// every draw.
class StudyWindow final : public QWidget {
 public:
  // Shows the study of `state` beside `plot`, made on first use.
  static StudyWindow& ShowBeside(QWidget& plot, const PlotState& state);
  // The window, when it is shown.
  static StudyWindow* Shown();
  // After a draw: the shown window shows `study`; a hidden one stays so.
  static void Follow(const FunctionStudy& study);

  // The lines shown, group by group: the group's title, then its lines
  // indented by two spaces.
  QString Text() const;
  // What "Copia" copies: the command line's records.
  const QString& Records() const { return records_; }
  QPushButton& CopyButton() const { return *copy_; }

 private:
  explicit StudyWindow(QWidget& plot);
  void Study(const PlotState& state);
  void Fill(const FunctionStudy& study);

  QTreeWidget* groups_;
  QPushButton* copy_;
  QString records_;
};

}  // namespace grafici
