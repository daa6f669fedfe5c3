// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print module (grafici-print): the only code that uses Qt's print
// support, loaded when the user first prints.
#include <QPrintDialog>
#include <QPrinter>

#include "modules/module_version.h"
#include "ui/print_dialog.h"

extern "C" Q_DECL_EXPORT const grafici::ModuleVersion GraficiModuleVersion{
    grafici::kProgramVersion, grafici::kPrintInterface};

extern "C" Q_DECL_EXPORT bool GraficiPrintWithDialog(QWidget* parent, const QString& document,
                                                     bool landscape, const grafici::PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(document);
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Stampa"));
  if (dialog.exec() != QDialog::Accepted) return false;
  // A file is not left to the printer, which would empty the old one first
  // and leave whatever it got to.
  if (!printer.outputFileName().isEmpty()) {
    job.to_file(printer.outputFileName(), printer.pageLayout(), printer.resolution(), job.context);
  } else {
    job.paint(printer, job.context);
  }
  return true;
}
