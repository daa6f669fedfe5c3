// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "widgets/application.h"
#include "widgets/font_substitutes.h"
#include "widgets/on_screen.h"
#include "widgets/system_colors.h"
#include "widgets/window_accessibility.h"

namespace grafici {

Window::Window(const WindowLayout& layout)
    : outer_(layout.left, layout.top, layout.width, layout.height),
      color_(layout.color),
      font_color_(layout.font.color),
      visible_at_start_(layout.visible) {
  UseWindowRoleForWindows();
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(MakeFont(layout.font));
  // The colours go into the palette, and auto-fill then paints the Window colour as the
  // background.
  ApplyColors();
  setAutoFillBackground(true);

  // The controls then live in controls_ inside a scroll area that stretches them to its viewport.
  // Their minimum width, set by SetControlsExtent, brings up the horizontal bar once the window is
  // narrower than that.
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
  move(OnScreenPosition());
}

// With a scroll area, the room for controls is its viewport, which leaves out a shown scroll bar.
int Window::ClientWidth() const { return scroll_ ? scroll_->viewport()->width() : width(); }

int Window::ClientHeight() const { return scroll_ ? scroll_->viewport()->height() : height(); }

void Window::Show() {
  show();
  raise();
  activateWindow();
}

void Window::SetControlsExtent(int width) {
  if (scroll_) controls_->setMinimumWidth(width);
}

void Window::ApplyColors() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(color_));
  palette.setColor(QPalette::WindowText, ToQColor(font_color_));
  setPalette(palette);
}

bool Window::event(QEvent* e) {
  // Qt's own handling runs first and its result is returned; the cases below only add to it.
  const bool handled = QWidget::event(e);
  switch (e->type()) {
    case QEvent::ApplicationPaletteChange:
      ApplyColors();  // the desktop colours (kButtonShadow, kHighlight) changed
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

void Window::FitFrame() {
  // The frame is known only once a window manager has framed the shown window. It is fitted once,
  // so the user's later moves and resizes are kept.
  if (frame_fitted_ || !isVisible() || !windowHandle()) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  frame_fitted_ = true;
  // The inner size is the outer size less the frame: 400 by 300 with left, right, top and bottom
  // frames of 4, 4, 24 and 4 gives 392 by 272.
  resize(outer_.width() - frame.left() - frame.right(),
         outer_.height() - frame.top() - frame.bottom());
  move(OnScreenPosition());
}

QPoint Window::OnScreenPosition() const {
  // move() places the frame's top-left corner, so the whole outer rectangle is what gets fitted on
  // screen.
  return FitIntoArea(outer_, AvailableAreaFor(outer_)).topLeft();
}

void Window::closeEvent(QCloseEvent* e) {
  // Closing hides a window; closing the main window ends the application.
  e->accept();
  if (Application::Instance().IsMain(this)) Application::Instance().Terminate();
}

}  // namespace grafici
