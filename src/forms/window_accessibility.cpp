// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/window_accessibility.h"

#include <QAccessibleWidget>

#include "forms/form.h"

namespace grafici {
namespace {

class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  // The window title names a form only when no accessible name was set; the value is the
  // kAccessibleValue property, empty when that is unset.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return widget()->windowTitle();
    }
    if (t == QAccessible::Value) return widget()->property(kAccessibleValue).toString();
    return QAccessibleWidget::text(t);
  }
};

// Asked for every object; anything that is not a TForm gets null, which leaves it to the other
// factories and Qt's defaults.
QAccessibleInterface* FormFactory(const QString&, QObject* object) {
  auto* form = dynamic_cast<TForm*>(object);
  return form ? new FormAccessible(form) : nullptr;
}

}  // namespace

void UseWindowRoleForForms() {
  // The static runs the installation once, however many forms are built.
  static const bool installed = [] {
    QAccessible::installFactory(FormFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace grafici
