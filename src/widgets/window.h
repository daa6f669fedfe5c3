// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "widgets/layout.h"

class QScrollArea;

namespace grafici {

// A top-level window built from a WindowLayout. Its controls sit on
// ControlParent(): the window itself, or, for a window that scrolls
// horizontally, the inner widget of a scroll area that fills the window.
class Window : public QWidget {
 public:
  explicit Window(const WindowLayout& layout);

  QWidget* ControlParent() const { return controls_; }

  // The inner area without frame, caption or scroll bar.
  int ClientWidth() const;
  int ClientHeight() const;

  // Makes the window visible and brings it to the front.
  void Show();

  // Called by the loader: the scroll bar appears below this width.
  void SetControlsExtent(int width);

  bool VisibleAtStart() const { return visible_at_start_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The outer size is the designed one: once the window manager's frame is
  // known, the inner area gives up the frame's margins.
  void FitFrame();

  // The designed outer position, moved just enough for the whole window to
  // lie on its screen's available area (on_screen.h).
  QPoint OnScreenPosition() const;

  // Sets the window's colours, resolving the desktop ones now.
  void ApplyColors();

  QRect outer_;
  WindowColor color_;
  Color font_color_;
  bool visible_at_start_;
  QScrollArea* scroll_ = nullptr;
  QWidget* controls_ = nullptr;
  bool frame_fitted_ = false;
};

}  // namespace grafici
