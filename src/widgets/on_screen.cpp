// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/on_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace grafici {
namespace {

// The start of a span of `length` at `start`, fitted into [low, low + room).
int FitSpan(int start, int length, int low, int room) {
  if (length > room) return low;
  if (start < low) return low;
  const int high = low + room - length;
  return start > high ? high : start;
}

}  // namespace

QRect FitIntoArea(const QRect& designed, const QRect& area) {
  if (area.isEmpty()) return designed;
  return QRect(FitSpan(designed.x(), designed.width(), area.x(), area.width()),
               FitSpan(designed.y(), designed.height(), area.y(), area.height()), designed.width(),
               designed.height());
}

QRect AvailableAreaFor(const QRect& designed) {
  const QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace grafici
