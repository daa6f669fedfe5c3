// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPageLayout;
class QPagedPaintDevice;

namespace grafici {

struct PlotPicture;

// Writes the plot window's picture at `path` in the format its extension
// names, case aside: ".png" (its pixels), ".svg" (vectors on the pixel
// grid) or ".pdf" (vectors, one page the size of the picture at 96 pixels
// per inch). The file is written as the command line writes its files
// (files/output_files.h): whole or not at all, a symbolic link followed, an
// old file's permissions kept. Returns an empty text when written, else why
// not, in Italian, to follow "Impossibile salvare l'immagine in …: ".
QString WritePlotFile(const PlotPicture& picture, const QString& path);

// The print dialog's "print to file": the pages as PlotOnPage draws them, a
// PDF document of `page` at `resolution` dots per inch, written at `path`
// as WritePlotFile writes. Returns what WritePlotFile returns.
QString PrintPlotToFile(const PlotPicture& picture, const QString& path, const QPageLayout& page,
                        int resolution);

// Draws the picture as vectors on `device`'s page, scaled to fill it with
// its proportions kept, centred across the top. False when the device
// failed (or nothing is drawn yet).
bool PaintPlotOnPage(const PlotPicture& picture, QPagedPaintDevice& device);

}  // namespace grafici
