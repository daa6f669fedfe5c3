// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "command/designed_size.h"
#include "command/draw_command.h"

namespace grafici {

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;          // results printed, pictures written
inline constexpr int kExitInputError = 1;  // a text that is not a number, an arithmetic fault
inline constexpr int kExitUsage = 2;       // an unknown option, a missing or bad value
inline constexpr int kExitNoPicture = 3;   // "Funzione costante" with --png or --svg: no file
inline constexpr int kExitWriteError = 4;  // standard output or a file could not be written

// The table of variations' picture: none, a PNG or an SVG document.
enum class TablePicture { kNone, kPng, kSvg };

// What one run without windows is asked for.
struct BatchRequest {
  // The texts typed into the main window's boxes; a box not given stays empty.
  TypedTexts typed{};
  // The main window's client size the plot is scaled to: also the pictures' size.
  int client_width = kDesignedClientWidth;
  int client_height = kDesignedClientHeight;
  bool study = false;        // print the study of F's records (AllStudyRecords)
  bool exact_forms = false;  // with `study`: its numbers in their exact forms where found
  bool samples = false;      // print the 301 abscissas and samples
  bool raster = false;       // draw the plot on a raster (for a PNG)
  bool svg = false;          // draw the plot as an SVG document
  bool scale = false;        // draw the scale with the plot (ticks, numbers, title)
  bool points = false;       // draw the study's points and asymptotes on the plot
  bool exact = false;        // draw the exact view instead of the samples
  std::string y_range{};     // with `exact`: "Y0:Y1" as given, empty for the study's

  TablePicture table = TablePicture::kNone;  // draw the study's table of variations
  bool table_latex = false;                  // write the same table in LaTeX (tkz-tab)
};

}  // namespace grafici
