// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/study_text.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace grafici {

class TablePicture;
class TableView;

// "Studio di F": the exact study of the F last drawn as the book orders it
// (StudyGroups), one Italian sentence a line, each number its exact form ≈
// its decimal; a screen reader reads each line with the forms spelt out.
// "Copia" puts the text shown on the clipboard, "Copia come LaTeX" the same
// lines as a LaTeX fragment. Beside the tab "Studio" of the text, the tab
// "Tabella" shows the table of variations as `--tabella` draws it, read by
// screen readers as a table, with "Copia tabella" (the image) and "Salva
// tabella…" (PNG, SVG or PDF, as the plot is saved). A window of its own beside the plot window,
// which owns it and gives it the studies to show (PlotStudy); while a study
// is computed it says so.
class StudyWindow final : public QWidget {
 public:
  // A window of `plot`'s own, hidden until shown.
  explicit StudyWindow(QWidget& plot);
  ~StudyWindow() override;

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

  // The tabs "Studio" and "Tabella".
  QTabWidget& Tabs() const { return *tabs_; }
  // The table of variations shown, its picture and cells (empty while a
  // study is computed, or for an F defined nowhere).
  const TableView& Table() const { return *table_view_; }
  QPushButton& CopyTableButton() const { return *copy_table_; }
  QPushButton& SaveTableButton() const { return *save_table_; }
  // "Copia come LaTeX" of the Tabella tab: the table for tkz-tab.
  QPushButton& CopyTableLatexButton() const { return *copy_table_latex_; }
  // Asks for a file, then saves the table in it.
  void SaveTable();
  // Saves the table at `path` as the plot window saves its picture: .png,
  // .svg or .pdf; the save error box when it cannot. True when saved.
  bool SaveTableTo(const QString& path);

 private:
  void Fill(const std::vector<StudyGroup>& groups);
  // The table of `study`, or, without a study, the text "Studio in corso…".
  void ShowTable(const FunctionStudy* study);
  QWidget* TablePage();

  QTabWidget* tabs_;
  QTreeWidget* groups_;
  QPushButton* copy_;
  QPushButton* copy_latex_;
  QLabel* table_note_;  // why no table is shown
  TableView* table_view_;
  QPushButton* copy_table_;
  QPushButton* save_table_;
  QPushButton* copy_table_latex_;
  std::string table_latex_;              // the table shown as a tikzpicture; empty when none
  std::unique_ptr<TablePicture> table_;  // null when none is shown
  QString latex_;
  bool computing_ = false;
};

}  // namespace grafici
