// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run_batch.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <vector>

#include "batch/y_range.h"
#include "command/draw_command.h"
#include "core/errors.h"
#include "plot/render_plot.h"
#include "study/study_records.h"
#include "svg/svg_canvas.h"
#include "table/table_drawing.h"
#include "table/table_latex.h"
#include "table/table_layout.h"
#include "table/variation_table.h"
#include "text/error_box_text.h"
#include "text/format_round_trip.h"

namespace grafici {
namespace {

// Passes every call on to each of several canvases: one drawing, many targets.
class FanOutCanvas final : public Canvas {
 public:
  void Add(Canvas& canvas) { targets_.push_back(&canvas); }

  void SetPenColor(Paint paint) override {
    for (Canvas* c : targets_) c->SetPenColor(paint);
  }
  void SetBrushColor(Paint paint) override {
    for (Canvas* c : targets_) c->SetBrushColor(paint);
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

std::string ResultLine(const char* caption, const std::string& value, const std::string& x) {
  return std::string(caption) + "\t" + value + "\tper X=\t" + x + "\n";
}

// The run ended by `fault`: its message alone.
BatchResult Failed(const std::exception_ptr& fault) {
  BatchResult result;
  result.status = kExitInputError;
  try {
    std::rethrow_exception(fault);
  } catch (const Exception& error) {
    result.err = ErrorBoxText(error) + "\n";
  } catch (const std::bad_alloc&) {  // no memory for a picture: the system's words
    result.err = std::string("grafici: ") + std::strerror(ENOMEM) + "\n";
  } catch (const std::exception& error) {
    result.err = std::string("grafici: ") + error.what() + "\n";
  }
  return result;
}

// The table of variations into `result`, as `picture` asks.
void DrawTablePicture(TablePicture picture, const VariationTable& table, BatchResult& result) {
  const TableLayout layout = LayOutTable(table);
  if (picture == TablePicture::kSvg) {
    SvgCanvas canvas(layout.width, layout.height, kWhite);
    DrawTable(canvas, layout);
    result.table_svg = canvas.Document();
  } else {
    DrawTable(result.table_raster.emplace(layout.width, layout.height, kNeverDrawn), layout);
  }
}

// A refusal of the command line's: one line, status 2.
BatchResult Refused(const std::string& why) {
  BatchResult result;
  result.status = kExitUsage;
  result.err = "grafici: " + why + " Vedi grafici --help.\n";
  return result;
}

}  // namespace

BatchResult RunBatch(const BatchRequest& request, char separator, Color background,
                     const StudyMaker& study) {
  const int width = request.client_width, height = request.client_height;
  std::optional<RasterCanvas> raster;
  std::optional<SvgCanvas> svg;
  FanOutCanvas canvas;
  try {
    if (request.raster) canvas.Add(raster.emplace(width, height, kNeverDrawn));
    if (request.svg) canvas.Add(svg.emplace(width, height, background));
  } catch (const std::exception&) {
    return Failed(std::current_exception());
  }
  ExactAsked exact{.view = request.exact};
  if (!request.y_range.empty()) {
    std::string why;
    exact.y = ReadYRange(request.y_range, separator, why);
    if (!exact.y) return Refused("valori non validi '--y " + request.y_range + "': " + why);
  }
  // One study for the records and the marks.
  const bool table = request.table != TablePicture::kNone || request.table_latex;
  // The table writes each number in its exact form where the study finds one.
  const DrawOutcome outcome = Draw(request.typed, separator, width, height,
                                   {.records = request.study || table,
                                    .forms = request.exact_forms || table,
                                    .marks = request.points},
                                   study, exact);
  if (outcome.fault) return Failed(outcome.fault);
  // Drawn also when no picture is asked: a fault while drawing fails the run
  // as it fails the window's command.
  if (outcome.Plotted()) {
    try {
      DrawPicture(outcome.plot, {.scale = request.scale, .points = request.points},
                  outcome.study ? &*outcome.study : nullptr, canvas);
    } catch (const std::runtime_error&) {  // an arithmetic fault
      return Failed(std::current_exception());
    }
  }

  BatchResult result;
  const ResultTexts& shown = *outcome.results;
  result.out = ResultLine("Inf(F)=", shown.inf, shown.x_of_inf) +
               ResultLine("Sup(F)=", shown.sup, shown.x_of_sup);
  if (outcome.constant) result.out += std::string(kConstantMessage) + "\n";
  // The study's module missing, or no memory for the study: after a fault
  // while drawing, as the marks come after the plot.
  if (outcome.study_fault) return Failed(outcome.study_fault);
  if (table && outcome.study->kind == FunctionStudy::Kind::kUndefined) {
    BatchResult undefined;
    undefined.status = kExitInputError;
    undefined.err = "grafici: " + std::string(kUndefinedMessage) + "\n";
    return undefined;
  }
  if (request.study) {
    result.out +=
        AllStudyRecords(*outcome.study, request.exact_forms ? StudyRecordNumbers::kExactWhereFound
                                                            : StudyRecordNumbers::kDecimal);
  }
  const PlotState& s = outcome.plot.state;
  if (request.samples) {
    for (std::size_t i = 0; i < s.Xs.size(); ++i) {
      result.out += FormatRoundTrip(s.Xs[i]) + "\t" + FormatRoundTrip(s.Ys[i]) + "\n";
    }
  }
  if (outcome.constant && (request.raster || request.svg)) {
    result.status = kExitNoPicture;
    result.err = "grafici: " + std::string(kConstantMessage) + ", nessun grafico scritto.\n";
    return result;
  }
  result.raster = std::move(raster);
  if (svg) result.svg = svg->Document();
  if (table) {
    try {
      const VariationTable variations = MakeVariationTable(*outcome.study);
      if (request.table != TablePicture::kNone) DrawTablePicture(request.table, variations, result);
      if (request.table_latex) result.table_latex = TableLatex(variations);
    } catch (const std::exception&) {  // no memory for the picture
      return Failed(std::current_exception());
    }
  }
  return result;
}

}  // namespace grafici
