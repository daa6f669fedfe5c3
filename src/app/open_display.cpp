// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/open_display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace grafici {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> messages;
  return messages;
}

// Qt ends a failed connection with a fatal message; everything before it
// (which plugin failed and why) is for developers, not for the user.
void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplayLine, stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  Held().push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(HoldWhileConnecting);
  auto qt = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const HeldMessage& m : Held()) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    if (previous) {
      previous(m.type, context, m.text);
    } else {
      qt_message_output(m.type, context, m.text);
    }
  }
  Held().clear();
  return qt;
}

}  // namespace grafici
