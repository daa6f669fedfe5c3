// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPagedPaintDevice;

namespace grafici {

class TForm2;

// Writes the plot window's picture at `path` in the format its extension
// names, case aside: ".png" (its pixels), ".svg" (vectors on the pixel
// grid) or ".pdf" (vectors, one page the size of the picture at 96 pixels
// per inch). The file appears whole or not at all. Returns an
// empty text when written, else why not, in Italian, to follow "Impossibile
// salvare l'immagine in …: ".
QString WritePlotFile(const TForm2& window, const QString& path);

// Draws the picture as vectors on `device`'s page, scaled to fill it with
// its proportions kept, centred across the top. False when the device
// failed (or nothing is drawn yet).
bool PaintPlotOnPage(const TForm2& window, QPagedPaintDevice& device);

}  // namespace grafici
