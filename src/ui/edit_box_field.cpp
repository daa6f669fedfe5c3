// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/edit_box_field.h"

#include <QAccessible>

namespace grafici {

void EditBoxField::SetText(const std::string& text) {
  box_->setText(QString::fromStdString(text));
  box_->setCursorPosition(0);
  // The draw command shows a box before writing it: a screen reader is told
  // of the text now on view, even when it equals the one before.
  switch (announce_) {
    case Announce::kNothing:
      break;
    case Announce::kValue: {
      QAccessibleValueChangeEvent event(box_, box_->text());
      QAccessible::updateAccessibility(&event);
      break;
    }
    case Announce::kAlert: {
      QAccessibleEvent event(box_, QAccessible::Alert);
      QAccessible::updateAccessibility(&event);
      break;
    }
  }
}

}  // namespace grafici
