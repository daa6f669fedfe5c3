// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace grafici {

// Draws the pages of a print on `device`.
using PaintPages = void (*)(QPagedPaintDevice& device, void* context);

// Printing lives in a module of its own (grafici-print), loaded on the first
// print: Qt's print support then costs the start-up nothing. The module's
// one function asks for a printer in the print dialog (the page turned
// sideways when `landscape`) and, when the user accepts, prints by calling
// `paint` on it. False when cancelled.
using PrintWithDialogFunction = bool(QWidget* parent, const QString& document, bool landscape,
                                     PaintPages paint, void* context);
inline constexpr char kPrintWithDialogSymbol[] = "GraficiPrintWithDialog";

// Loads the module and runs its function; false when cancelled. Throws
// std::runtime_error, with an Italian message, when the module cannot be
// had. The module is looked for in $GRAFICI_PRINT_MODULE_DIR, beside the
// program, then where it is installed.
bool PrintWithDialog(QWidget* parent, const QString& document, bool landscape, PaintPages paint,
                     void* context);

}  // namespace grafici
