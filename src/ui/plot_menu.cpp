// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>
#include <iterator>
#include <utility>

#include "forms/application.h"
#include "forms/event_guard.h"
#include "plot/plot_area.h"
#include "ui/plot_files.h"
#include "ui/plot_picture.h"
#include "ui/print_dialog.h"
#include "ui/unit2.h"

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

PlotMenu::~PlotMenu() = default;

bool PlotMenu::Run(TForm2& window, const QKeyEvent& key) {
  if (key.matches(QKeySequence::Copy)) {
    window.Menu().CopyImage();
  } else if (key.matches(QKeySequence::Save)) {
    window.Menu().SaveImage();
  } else if (key.matches(QKeySequence::Print)) {
    RunGuarded([&window] { window.Menu().Print(); });
  } else if (key.keyCombination() == kScaleKey) {
    window.SetScaleShown(!window.ScaleShown());
  } else if (key.matches(QKeySequence::Back) ||
             (key.key() == Qt::Key_Backspace && key.modifiers() == Qt::NoModifier)) {
    window.GoBack();
  } else if (key.matches(QKeySequence::Forward)) {
    window.GoForward();
  } else if ((key.key() == Qt::Key_Plus || key.key() == Qt::Key_Minus) &&
             !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
    window.ZoomAtCursor(key.key() == Qt::Key_Plus);
  } else if (key.key() == Qt::Key_Menu ||
             (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier)) {
    // From the keyboard the menu opens at the plot area's top-left corner.
    window.Menu().Popup(window.mapToGlobal(QPoint(PlotArea::kLeft, PlotArea::kTop)));
  } else {
    return false;
  }
  return true;
}

QMenu& PlotMenu::Items() {
  if (!menu_) {
    menu_ = new QMenu(&window_);
    // The keys are shown beside the items; the window handles them itself
    // (Run), also before the menu exists.
    // Paper is white where the window shows its colour: the tips say
    // which copy looks like the window and which like a page.
    menu_->setToolTipsVisible(true);
    menu_->addAction(QStringLiteral("Copia immagine"), QKeySequence::Copy, [this] { CopyImage(); })
        ->setToolTip(QStringLiteral("L'immagine com'è nella finestra"));
    menu_->addAction(QStringLiteral("Salva immagine…"), QKeySequence::Save, [this] { SaveImage(); })
        ->setToolTip(QStringLiteral("PNG e SVG com'è nella finestra, PDF su fondo bianco"));
    menu_
        ->addAction(QStringLiteral("Stampa…"), QKeySequence::Print,
                    [this] { RunGuarded([this] { Print(); }); })
        ->setToolTip(QStringLiteral("Su fondo bianco"));
    menu_->addSeparator();
    // The window handles the keys itself (Run); Backspace goes back too.
    back_ = menu_->addAction(QStringLiteral("Indietro"), QKeySequence::Back,
                             [this] { window_.GoBack(); });
    forward_ = menu_->addAction(QStringLiteral("Avanti"), QKeySequence::Forward,
                                [this] { window_.GoForward(); });
    menu_->addSeparator();
    scale_ = menu_->addAction(QStringLiteral("Scala"), kScaleKey,
                              [this](bool checked) { window_.SetScaleShown(checked); });
    scale_->setCheckable(true);
  }
  scale_->setChecked(window_.ScaleShown());
  const bool drawn = !PlotPictureSize(window_).isEmpty();
  for (QAction* action : menu_->actions()) action->setEnabled(drawn);
  back_->setEnabled(window_.History().CanGoBack());
  forward_->setEnabled(window_.History().CanGoForward());
  return *menu_;
}

void PlotMenu::Popup(const QPoint& global) { Items().popup(global); }

void PlotMenu::CopyImage() {
  const QImage image = PlotPictureImage(window_);
  if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
}

void PlotMenu::SaveImage() {
  if (PlotPictureSize(window_).isEmpty()) return;
  QStringList filters;
  for (const auto& type : kTypes) filters << type.first;
  SaveDialog dialog(&window_, QStringLiteral("Salva immagine"),
                    QDir::home().filePath(QStringLiteral("grafico.png")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString path = dialog.selectedFiles().constFirst();
  if (std::none_of(std::begin(kTypes), std::end(kTypes), [&path](const auto& type) {
        return path.endsWith(QLatin1Char('.') + type.second, Qt::CaseInsensitive);
      })) {
    // Another extension ("grafico.v2"): the type's is added, and the
    // question asked again about that name, in the dialog's own words.
    path += QLatin1Char('.') + SuffixOf(dialog.selectedNameFilter());
    if (QFileInfo::exists(path) &&
        QMessageBox::warning(&window_, dialog.windowTitle(),
                             QCoreApplication::translate(
                                 "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(path).fileName()),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes) {
      return;
    }
  }
  SaveImageTo(path);
}

bool PlotMenu::SaveImageTo(const QString& path) {
  return Saved(path, WritePlotFile(window_, path));
}

bool PlotMenu::Saved(const QString& path, const QString& why) {
  if (why.isEmpty()) return true;
  QMessageBox box(QMessageBox::Warning, Application::Instance().Title(),
                  QStringLiteral("Impossibile salvare l'immagine in \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(path), why),
                  QMessageBox::Ok, &window_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return false;
}

void PlotMenu::Print() {
  const QSize size = PlotPictureSize(window_);
  if (size.isEmpty()) return;
  const PrintJob job{[](QPagedPaintDevice& device, void* menu) {
                       PaintPlotOnPage(static_cast<PlotMenu*>(menu)->window_, device);
                     },
                     [](const QString& path, const QPageLayout& page, int resolution, void* menu) {
                       auto* self = static_cast<PlotMenu*>(menu);
                       self->Saved(path, PrintPlotToFile(self->window_, path, page, resolution));
                     },
                     this};
  // A picture wider than tall fills more of a page turned sideways; the
  // dialog can turn it back.
  PrintWithDialog(&window_, window_.windowTitle(), size.width() > size.height(), job);
}

}  // namespace grafici
