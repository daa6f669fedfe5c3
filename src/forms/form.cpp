// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "forms/application.h"
#include "forms/font_substitutes.h"
#include "forms/on_screen.h"
#include "forms/system_colors.h"
#include "forms/window_accessibility.h"

namespace grafici {

// The pixel size is the layout's height with its sign turned: a height of -13 gives a 13-pixel
// font.
QFont MakeFont(const FontLayout& layout) {
  QFont font(QString::fromLatin1(kDesignFontFamily));
  font.setPixelSize(-layout.height);
  font.setBold(layout.bold);
  font.setItalic(layout.italic);
  return font;
}

// outer_ keeps the designed rectangle, frame included, from which every later size and position is
// derived.
TForm::TForm(const FormLayout& layout)
    : outer_(layout.left, layout.top, layout.width, layout.height),
      color_(layout.color),
      font_color_(layout.font.color),
      visible_at_start_(layout.visible) {
  // Installs the window factory before this window can be shown.
  UseWindowRoleForForms();
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(MakeFont(layout.font));
  // The palette is set before auto-fill, which paints the background in its Window colour.
  ApplyColors();
  setAutoFillBackground(true);

  // The controls go on an inner widget in a frameless scroll area that scrolls only sideways; it
  // stretches to the viewport until SetControlsExtent sets a wider minimum.
  if (layout.horizontal_scroll) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    controls_ = new QWidget;
    controls_->setAutoFillBackground(true);
    scroll_->setWidget(controls_);
    box->addWidget(scroll_);
  } else {
    controls_ = this;
  }

  // Without a window manager there is no frame: the inner area takes the
  // whole designed size.
  resize(outer_.size());
  // Placed so that the designed rectangle lies in the available area; FitFrame places it again
  // once the frame is known.
  move(OnScreenPosition());
}

// With a scroll area the client area is its viewport, not the whole window.
int TForm::ClientWidth() const { return scroll_ ? scroll_->viewport()->width() : width(); }

int TForm::ClientHeight() const { return scroll_ ? scroll_->viewport()->height() : height(); }

void TForm::Show() {
  show();
  raise();
  activateWindow();
}

void TForm::SetControlsExtent(int width) {
  if (scroll_) controls_->setMinimumWidth(width);
}

void TForm::ApplyColors() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(color_));
  palette.setColor(QPalette::WindowText, ToQColor(font_color_));
  setPalette(palette);
}

// The base class handles the event first; the reaction that follows does not change the result.
bool TForm::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  switch (e->type()) {
    case QEvent::ApplicationPaletteChange:
      ApplyColors();  // the desktop colours (clBtnShadow, clHighlight) changed
      break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      FitFrame();
      break;
    default:
      break;
  }
  return handled;
}

void TForm::FitFrame() {
  // Runs at most once, on a visible native window; a null frame leaves frame_fitted_ false, so a
  // later event tries again.
  if (frame_fitted_ || !isVisible() || !windowHandle()) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  frame_fitted_ = true;
  // The frame's margins come off the designed size: 640×480 with 4-pixel sides and bottom and a
  // 24-pixel title bar gives 632×452.
  resize(outer_.width() - frame.left() - frame.right(),
         outer_.height() - frame.top() - frame.bottom());
  move(OnScreenPosition());
}

QPoint TForm::OnScreenPosition() const {
  return FitIntoArea(outer_, AvailableAreaFor(outer_)).topLeft();
}

void TForm::closeEvent(QCloseEvent* e) {
  // Closing hides a window; closing the main window ends the application.
  e->accept();
  if (Application::Instance().IsMainForm(this)) Application::Instance().Terminate();
}

}  // namespace grafici
