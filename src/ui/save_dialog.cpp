// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/save_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <iterator>
#include <utility>

#include "widgets/application.h"

namespace grafici {
namespace {

// Each type with its extension, which a name without one gets.
const std::pair<QString, QString> kTypes[] = {
    {QStringLiteral("Immagine PNG (*.png)"), QStringLiteral("png")},
    {QStringLiteral("Disegno SVG (*.svg)"), QStringLiteral("svg")},
    {QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("pdf")},
};

QString SuffixOf(const QString& filter) {
  for (const auto& type : kTypes) {
    if (type.first == filter) return type.second;
  }
  return kTypes[0].second;
}

// The save dialog adds the chosen type's extension to a name without one
// before it asks whether to replace a file: the question is about the file
// written.
class SaveDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    setDefaultSuffix(SuffixOf(selectedNameFilter()));
    QFileDialog::accept();
  }
};

}  // namespace

QString AskPicturePath(QWidget& parent, const QString& title, const QString& file_name) {
  QStringList filters;
  for (const auto& type : kTypes) filters << type.first;
  SaveDialog dialog(&parent, title, QDir::home().filePath(file_name));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString path = dialog.selectedFiles().constFirst();
  if (std::none_of(std::begin(kTypes), std::end(kTypes), [&path](const auto& type) {
        return path.endsWith(QLatin1Char('.') + type.second, Qt::CaseInsensitive);
      })) {
    // Another extension ("grafico.v2"): the type's is added, and the
    // question asked again about that name, in the dialog's own words.
    path += QLatin1Char('.') + SuffixOf(dialog.selectedNameFilter());
    if (QFileInfo::exists(path) &&
        QMessageBox::warning(&parent, dialog.windowTitle(),
                             QCoreApplication::translate(
                                 "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(path).fileName()),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes) {
      return {};
    }
  }
  return path;
}

bool SavedOrSaid(QWidget& parent, const QString& path, const QString& why) {
  if (why.isEmpty()) return true;
  QMessageBox box(QMessageBox::Warning, Application::Instance().Title(),
                  QStringLiteral("Impossibile salvare l'immagine in \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(path), why),
                  QMessageBox::Ok, &parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return false;
}

}  // namespace grafici
