// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "batch/batch_request.h"
#include "canvas/raster_canvas.h"
#include "command/draw_study.h"
#include "core/colors.h"
#include "study/study_on_demand.h"

namespace grafici {

struct BatchResult {
  int status = kExitOk;
  std::string out;  // for standard output
  std::string err;  // for standard error
  // The plot window's surface after the draw command, client_width ×
  // client_height, never-drawn pixels kNeverDrawn: when asked and drawn.
  std::optional<RasterCanvas> raster{};
  // The same drawing as an SVG document: when asked and drawn.
  std::string svg{};
  // The table of variations on white paper, as asked: a raster (never-drawn
  // pixels kNeverDrawn, for white) or an SVG document.
  std::optional<RasterCanvas> table_raster{};
  std::string table_svg{};
  // The same table in LaTeX (TableLatex), when asked.
  std::string table_latex{};
};

// Runs the draw command on the typed texts, with `separator` as the decimal
// separator, and says what the main window would show:
//  - success: the lines "Inf(F)=\t<inf>\tper X=\t<x of inf>" and
//    "Sup(F)=\t<sup>\tper X=\t<x of sup>" (the result boxes), then
//    "Funzione costante" when the window shows it, then with `study` the study of F on
//    [a, b] as AllStudyRecords prints it (with `exact_forms`, its numbers in
//    their exact forms where the study found them), then with `samples` one line per sample,
//    abscissa and value with 21 significant digits and a full stop, tab-separated; the pictures
//    when asked, the SVG's never-drawn area in `background`;
//  - "Funzione costante" with a picture asked: the same lines, no picture,
//    kExitNoPicture and a line on `err`;
//  - a text that is not a number or an arithmetic fault (also one while
//    drawing): the error box's text on `err`, nothing on `out`, kExitInputError;
//  - a study asked, or its points marked, without the module grafici-study
//    (StudyOnDemand): its message after "grafici: " on `err`, nothing on
//    `out`, kExitInputError;
//  - the table of variations asked, as a picture or in LaTeX: made from the
//    study (for a constant F too, one interval); for Den ≡ 0, which has none,
//    the study's message on `err`, nothing on `out`, no picture and no
//    LaTeX, kExitInputError.
// The study, when asked, is made by `study`.
BatchResult RunBatch(const BatchRequest& request, char separator, Color background,
                     const StudyMaker& study = StudyOnDemand);

}  // namespace grafici
