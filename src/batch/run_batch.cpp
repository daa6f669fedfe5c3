// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run_batch.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

#include "core/errors.h"
#include "draw/draw_command.h"
#include "draw/headless_window.h"
#include "plot/render_plot.h"
#include "svg/svg_canvas.h"
#include "text/error_box_text.h"
#include "text/format_round_trip.h"

namespace grafici {
namespace {

// Passes every call on to each of several canvases: one drawing, many targets.
class FanOutCanvas final : public Canvas {
 public:
  void Add(Canvas& canvas) { targets_.push_back(&canvas); }

  void SetPenColor(TColor color) override {
    for (Canvas* c : targets_) c->SetPenColor(color);
  }
  void SetBrushColor(TColor color) override {
    for (Canvas* c : targets_) c->SetBrushColor(color);
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    for (Canvas* c : targets_) c->Rectangle(x1, y1, x2, y2);
  }
  void MoveTo(int x, int y) override {
    for (Canvas* c : targets_) c->MoveTo(x, y);
  }
  void LineTo(int x, int y) override {
    for (Canvas* c : targets_) c->LineTo(x, y);
  }

 private:
  std::vector<Canvas*> targets_;
};

// The main window and its plot window, without windows.
class BatchWindow final : public HeadlessWindow, public PlotTarget {
 public:
  BatchWindow(int width, int height, Canvas& canvas, PlotExtras extras)
      : HeadlessWindow(width, height), canvas_(canvas), extras_(extras) {}

  PlotTarget& PlotWindow() override { return *this; }
  PlotExtras Extras() const override { return extras_; }
  void Show() override {}
  Canvas& StartDrawing(const PlotDescription&) override { return canvas_; }

 private:
  Canvas& canvas_;
  PlotExtras extras_;
};

std::string ResultLine(const char* caption, const std::string& value, const std::string& x) {
  return std::string(caption) + "\t" + value + "\tper X=\t" + x + "\n";
}

}  // namespace

BatchResult RunBatch(const BatchRequest& request, char separator, TColor background) {
  BatchResult result;
  const int width = request.client_width, height = request.client_height;
  std::optional<RasterCanvas> raster;
  std::optional<SvgCanvas> svg;
  FanOutCanvas canvas;
  BatchWindow window(width, height, canvas, {.scale = request.scale, .background = background});
  try {
    if (request.raster) canvas.Add(raster.emplace(width, height, kNeverDrawn));
    if (request.svg) canvas.Add(svg.emplace(width, height, background));
    for (const auto& [number, text] : request.typed) window.Field(number).text = text;
    DrawCommand(window, separator);
  } catch (const Exception& error) {
    result.status = kExitInputError;
    result.err = ErrorBoxText(error) + "\n";
    return result;
  } catch (const std::bad_alloc&) {  // no memory for a picture
    result.status = kExitInputError;
    result.err = std::string("grafici: ") + std::strerror(ENOMEM) + "\n";
    return result;
  } catch (const std::exception& error) {
    result.status = kExitInputError;
    result.err = std::string("grafici: ") + error.what() + "\n";
    return result;
  }

  result.out = ResultLine("Inf(F)=", window.Field(kEditInf).text, window.Field(kEditXInf).text) +
               ResultLine("Sup(F)=", window.Field(kEditSup).text, window.Field(kEditXSup).text);
  const bool constant = window.Field(kEditMessage).visible;
  if (constant) result.out += window.Field(kEditMessage).text + "\n";
  if (request.samples) {
    const PlotState& s = window.state;
    for (std::size_t i = 0; i < s.Xs.size(); ++i) {
      result.out += FormatRoundTrip(s.Xs[i]) + "\t" + FormatRoundTrip(s.Ys[i]) + "\n";
    }
  }
  if (constant && (request.raster || request.svg)) {
    result.status = kExitNoPicture;
    result.err = "grafici: Funzione costante, nessun grafico scritto.\n";
    return result;
  }
  result.raster = std::move(raster);
  if (svg) result.svg = svg->Document();
  return result;
}

}  // namespace grafici
