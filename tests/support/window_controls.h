// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How tests and benchmarks reach what a window keeps to itself: its controls
// and the windows it owns. A control is found by the name of its row in the
// window's layout table, as the type the row makes; one the window lacks, or
// of another type, fails the test with its name (the lookup throws, and
// GoogleTest reports what was looked for). Not by accessible names: a label's
// is its caption, which its box shares ("a="), and two labels read "per X=".

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "widgets/control_loader.h"

namespace grafici::testing {

// The control of `window` its layout row names `name`.
template <class Widget>
Widget* Control(const QWidget* window, const char* name) {
  if (!window) throw std::logic_error(std::string("no window to find ") + name + " in");
  return FindControl<Widget>(*window, name);
}

inline QLabel* Label(const QWidget* window, const char* name) {
  return Control<QLabel>(window, name);
}
inline QLineEdit* Box(const QWidget* window, const char* name) {
  return Control<QLineEdit>(window, name);
}
inline QPushButton* Button(const QWidget* window, const char* name) {
  return Control<QPushButton>(window, name);
}

// The window of type `Owned` that `owner` owns (a window of its own, such as
// the plot window's "Studio di F"), once made; null before. The window
// classes declare no Q_OBJECT, so findChild cannot tell them apart.
template <class Owned>
Owned* OwnedWindow(const QWidget* owner) {
  if (!owner) return nullptr;
  for (QObject* child : owner->children()) {
    if (auto* owned = dynamic_cast<Owned*>(child)) return owned;
  }
  return nullptr;
}

}  // namespace grafici::testing
