// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace grafici {

// What a print does once the user has chosen: draw the pages on a printer's
// `device`, or, when the user chose to print to a file, write that file
// (`path`, its page and resolution) as every file of the program is written.
struct PrintJob {
  void (*paint)(QPagedPaintDevice& device, void* context);
  void (*to_file)(const QString& path, const QPageLayout& page, int resolution, void* context);
  void* context;
};

// Printing lives in a module of its own (grafici-print), loaded on the first
// print: Qt's print support then costs the start-up nothing. The module's
// one function asks for a printer in the print dialog (the page turned
// sideways when `landscape`) and, when the user accepts, runs `job` for it.
// False when cancelled.
using PrintWithDialogFunction = bool(QWidget* parent, const QString& document, bool landscape,
                                     const PrintJob& job);
inline constexpr char kPrintWithDialogSymbol[] = "GraficiPrintWithDialog";
// The number of PrintWithDialogFunction's and PrintJob's types: one more at
// every change of either.
inline constexpr int kPrintInterface = 1;

// Loads the module (where ModuleFolders says) and runs its function;
// false when cancelled. Throws ModuleError, with an Italian message,
// when the module cannot be had.
bool PrintWithDialog(QWidget* parent, const QString& document, bool landscape, const PrintJob& job);

}  // namespace grafici
