// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace grafici {

// Asks for the file to save a picture in, titled `title`, starting at
// `file_name` in the home folder: a PNG, SVG or PDF, the chosen type's
// extension added to a name without one of them (and the question about
// replacing a file asked about the name written). Empty when cancelled.
QString AskPicturePath(QWidget& parent, const QString& title, const QString& file_name);

// True when `why` is empty; else shows the save error box for `path` over
// `parent`, "Impossibile salvare l'immagine in …: why.", and returns false.
bool SavedOrSaid(QWidget& parent, const QString& path, const QString& why);

}  // namespace grafici
