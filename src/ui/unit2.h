// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <memory>
#include <optional>

#include "canvas/kept_drawing.h"
#include "canvas/raster_canvas.h"
#include "forms/form.h"
#include "plot/render_plot.h"
#include "ui/plot_readout.h"

namespace grafici {

class PlotMenu;

// The plot window: the drawing target of the draw command, with a
// "Ritorna" button. Its surface keeps every pixel drawn on it, across plots
// and while hidden; the paint event only shows it. The surface is made on
// the first drawing; where nothing has been drawn the window shows its
// background colour, the desktop's of the moment. Each drawing states in
// the window's accessible description what it shows. The surface
// follows the window's size, bounded by what the screens can show: a
// shrinking window gives up the pixels it no longer covers.
class TForm2 final : public TForm, public PlotTarget {
 public:
  TForm2();
  ~TForm2() override;

  QPushButton* Button1;

  void Button1Click();  // "Ritorna": hide, back to the application's main window

  // Visible and in front, also when it already was.
  void Show() override { TForm::Show(); }
  Canvas& StartDrawing(const PlotDescription& description) override;

  // The surface's size; empty before the first drawing.
  QSize SurfaceSize() const;
  // Every pixel drawn; null before the first drawing.
  const RasterCanvas* Surface() const { return surface_ ? &*surface_ : nullptr; }
  // The colour shown where nothing was drawn, as it is now.
  TColor SurfaceBackground() const;
  // What was drawn on the surface, to be drawn again as vectors; null before
  // the first drawing.
  const KeptDrawing* Drawing() const { return drawing_ ? &*drawing_ : nullptr; }

  // Copy, save and print; made on first use.
  PlotMenu& Menu();
  // The pointer readout, which knows the plot on view.
  const PlotReadout& Readout() const { return readout_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Fits the surface to the window; never throws.
  void FitSurface();

  // The interval and the results as the main window shows them.
  void DescribePlot(const PlotDescription& plot);

  std::optional<RasterCanvas> surface_;
  std::optional<KeptDrawing> drawing_;
  std::unique_ptr<PlotMenu> menu_;
  PlotReadout readout_{*this};
};

// The plot window's background colour as the default palette has it
// (DefaultPaletteColor): pictures made without a display show the pixels
// never drawn in it.
TColor DefaultPlotBackground();

}  // namespace grafici
