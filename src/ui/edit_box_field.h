// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "draw/draw_window.h"

namespace grafici {

// What a screen reader hears when the draw command writes a box: nothing
// (defaults typed into coefficient boxes), the new value (results), or an
// alert (the message).
enum class Announce { kNothing, kValue, kAlert };

// An edit box as the draw command sees it: UTF-8 text, shown or hidden.
class EditBoxField final : public EditField {
 public:
  void Bind(QLineEdit* box, Announce announce = Announce::kNothing) {
    box_ = box;
    announce_ = announce;
  }

  std::string Text() const override { return box_->text().toStdString(); }
  // A text the program writes is shown from its first character, as a user
  // reads it: QLineEdit would leave the caret at the end and, in a box too
  // narrow for the text, show only its tail (a result without its minus).
  void SetText(const std::string& text) override;
  void SetVisible(bool visible) override { box_->setVisible(visible); }

 private:
  QLineEdit* box_ = nullptr;
  Announce announce_ = Announce::kNothing;
};

}  // namespace grafici
