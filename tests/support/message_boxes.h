// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Message boxes as a window test meets them: what a box shows, and every box
// that comes answered with OK.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace grafici::testing {

// The characters a box shows: it sets quoted texts apart with invisible
// marks (its own test looks at them), which are left out here.
inline QString VisibleText(const QMessageBox& box) {
  return box.text().remove(
      QRegularExpression(QStringLiteral("[\\x{200B}\\x{200E}\\x{2066}-\\x{2069}]")));
}

// While it lives, every message box that comes is answered with OK, and its
// visible text kept in `texts`, in order (a box may come from a study that
// arrives later, on a later turn of the event loop).
class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << VisibleText(*box);
      box->button(QMessageBox::Ok)->click();
    });
    poll_.start(10);
  }

  QStringList texts;

 private:
  QTimer poll_;
};

}  // namespace grafici::testing
