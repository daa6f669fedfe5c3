// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QPoint;

namespace grafici {

class TForm2;

// The plot window's commands: "Copia immagine" (Ctrl+C), "Salva immagine…"
// (Ctrl+S), "Stampa…" (Ctrl+P), "Indietro" (Alt+Left, Backspace) and
// "Avanti" (Alt+Right) through the intervals drawn, from its right-click
// menu (also opened by the menu key and Shift+F10) or their keys; + and −
// zoom around the readout's cursor; "Scala" (Ctrl+L) shows the scale or not.
// Made when first used, so the start-up pays nothing for them.
class PlotMenu {
 public:
  static constexpr QKeyCombination kScaleKey{Qt::ControlModifier, Qt::Key_L};

  explicit PlotMenu(TForm2& window) : window_(window) {}
  ~PlotMenu();
  PlotMenu(const PlotMenu&) = delete;
  PlotMenu& operator=(const PlotMenu&) = delete;

  // Runs the command of a key press, if it is one: true when it was.
  static bool Run(TForm2& window, const QKeyEvent& key);

  // Shows the menu at `global` (screen coordinates).
  void Popup(const QPoint& global);
  // The menu; made by the first call.
  QMenu& Items();

  // The picture onto the clipboard as an image.
  void CopyImage();
  // Asks for a file, then saves the picture in it.
  void SaveImage();
  // Saves the picture at `path`, in the format its extension names (.png,
  // .svg, .pdf); a file that cannot be written shows why and leaves no file.
  // True when saved.
  bool SaveImageTo(const QString& path);
  // Asks for a printer, then prints the picture scaled to the page,
  // proportions kept. Throws when printing is not available.
  void Print();

 private:
  // True when `why` is empty; else shows the save error box for `path`.
  bool Saved(const QString& path, const QString& why);

  TForm2& window_;
  QMenu* menu_ = nullptr;       // owned by the window
  QAction* back_ = nullptr;     // owned by the menu
  QAction* forward_ = nullptr;  // owned by the menu
  QAction* scale_ = nullptr;    // owned by the menu
};

}  // namespace grafici
