#pragma once

// The main window and the plot window in memory, as the draw command sees
// them: edit fields with texts and visibility, a client size, and a plot
// target that records every canvas call.

#include <map>
#include <string>
#include <vector>

#include "analysis/draw_window.h"
#include "analysis/plot_state.h"
#include "platform/canvas/recording_canvas.h"
#include "plot/render_plot.h"

namespace grafici::testing {

class MemoryField final : public EditField {
 public:
  std::string Text() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
  bool Visible() const override { return visible; }
  void SetVisible(bool v) override { visible = v; }

  std::string text;
  bool visible = true;
};

class RecordingTarget final : public PlotTarget {
 public:
  void Show() override { ++shown; }
  Canvas& GetCanvas() override { return canvas; }

  int shown = 0;
  RecordingCanvas canvas;
};

// The main window in memory, as at start-up: every edit box empty, the
// result and message fields hidden.
class MemoryWindow final : public DrawWindow {
 public:
  MemoryWindow() {
    for (int n : {3, 4, 5, 6, 15}) fields_[n].visible = false;
  }
  EditField& Edit(int number) override { return fields_.at(number); }
  int ClientWidth() const override { return client_width; }
  int ClientHeight() const override { return client_height; }
  PlotState& State() override { return state; }
  PlotTarget& PlotWindow() override { return plot; }

  MemoryField& Field(int number) { return fields_.at(number); }
  // Field texts 1…15, to compare whole windows.
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& [n, f] : fields_) t.push_back(f.text);
    return t;
  }
  std::vector<bool> Visibility() const {
    std::vector<bool> v;
    for (const auto& [n, f] : fields_) v.push_back(f.visible);
    return v;
  }

  int client_width = 755;
  int client_height = 444;
  PlotState state{};
  RecordingTarget plot;

 private:
  std::map<int, MemoryField> fields_{{1, {}},  {2, {}},  {3, {}},  {4, {}},  {5, {}},
                                     {6, {}},  {7, {}},  {8, {}},  {9, {}},  {10, {}},
                                     {11, {}}, {12, {}}, {13, {}}, {14, {}}, {15, {}}};
};

}  // namespace grafici::testing
