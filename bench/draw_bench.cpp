// The whole draw command (ten fields read, sampling, four results written,
// the plot drawn into a raster) beside the sampling pass and the drawing
// alone, so the cost of the text conversions and the window plumbing shows.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "analysis/draw_command.h"
#include "analysis/sample_interval.h"
#include "bench_analyses.h"
#include "platform/core/fpu.h"
#include "platform/text/decimal_separator.h"
#include "plot/render_plot.h"

namespace grafici {
namespace {

class Field final : public EditField {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }

 private:
  std::string text_;
  bool visible_ = false;
};

// (x³ − 2x + 1) / (x² + 4) on [−3, 3], as typed.
class ModelWindow final : public DrawWindow {
 public:
  ModelWindow() {
    const std::array<const char*, 10> typed = {"-3", "3", "1", "0", "-2", "1", "0", "1", "0", "4"};
    fields_[0].SetText(typed[0]);
    fields_[1].SetText(typed[1]);
    for (int i = 0; i < 8; ++i) fields_[6 + i].SetText(typed[2 + i]);
  }
  EditField& Edit(int number) override { return fields_[number - 1]; }
  int ClientWidth() const override { return kW; }
  int ClientHeight() const override { return kH; }
  PlotState& State() override { return state_; }
  PlotTarget& PlotWindow() override { return target_; }
  const RasterTarget& Target() const { return target_; }

 private:
  std::array<Field, 15> fields_;
  PlotState state_{};
  RasterTarget target_;
};

void WholeDrawCommand(benchmark::State& bench) {
  InitFpu();
  SetDecimalSeparator('.');
  ModelWindow window;
  for (auto _ : bench) {
    DrawCommand(window);
    benchmark::DoNotOptimize(window.Target().Raster().Pixels());
    benchmark::ClobberMemory();
  }
}

void SamplingAndRendering(benchmark::State& bench) {
  InitFpu();
  PlotState s = SmoothAnalysis();  // the function the model window types
  RasterTarget target;
  for (auto _ : bench) {
    SampleInterval(s);
    RenderPlot(s, kW, kH, target);
    benchmark::DoNotOptimize(target.Raster().Pixels());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(WholeDrawCommand)->Name("DrawCommand/833x579");
BENCHMARK(SamplingAndRendering)->Name("SamplingAndRendering/833x579");

}  // namespace
}  // namespace grafici
