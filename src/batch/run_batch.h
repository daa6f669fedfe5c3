// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "batch/batch_request.h"
#include "canvas/raster_canvas.h"
#include "core/colors.h"

namespace grafici {

// The pixels of a raster from RunBatch that no drawing reached hold this
// value (no plain colour has a high byte).
inline constexpr TColor kNeverDrawn = 0xFF000000;

struct BatchResult {
  int status = kExitOk;
  std::string out;  // for standard output
  std::string err;  // for standard error
  // The plot window's surface after the draw command, client_width ×
  // client_height, never-drawn pixels kNeverDrawn: when asked and drawn.
  std::optional<RasterCanvas> raster{};
  // The same drawing as an SVG document: when asked and drawn.
  std::string svg{};
};

// Runs the draw command on a main window without windows holding the typed
// texts, with `separator` as the decimal separator, and says what the
// window would show:
//  - success: the lines "Inf(F)=\t<Edit3>\tper X=\t<Edit5>" and
//    "Sup(F)=\t<Edit4>\tper X=\t<Edit6>", then "Funzione costante" when the
//    window shows it, then with `study` the study of F on [a, b] as
//    StudyRecords prints it, then with `samples` one line per sample, abscissa and
//    value with 21 significant digits and a full stop, tab-separated;
//    the pictures when asked, the SVG's never-drawn area in `background`;
//  - "Funzione costante" with a picture asked: the same lines, no picture,
//    kExitNoPicture and a line on `err`;
//  - a text that is not a number or an arithmetic fault (also one while
//    drawing): the error box's text on `err`, nothing on `out`, kExitInputError.
BatchResult RunBatch(const BatchRequest& request, char separator, TColor background);

}  // namespace grafici
