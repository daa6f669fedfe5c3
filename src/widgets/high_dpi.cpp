// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/high_dpi.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace grafici {
namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";

using FactorRule = std::function<double(double)>;

// A factor changed by `rule`; text that is not a positive number stays as it
// is for Qt to judge.
QByteArray Rewritten(const QByteArray& text, const FactorRule& rule) {
  bool ok = false;
  const double factor = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(factor) || factor <= 0) return text;
  return QByteArray::number(rule(factor));
}

// QT_SCALE_FACTOR is one factor; QT_SCREEN_SCALE_FACTORS a list separated by
// ';' of factors or screen=factor pairs. Qt applies both as given, without
// its rounding policy.
void RewriteVariable(const char* name, const FactorRule& rule) {
  if (!qEnvironmentVariableIsSet(name)) return;
  QList<QByteArray> items = qgetenv(name).split(';');
  for (QByteArray& item : items) {
    const qsizetype equals = item.lastIndexOf('=');
    item = equals < 0 ? Rewritten(item, rule)
                      : item.left(equals + 1) + Rewritten(item.mid(equals + 1), rule);
  }
  qputenv(name, items.join(';'));
}

// Qt takes any number for QT_SCALE_FACTOR: 0, NaN or infinity give no
// window at all and a process that idles for ever, a negative one a window
// of one pixel. Such a value counts as 1, which leaving it unset means.
void DropInvalidScaleFactor() {
  if (!qEnvironmentVariableIsSet(kScaleFactor)) return;
  const QByteArray text = qgetenv(kScaleFactor);
  bool ok = false;
  const double factor = text.trimmed().toDouble(&ok);
  if (ok && std::isfinite(factor) && factor > 0) return;
  std::fprintf(stderr, "grafici: %s='%s' ignorato: serve un numero positivo.\n", kScaleFactor,
               text.constData());
  qunsetenv(kScaleFactor);
}

}  // namespace

void UseWholeDevicePixelRatios() {
  DropInvalidScaleFactor();
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  const FactorRule whole = [](double factor) { return std::max(1.0, std::round(factor)); };
  RewriteVariable(kScaleFactor, whole);
  RewriteVariable(kScreenScaleFactors, whole);
}

std::unique_ptr<QApplication> BoundScaleFactors(std::unique_ptr<QApplication> qt, QSize design,
                                                const OpenApplication& open) {
  // In the application's pixels: the design fits a screen as large or larger.
  const auto fits = [design](const QScreen* screen) {
    return design.width() <= screen->geometry().width() &&
           design.height() <= screen->geometry().height();
  };
  if (!qEnvironmentVariableIsSet(kScaleFactor) && !qEnvironmentVariableIsSet(kScreenScaleFactors)) {
    return qt;  // nothing to bound: a small screen is the desktop's choice
  }
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(), fits)) return qt;

  // At a large factor the screens' sizes come rounded to a few of the
  // application's pixels: measure them without the variables, then start
  // again with the variables bounded.
  const QByteArray scale_factor = qgetenv(kScaleFactor);
  const QByteArray screen_factors = qgetenv(kScreenScaleFactors);
  qunsetenv(kScaleFactor);
  qunsetenv(kScreenScaleFactors);
  qt.reset();
  qt = open();
  int bound = 1;
  double desktop_ratio = 1;  // what the desktop itself asks, variables aside
  for (const QScreen* screen : QGuiApplication::screens()) {
    const double ratio = screen->devicePixelRatio();
    const QSizeF pixels = QSizeF(screen->geometry().size()) * ratio;
    bound = std::max(bound, static_cast<int>(std::min(pixels.width() / design.width(),
                                                      pixels.height() / design.height())));
    desktop_ratio = std::max(desktop_ratio, ratio);
  }
  if (!scale_factor.isNull()) qputenv(kScaleFactor, scale_factor);
  if (!screen_factors.isNull()) qputenv(kScreenScaleFactors, screen_factors);
  RewriteVariable(kScaleFactor, [bound, desktop_ratio](double factor) {
    return std::min(factor, std::max(1.0, std::floor(bound / desktop_ratio)));
  });
  RewriteVariable(kScreenScaleFactors,
                  [bound](double factor) { return std::min(factor, static_cast<double>(bound)); });
  qt.reset();
  return open();
}

}  // namespace grafici
