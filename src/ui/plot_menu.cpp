// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_menu.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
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
  // Each type with its extension, which a name without one gets.
  const std::pair<QString, QString> types[] = {
      {QStringLiteral("Immagine PNG (*.png)"), QStringLiteral(".png")},
      {QStringLiteral("Disegno SVG (*.svg)"), QStringLiteral(".svg")},
      {QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral(".pdf")},
  };
  QStringList filters;
  for (const auto& type : types) filters << type.first;
  QString chosen = types[0].first;
  QString path = QFileDialog::getSaveFileName(&window_, QStringLiteral("Salva immagine"),
                                              QDir::home().filePath(QStringLiteral("grafico.png")),
                                              filters.join(QStringLiteral(";;")), &chosen);
  if (path.isEmpty()) return;
  if (std::none_of(std::begin(types), std::end(types), [&path](const auto& type) {
        return path.endsWith(type.second, Qt::CaseInsensitive);
      })) {
    for (const auto& type : types) {
      if (type.first == chosen) path += type.second;
    }
  }
  SaveImageTo(path);
}

bool PlotMenu::SaveImageTo(const QString& path) {
  const QString why = WritePlotFile(window_, path);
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
  const PaintPages paint = [](QPagedPaintDevice& device, void* window) {
    PaintPlotOnPage(*static_cast<const TForm2*>(window), device);
  };
  // A picture wider than tall fills more of a page turned sideways; the
  // dialog can turn it back.
  PrintWithDialog(&window_, window_.windowTitle(), size.width() > size.height(), paint, &window_);
}

}  // namespace grafici
