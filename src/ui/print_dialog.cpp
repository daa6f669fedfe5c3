// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_dialog.h"

#include <stdexcept>

#include "modules/load_module.h"

namespace grafici {
namespace {

PrintWithDialogFunction* LoadPrint() {
  if (void* function = LoadModuleSymbol("grafici-print", kPrintWithDialogSymbol)) {
    return reinterpret_cast<PrintWithDialogFunction*>(function);
  }
  throw std::runtime_error("La stampa non è disponibile: manca il modulo grafici-print");
}

}  // namespace

bool PrintWithDialog(QWidget* parent, const QString& document, bool landscape,
                     const PrintJob& job) {
  // Loaded once; a failure is tried again on the next print.
  static PrintWithDialogFunction* const function = LoadPrint();
  return function(parent, document, landscape, job);
}

}  // namespace grafici
