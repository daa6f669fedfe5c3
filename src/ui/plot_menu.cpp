// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "plot/plot_area.h"
#include "ui/plot_files.h"
#include "ui/plot_picture.h"
#include "ui/print_dialog.h"
#include "ui/save_dialog.h"
#include "widgets/event_guard.h"

namespace grafici {
namespace {

// These keys are shared by CommandOf and Items, so the shortcut shown beside an item is the one
// the window acts on.
const QKeySequence kStudyKey(Qt::CTRL | Qt::Key_T);
const QKeySequence kScaleKey(Qt::CTRL | Qt::Key_L);
const QKeySequence kPointsKey(Qt::CTRL | Qt::Key_N);

}  // namespace

// The destructor deletes nothing: menu_ has window_ as its Qt parent, and the actions belong to
// the menu.
PlotMenu::~PlotMenu() = default;

// Standard sequences are tried first, then exact combinations, then bare keys, and the order
// decides overlaps. For example, Shift+= on a layout where that gives Key_Plus, or keypad +, zooms
// in, while Ctrl++ matches nothing here and returns empty.
std::optional<PlotMenu::Command> PlotMenu::CommandOf(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Copy)) return Command::kCopy;
  if (key.matches(QKeySequence::Save)) return Command::kSave;
  if (key.matches(QKeySequence::Print)) return Command::kPrint;
  // Comparing the whole key combination means only Ctrl+T counts; Ctrl+Shift+T does not.
  if (QKeySequence(key.keyCombination()) == kStudyKey) return Command::kStudy;
  if (QKeySequence(key.keyCombination()) == kScaleKey) return Command::kScale;
  if (QKeySequence(key.keyCombination()) == kPointsKey) return Command::kPoints;
  // Backspace goes back only with no modifier, so Shift+Backspace is not a command.
  if (key.matches(QKeySequence::Back) ||
      (key.key() == Qt::Key_Backspace && key.modifiers() == Qt::NoModifier)) {
    return Command::kBack;
  }
  if (key.matches(QKeySequence::Forward)) return Command::kForward;
  // + and − from either row of keys, with Shift where the layout needs it.
  if (!(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
    if (key.key() == Qt::Key_Plus) return Command::kZoomIn;
    if (key.key() == Qt::Key_Minus) return Command::kZoomOut;
  }
  // Shift+F10 needs Shift alone, so Ctrl+Shift+F10 does not open the menu.
  if (key.key() == Qt::Key_Menu ||
      (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier)) {
    return Command::kPopup;
  }
  // Empty tells the caller the key is not a menu command, so it can handle the key otherwise.
  return std::nullopt;
}

void PlotMenu::Run(Command command) {
  switch (command) {
    case Command::kCopy:
      CopyImage();
      break;
    case Command::kSave:
      SaveImage();
      break;
    case Command::kPrint:
      // Print and Study go through RunGuarded here just as their menu items do, so a key and a
      // click take the same path.
      RunGuarded([this] { Print(); });
      break;
    case Command::kStudy:
      RunGuarded([this] { Study(); });
      break;
    case Command::kPopup:
      // A key press has no pointer position, so the menu opens at the plot area's top-left corner
      // mapped to screen coordinates.
      Popup(window_.mapToGlobal(QPoint(PlotArea::kLeft, PlotArea::kTop)));
      break;
    case Command::kBack:
      plot_.GoBack();
      break;
    case Command::kForward:
      plot_.GoForward();
      break;
    case Command::kZoomIn:
    case Command::kZoomOut:
      plot_.ZoomAtCursor(command == Command::kZoomIn);
      break;
    case Command::kScale:
      // The toggles read the state from the plot rather than from the checkable actions, which may
      // not exist yet.
      plot_.SetScaleShown(!plot_.ScaleShown());
      break;
    case Command::kPoints:
      plot_.SetPointsShown(!plot_.PointsShown());
      break;
  }
}

// The menu is built on the first call only. Every call then copies the plot's current state into
// it, because keys and the plot change that state while the menu is closed.
QMenu& PlotMenu::Items() {
  if (!menu_) {
    menu_ = new QMenu(&window_);
    // The keys are shown beside the items; the window handles them itself
    // (Run), also before the menu exists.
    // Which copies keep the window's background and which are on white
    // paper: said where a user chooses, before the surprise.
    menu_->setToolTipsVisible(true);
    menu_->addAction(QStringLiteral("Copia immagine"), QKeySequence::Copy, [this] { CopyImage(); })
        ->setToolTip(QStringLiteral("L'immagine come nella finestra, con il suo sfondo"));
    menu_->addAction(QStringLiteral("Salva immagine…"), QKeySequence::Save, [this] { SaveImage(); })
        ->setToolTip(QStringLiteral("PNG e SVG come nella finestra; PDF su carta bianca"));
    // This item wraps Print in RunGuarded, as Run does for the key.
    menu_
        ->addAction(QStringLiteral("Stampa…"), QKeySequence::Print,
                    [this] { RunGuarded([this] { Print(); }); })
        ->setToolTip(QStringLiteral("Su carta bianca: lo sfondo della finestra non si stampa"));
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Studio della funzione…"), kStudyKey,
                     [this] { RunGuarded([this] { Study(); }); });
    menu_->addSeparator();
    // Backspace goes back too.
    back_ = menu_->addAction(QStringLiteral("Indietro"), QKeySequence::Back,
                             [this] { plot_.GoBack(); });
    forward_ = menu_->addAction(QStringLiteral("Avanti"), QKeySequence::Forward,
                                [this] { plot_.GoForward(); });
    menu_->addSeparator();
    // A checkable action's triggered signal passes its new checked state, which goes straight to
    // the plot.
    scale_ = menu_->addAction(QStringLiteral("Scala"), kScaleKey,
                              [this](bool checked) { plot_.SetScaleShown(checked); });
    scale_->setCheckable(true);
    points_ = menu_->addAction(QStringLiteral("Punti notevoli"), kPointsKey,
                               [this](bool checked) { plot_.SetPointsShown(checked); });
    points_->setCheckable(true);
    points_->setToolTip(
        QStringLiteral("Zeri: cerchio blu; massimi e minimi: triangolo bordeaux in su e in giù; "
                       "flessi: rombo blu scuro; asintoti: linee nere tratteggiate"));
  }
  // The check marks are resynchronised because Run toggles through the plot without touching these
  // actions.
  scale_->setChecked(plot_.ScaleShown());
  points_->setChecked(plot_.PointsShown());
  // With no picture every item is disabled. Back and Forward also need history in their direction.
  const bool drawn = !PlotPictureSize(plot_.Picture()).isEmpty();
  for (QAction* action : menu_->actions()) action->setEnabled(drawn);
  back_->setEnabled(drawn && plot_.History().CanGoBack());
  forward_->setEnabled(drawn && plot_.History().CanGoForward());
  return *menu_;
}

void PlotMenu::Popup(const QPoint& global) { Items().popup(global); }

// With no surface the image is null and the clipboard keeps what it had.
void PlotMenu::CopyImage() {
  const QImage image = PlotPictureImage(plot_.Picture());
  if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
}

// Nothing is asked when nothing is drawn. An empty path means the dialog was cancelled, and
// nothing is written then.
void PlotMenu::SaveImage() {
  if (PlotPictureSize(plot_.Picture()).isEmpty()) return;
  const QString path =
      AskPicturePath(window_, QStringLiteral("Salva immagine"), QStringLiteral("grafico.png"));
  if (!path.isEmpty()) SaveImageTo(path);
}

// WritePlotFile returns an empty reason on success, which Saved turns into true.
bool PlotMenu::SaveImageTo(const QString& path) {
  return Saved(path, WritePlotFile(plot_.Picture(), path));
}

bool PlotMenu::Saved(const QString& path, const QString& why) {
  return SavedOrSaid(window_, path, why);
}

void PlotMenu::Study() {
  // The function of the plot on view.
  const std::optional<PlotDescription>& plot = plot_.PlotShown();
  // Both a drawn picture and a description of the plot on view are needed; either missing makes
  // this a no-op.
  if (PlotPictureSize(plot_.Picture()).isEmpty() || !plot) return;
  plot_.ShowStudy();
}

// An empty picture returns before any dialog opens.
void PlotMenu::Print() {
  const QSize size = PlotPictureSize(plot_.Picture());
  if (size.isEmpty()) return;
  // Both callbacks are captureless and get the menu back through the job's last field, this. The
  // page callback draws the current picture on each device. The file callback writes a PDF and
  // reports the outcome through Saved.
  const PrintJob job{[](QPagedPaintDevice& device, void* menu) {
                       PaintPlotOnPage(static_cast<const PlotMenu*>(menu)->plot_.Picture(), device);
                     },
                     [](const QString& path, const QPageLayout& page, int resolution, void* menu) {
                       auto* self = static_cast<PlotMenu*>(menu);
                       self->Saved(path,
                                   PrintPlotToFile(self->plot_.Picture(), path, page, resolution));
                     },
                     this};
  // A picture wider than tall fills more of a page turned sideways; the
  // dialog can turn it back.
  PrintWithDialog(&window_, window_.windowTitle(), size.width() > size.height(), job);
}

}  // namespace grafici
