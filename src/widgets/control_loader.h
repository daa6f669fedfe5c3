// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "widgets/layout.h"
#include "widgets/window.h"

class QLabel;

namespace grafici {

// Builds the controls of a window from its layout rows.
class ControlLoader {
 public:
  explicit ControlLoader(Window& form) : form_(form) {}

  // Creates the control of one row on the form, named after the row.
  QWidget* Add(const ControlLayout& layout);

  // A button's click or an edit box's every text change calls `handler`.
  static void Connect(QWidget* control, std::function<void()> handler);

  // Tab order of the rows added, labels tied to the controls they name, and
  // the width below which the form scrolls.
  void Finish();

 private:
  Window& form_;
  std::vector<std::pair<int, QWidget*>> tab_stops_;
  std::vector<std::pair<QLabel*, const char*>> labels_for_;
  int extent_ = 0;
};

// The control a table row named `name`, of the type the row made; a name
// missing from the table, or of another kind of control, is a programming
// error.
template <class Widget>
Widget* FindControl(const QWidget& form, const char* name) {
  auto* control = form.findChild<Widget*>(QString::fromLatin1(name));
  if (!control) {
    throw std::logic_error("the layout of \"" + form.windowTitle().toStdString() + "\" has no " +
                           Widget::staticMetaObject.className() + " named " + name);
  }
  return control;
}

// Loads a window's control table: creates every control in row order and
// wires each row's handler to the form.
template <class WindowType, class Rows>
void LoadControls(WindowType& form, const Rows& rows) {
  ControlLoader loader(form);
  for (const auto& row : rows) {
    QWidget* control = loader.Add(row.layout);
    if (row.handler) {
      ControlLoader::Connect(control, [&form, handler = row.handler] { (form.*handler)(); });
    }
  }
  loader.Finish();
}

}  // namespace grafici
