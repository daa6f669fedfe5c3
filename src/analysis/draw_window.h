#pragma once

#include <string>

#include "analysis/plot_state.h"
#include "plot/render_plot.h"

namespace grafici {

// One edit box of the main window as the draw command sees it. Texts are
// UTF-8 and travel unchanged.
class EditField {
 public:
  virtual ~EditField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

// The main window as the draw command sees it: no windowing code needed.
class DrawWindow {
 public:
  virtual ~DrawWindow() = default;
  // Edit boxes by their number: Edit(1) is Edit1 … Edit(15) is Edit15.
  virtual EditField& Edit(int number) = 0;
  // The client area, read at each command.
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual PlotState& State() = 0;
  virtual PlotTarget& PlotWindow() = 0;
};

}  // namespace grafici
