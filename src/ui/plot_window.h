// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include "canvas/kept_drawing.h"
#include "canvas/raster_canvas.h"
#include "command/draw_study.h"
#include "command/interval_history.h"
#include "command/plot_zoom.h"
#include "plot/render_plot.h"
#include "ui/draw_target.h"
#include "ui/plot_menu.h"
#include "ui/plot_readout.h"
#include "ui/plot_study.h"
#include "widgets/window.h"

class QRubberBand;

namespace grafici {

class MainWindow;

// The plot window: the drawing target of the draw command, with a
// "Ritorna" button. Its surface keeps every pixel drawn on it, across plots
// and while hidden; the paint event only shows it. The surface is made on
// the first drawing; where nothing has been drawn the window shows its
// background colour, the desktop's of the moment. Each drawing states in
// the window's accessible description what it shows. The surface
// follows the window's size, bounded by what the screens can show: a
// shrinking window gives up the pixels it no longer covers. The study of F
// (the marks, the window "Studio di F") is made by `study` on a thread of
// its own and shown when it arrives (PlotStudy).
class PlotWindow final : public Window, public DrawTarget, public PlotMenuSubject {
 public:
  explicit PlotWindow(const StudyMaker& study);
  ~PlotWindow() override;

  void OnBack();  // "Ritorna": hide, back to the application's main window

  // The main window, whose boxes a zoom writes, whose "Disegna" draws and
  // which "Ritorna" brings back.
  void SetMainWindow(MainWindow& main) { main_ = &main; }

  // Visible and in front, also when it already was.
  void Show() override { Window::Show(); }
  Canvas& StartDrawing(const PlotDescription& description) override;
  // The study follows the draw: for the marks when "Punti notevoli" is on
  // and F is plotted, for "Studio di F" when it is shown.
  void Sampled(const DrawOutcome& outcome) override;

  // The surface's size; empty before the first drawing.
  QSize SurfaceSize() const;
  // Every pixel drawn; null before the first drawing.
  const RasterCanvas* Surface() const { return surface_ ? &*surface_ : nullptr; }
  // The colour shown where nothing was drawn, as it is now.
  Color SurfaceBackground() const;
  // What was drawn on the surface, to be drawn again as vectors; null before
  // the first drawing.
  const KeptDrawing* Drawing() const { return drawing_ ? &*drawing_ : nullptr; }

  // Copy, save and print; made on first use.
  PlotMenu& Menu();
  PlotPicture Picture() const override;
  // The plot on view, as the pointer readout knows it.
  const std::optional<PlotDescription>& PlotShown() const override { return readout_.Plot(); }

  // Zooming: a drag across the plot with the left button chooses a new
  // [a, b] (a band follows the pointer), the wheel zooms by 2 around the
  // pointer's abscissa, + and − around the readout's cursor. Each writes
  // the new a and b into the main window's boxes (ZoomTexts) and draws as
  // "Disegna" does; an error shows in the error box as Disegna's do.
  void ZoomTo(const ZoomInterval& interval);
  // By 2 around the readout's cursor (the middle of [a, b] when it reads
  // nothing): in, or out.
  void ZoomAtCursor(bool in) override;
  // "Indietro" and "Avanti": the interval drawn before (after) the one
  // shown, its texts back in the boxes as they were, drawn again.
  void GoBack() override;
  void GoForward() override;
  const IntervalHistory& History() const override { return history_; }

  // "Scala": ticks and numbers on the frame and the title line above it,
  // with every plot from now on; the plot shown is drawn again.
  bool ScaleShown() const override { return scale_; }
  void SetScaleShown(bool shown) override;
  // "Punti notevoli": the study's zeros, extrema and inflections in [a, b]
  // and its asymptotes on every plot from now on; the plot shown is drawn
  // again (the frame's fill wipes earlier marks).
  bool PointsShown() const override { return points_; }
  void SetPointsShown(bool shown) override;
  PlotLayers Layers() const override;
  // "Studio della funzione…": "Studio di F" for the plot on view.
  void ShowStudy() override;
  // A study asked and not arrived yet.
  bool StudyUnderWay() const { return study_.UnderWay(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Fits the surface to the window; never throws.
  void FitSurface();

  // The interval and the results as the main window shows them.
  void DescribePlot(const PlotDescription& plot);

  // Runs the menu's command of `key`, or moves the readout's cursor; false
  // for a key that is neither's.
  bool TakeKey(const QKeyEvent& key);

  // Draws the plot shown again with the layers asked for now.
  void DrawAgain();
  // The plot shown, of `subject`, was drawn without marks: they are drawn
  // now from the study at hand, or when it arrives.
  void AddMarks(const StudySubject& subject);
  // Draws the plot shown again with the marks of `study`, its F's: over the
  // plot as drawn, the frame's fill wiping it, so the pixels are those of
  // one drawing with the marks.
  void DrawMarks(const FunctionStudy& study);

  // Draws the interval of `texts` from the main window, guarded as its
  // button is.
  void DrawInterval(const IntervalTexts& texts);

  std::optional<RasterCanvas> surface_;
  std::optional<KeptDrawing> drawing_;
  std::unique_ptr<PlotMenu> menu_;
  PlotReadout readout_{*this};
  MainWindow* main_ = nullptr;
  IntervalHistory history_;
  QRubberBand* band_ = nullptr;   // owned by the window; made on the first drag
  std::optional<int> drag_from_;  // the column where a drag started
  int wheel_angle_ = 0;           // the wheel's turn not yet zoomed, in eighths of a degree
  bool scale_ = false;            // "Scala" checked
  bool scale_drawn_ = false;      // the last drawing had the scale
  bool points_ = false;           // "Punti notevoli" checked
  PlotStudy study_;               // last: gone first, with its deliveries
};

// The plot window's background colour as the default palette has it
// (DefaultPaletteColor): pictures made without a display show the pixels
// never drawn in it.
Color DefaultPlotBackground();

}  // namespace grafici
