// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "command/interval_history.h"
#include "plot/plot_description.h"
#include "ui/plot_picture.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPoint;
class QWidget;

namespace grafici {

// What the menu acts on: the plot window, seen from its menu.
class PlotMenuSubject {
 public:
  // The picture as it is now.
  virtual PlotPicture Picture() const = 0;
  // The plot on view; empty before the first drawing.
  virtual const std::optional<PlotDescription>& PlotShown() const = 0;
  virtual const IntervalHistory& History() const = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void ZoomAtCursor(bool in) = 0;
  virtual bool ScaleShown() const = 0;
  virtual void SetScaleShown(bool shown) = 0;
  // "Punti notevoli": the study's marks on every plot from now on.
  virtual bool PointsShown() const = 0;
  virtual void SetPointsShown(bool shown) = 0;
  // "Studio della funzione…": the window "Studio di F" beside it, for the F
  // of the plot on view.
  virtual void ShowStudy() = 0;

 protected:
  ~PlotMenuSubject() = default;
};

// The plot window's commands: "Copia immagine" (Ctrl+C), "Salva immagine…"
// (Ctrl+S), "Stampa…" (Ctrl+P), "Studio della funzione…" (Ctrl+T),
// "Indietro" (Alt+Left, Backspace) and "Avanti" (Alt+Right) through the
// intervals drawn, "Scala" (Ctrl+L) to show the scale or not, "Punti
// notevoli" (Ctrl+N) to mark the study's points and asymptotes or not, from its
// right-click menu (also opened by the menu key and Shift+F10) or their
// keys; + and − zoom around the readout's cursor.
// Made when first used, so the start-up pays nothing for them.
class PlotMenu {
 public:
  enum class Command {
    kCopy,
    kSave,
    kPrint,
    kStudy,
    kPopup,
    kBack,
    kForward,
    kZoomIn,
    kZoomOut,
    kScale,
    kPoints
  };

  // The menu of the plot window `window` (the parent of the menu and its
  // dialogs), acting on `plot`: its picture, its zoom, its scale.
  PlotMenu(QWidget& window, PlotMenuSubject& plot) : window_(window), plot_(plot) {}
  ~PlotMenu();
  PlotMenu(const PlotMenu&) = delete;
  PlotMenu& operator=(const PlotMenu&) = delete;

  // The command of a key press, if it is one: known before the menu is made.
  static std::optional<Command> CommandOf(const QKeyEvent& key);
  // Runs it; the menu key opens the menu at the plot area's top-left corner.
  void Run(Command command);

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
  // Opens "Studio di F" beside the plot window for the F last drawn.
  void Study();
  // Asks for a printer, then prints the picture scaled to the page,
  // proportions kept. Throws when printing is not available.
  void Print();

 private:
  // True when `why` is empty; else shows the save error box for `path`.
  bool Saved(const QString& path, const QString& why);

  QWidget& window_;
  PlotMenuSubject& plot_;
  QMenu* menu_ = nullptr;       // owned by the window
  QAction* back_ = nullptr;     // owned by the menu
  QAction* forward_ = nullptr;  // owned by the menu
  QAction* scale_ = nullptr;    // owned by the menu
  QAction* points_ = nullptr;   // owned by the menu
};

}  // namespace grafici
