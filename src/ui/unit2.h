#pragma once

#include <QPushButton>

#include "platform/canvas/raster_canvas.h"
#include "platform/forms/form.h"
#include "plot/render_plot.h"
#include "ui/repainting_canvas.h"

namespace grafici {

// The plot window: the drawing target of the draw command, with a
// "Ritorna" button. Its surface keeps every pixel drawn on it, across plots
// and while hidden; the paint event only shows it.
class TForm2 final : public TForm, public PlotTarget {
 public:
  TForm2();

  QPushButton* Button1;

  void Button1Click();  // "Ritorna": hide, back to the main window

  // Visible and in front, also when it already was.
  void Show() override;
  Canvas& GetCanvas() override { return canvas_; }

  const RasterCanvas& Surface() const { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  RasterCanvas surface_;
  RepaintingCanvas canvas_;
};

// The plot window, created hidden at start-up.
extern TForm2* Form2;

}  // namespace grafici
