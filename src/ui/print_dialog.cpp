// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <stdexcept>

namespace grafici {
namespace {

// Where to look for the module, in order.
QStringList ModuleFolders() {
  QStringList folders;
  const QString chosen = qEnvironmentVariable("GRAFICI_PRINT_MODULE_DIR");
  if (!chosen.isEmpty()) folders << chosen;
  const QDir program(QCoreApplication::applicationDirPath());
  folders << program.path() << program.filePath(QStringLiteral(GRAFICI_PRINT_MODULE_FROM_BINDIR));
  return folders;
}

PrintWithDialogFunction* LoadModule() {
  static PrintWithDialogFunction* function = nullptr;
  if (function) return function;
  for (const QString& folder : ModuleFolders()) {
    QLibrary module(QDir(folder).filePath(QStringLiteral("grafici-print")));
    if (!module.load()) continue;
    // Never unloaded: Qt's print support stays once used.
    function = reinterpret_cast<PrintWithDialogFunction*>(module.resolve(kPrintWithDialogSymbol));
    if (function) return function;
  }
  throw std::runtime_error("La stampa non è disponibile: manca il modulo grafici-print");
}

}  // namespace

bool PrintWithDialog(QWidget* parent, const QString& document, bool landscape, PaintPages paint,
                     void* context) {
  return LoadModule()(parent, document, landscape, paint, context);
}

}  // namespace grafici
