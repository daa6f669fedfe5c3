// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/box_text.h"

#include <QAccessible>

namespace grafici {

void WriteBox(QLineEdit& box, const std::string& text, Announce announce) {
  box.setText(QString::fromStdString(text));
  box.setCursorPosition(0);
  // The event goes out after setText and the caret move, so it reports the box as now shown;
  // kNothing sends none.
  switch (announce) {
    case Announce::kNothing:
      break;
    case Announce::kValue: {
      // The value is read back from the box, not converted from `text` again.
      QAccessibleValueChangeEvent event(&box, box.text());
      QAccessible::updateAccessibility(&event);
      break;
    }
    case Announce::kAlert: {
      QAccessibleEvent event(&box, QAccessible::Alert);
      QAccessible::updateAccessibility(&event);
      break;
    }
  }
}

}  // namespace grafici
