// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A save asked in a window, answered as a user answers it.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "support/message_boxes.h"

namespace grafici::testing {

// Calls `ask` (a key or a click that opens the save dialog) and answers:
// `path` typed into the file dialog, "Sì" to the question whether to
// replace it, OK to the error box. Returns the error box's visible text,
// empty when none showed.
inline QString SaveAnswered(const QString& path, const std::function<void()>& ask) {
  QString error;
  QTimer answer;
  QPointer<QFileDialog> answered;
  QObject::connect(&answer, &QTimer::timeout, [&path, &error, &answered] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (dialog == answered) return;
      answered = dialog;
      // Typed into the name box (selectFile leaves the box alone once it
      // has the focus).
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name) return;
      name->setText(path);
      // Later, from the dialog's own loop: the question it may ask runs a
      // loop of its own, in which this timer must fire again.
      QMetaObject::invokeMethod(
          dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
        yes->click();
        return;
      }
      error = VisibleText(*box);
      box->button(QMessageBox::Ok)->click();
    }
  });
  answer.start(10);
  ask();
  return error;
}

}  // namespace grafici::testing
