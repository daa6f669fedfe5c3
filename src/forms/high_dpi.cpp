// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/high_dpi.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <algorithm>
#include <cmath>

namespace grafici {
namespace {

// A factor rounded to a whole number, at least 1; text that is not a number
// stays as it is for Qt to judge.
QByteArray RoundedFactor(const QByteArray& text) {
  bool ok = false;
  const double factor = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(factor) || factor <= 0) return text;
  return QByteArray::number(std::max(1.0, std::round(factor)));
}

// QT_SCALE_FACTOR is one factor; QT_SCREEN_SCALE_FACTORS a list separated by
// ';' of factors or screen=factor pairs. Qt applies both as given, without
// its rounding policy.
void RoundVariable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return;
  QList<QByteArray> items = qgetenv(name).split(';');
  for (QByteArray& item : items) {
    const qsizetype equals = item.lastIndexOf('=');
    item = equals < 0 ? RoundedFactor(item)
                      : item.left(equals + 1) + RoundedFactor(item.mid(equals + 1));
  }
  qputenv(name, items.join(';'));
}

}  // namespace

void UseWholeDevicePixelRatios() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  RoundVariable("QT_SCALE_FACTOR");
  RoundVariable("QT_SCREEN_SCALE_FACTORS");
}

}  // namespace grafici
