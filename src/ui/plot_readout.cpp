// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_readout.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "forms/window_accessibility.h"
#include "plot/plot_area.h"

namespace grafici {
// Turns pointer positions and keys into readings of the last plot. Each reading is shown as a
// tooltip beside its point and published as the window's accessible value. SetPlot stores the
// plot. PointerAt and Key both build a reading and pass it through Show, which records the
// abscissa, moves or hides the tip, and announces only new, non-empty text. CursorX prefers the
// keyboard sample to the pointer's abscissa.
QString PlotReadout::TextOf(const PlotReading& reading) {
  return QStringLiteral("x= %1  F(x)= %2")
      .arg(QString::fromStdString(reading.x_text), QString::fromStdString(reading.y_text));
}

void PlotReadout::SetPlot(const PlotDescription& plot) {
  plot_ = plot;
  // A new plot drops the keyboard cursor, so CursorX falls back to the pointer's reading until a
  // key is pressed.
  sample_ = -1;
  Show(std::nullopt, {});
}

void PlotReadout::PointerAt(const QPoint& pos) {
  if (!plot_) return;
  // Between the frame's top and bottom rows; ReadingAtColumn picks the columns.
  const PlotArea area = PlotArea::ForClientSize(plot_->client_width, plot_->client_height);
  if (!area.SpansRow(pos.y())) return Show(std::nullopt, {});
  Show(ReadingAtColumn(*plot_, pos.x()), pos);
}

void PlotReadout::PointerLeft() { Show(std::nullopt, {}); }

std::optional<Real> PlotReadout::CursorX() const {
  if (plot_ && sample_ >= 0) return plot_->state.Xs[static_cast<std::size_t>(sample_)];
  return at_;
}

bool PlotReadout::Key(const QKeyEvent& key) {
  // Any modifier but the keypad's leaves the key to other handlers.
  if (!plot_ || key.modifiers() & ~Qt::KeypadModifier) return false;
  const int last = SampleCount - 1;
  switch (key.key()) {
    case Qt::Key_Left:
      // The first Left starts at the last sample and the first Right at sample 0; later moves stop
      // at the ends, so Left at 0 stays 0.
      sample_ = sample_ < 0 ? last : std::max(sample_ - 1, 0);
      break;
    case Qt::Key_Right:
      sample_ = sample_ < 0 ? 0 : std::min(sample_ + 1, last);
      break;
    case Qt::Key_Home:
      sample_ = 0;
      break;
    case Qt::Key_End:
      sample_ = last;
      break;
    default:
      return false;
  }
  const std::optional<PlotReading> reading = ReadingAtSample(*plot_, sample_);
  Show(reading, reading ? QPoint(reading->px, reading->py) : QPoint());
  return true;
}

void PlotReadout::Show(const std::optional<PlotReading>& reading, const QPoint& at) {
  at_ = reading ? std::optional<Real>(reading->x) : std::nullopt;
  const QString text = reading ? TextOf(*reading) : QString();
  if (text.isEmpty()) {
    // The tip is hidden only if one was shown for a reading.
    if (!text_.isEmpty()) QToolTip::hideText();
  } else {
    // The tip sits beside the point it reads, and moves with it.
    QToolTip::showText(window_.mapToGlobal(at), text, &window_, QRect(at, QSize(1, 1)));
  }
  // The tip has moved already; unchanged text is not announced again.
  if (text == text_) return;
  text_ = text;
  window_.setProperty(kAccessibleValue, text_);
  if (!text_.isEmpty()) {
    QAccessibleValueChangeEvent event(&window_, text_);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace grafici
