// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_dialog.h"

#include "modules/load_module.h"

namespace grafici {

bool PrintWithDialog(QWidget* parent, const QString& document, bool landscape,
                     const PrintJob& job) {
  // Loaded once; a failure is tried again on the next print.
  static PrintWithDialogFunction* const function = LoadModuleFunction<PrintWithDialogFunction>(
      "grafici-print", kPrintInterface, kPrintWithDialogSymbol, "La stampa non è disponibile");
  return function(parent, document, landscape, job);
}

}  // namespace grafici
