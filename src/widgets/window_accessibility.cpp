// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_accessibility.h"

#include <QAccessibleWidget>

#include "widgets/window.h"

namespace grafici {
namespace {

// Gives a Window the accessible role of a window rather than the default role a plain widget gets;
// the role is fixed once, in the constructor.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    // An accessible name set on the widget still wins. Only when none is set does the name fall
    // back to the window's title.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return widget()->windowTitle();
    }
    // An unset property gives an invalid QVariant, which reads as an empty string.
    if (t == QAccessible::Value) return widget()->property(kAccessibleValue).toString();
    return QAccessibleWidget::text(t);
  }
};

// Qt asks each installed factory for every object. Returning nullptr for anything that is not a
// Window leaves those objects to Qt's default interfaces.
QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  auto* form = dynamic_cast<Window*>(object);
  return form ? new WindowAccessible(form) : nullptr;
}

}  // namespace

void UseWindowRoleForWindows() {
  // A function-local static runs its initialiser once. Repeated calls therefore never install the
  // factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(WindowFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace grafici
