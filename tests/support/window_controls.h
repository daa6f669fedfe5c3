// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How tests and benchmarks reach the controls of a window, which keeps them
// to itself: by the name of the control's row in the window's layout table,
// as the type the row makes. A control the window lacks, or one of another
// type, fails the test with its name (the lookup throws, and GoogleTest
// reports what was looked for). Not by accessible names: a label's is its
// caption, which its box shares ("a="), and two labels read "per X=".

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

}  // namespace grafici::testing
