// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <stdexcept>

namespace grafici {

bool TrustedModuleFolder(const QByteArray& path) {
  struct stat status {};
  if (!path.startsWith('/') || ::stat(path.constData(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && (status.st_uid == 0 || status.st_uid == ::geteuid()) &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// Where to look for the module, in order: $GRAFICI_PRINT_MODULE_DIR when
// trusted (the tests' build tree), the folder it is installed in, beside
// the program (the build tree).
QStringList ModuleFolders() {
  QStringList folders;
  const QByteArray chosen = qgetenv("GRAFICI_PRINT_MODULE_DIR");
  if (TrustedModuleFolder(chosen)) folders << QFile::decodeName(chosen);
  folders << QStringLiteral(GRAFICI_PRINT_MODULE_DIR) << QCoreApplication::applicationDirPath();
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

bool PrintWithDialog(QWidget* parent, const QString& document, bool landscape,
                     const PrintJob& job) {
  return LoadModule()(parent, document, landscape, job);
}

}  // namespace grafici
