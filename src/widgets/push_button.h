// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace grafici {

// A button that Enter presses as well as Space while it has the focus. It is
// never a default button: Enter elsewhere in the window presses nothing.
class PushButton final : public QPushButton {
 public:
  PushButton(const QString& text, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace grafici
