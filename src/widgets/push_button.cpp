// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/push_button.h"

#include <QKeyEvent>

namespace grafici {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain && !event->isAutoRepeat()) {
    click();
    return;
  }
  // QPushButton presses only a default button on Enter; Space it handles.
  QPushButton::keyPressEvent(event);
}

}  // namespace grafici
