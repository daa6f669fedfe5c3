// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "draw/plot_reading.h"
#include "plot/plot_description.h"

class QKeyEvent;
class QWidget;

namespace grafici {

// The values under the pointer on the plot window: x and F(x) of the last
// plot, in a tooltip that follows the pointer. By keyboard, Left and Right
// (Home, End) move a cursor over the 301 samples, the tooltip showing the
// sample where the curve passes. Each reading becomes the window's
// accessible value and is announced as a value change.
class PlotReadout {
 public:
  explicit PlotReadout(QWidget& window) : window_(window) {}

  // A new plot: readings refer to it from now on.
  void SetPlot(const PlotDescription& plot);

  // The pointer at `pos` (window coordinates): a reading over the plot
  // area, none elsewhere.
  void PointerAt(const QPoint& pos);
  void PointerLeft();

  // Left, Right, Home, End: true when the key moved the cursor.
  bool Key(const QKeyEvent& key);

  // The last plot; none before the first.
  const std::optional<PlotDescription>& Plot() const { return plot_; }
  // The abscissa the readout is at: the keyboard cursor's sample, else the
  // reading under the pointer; none when it reads nothing.
  std::optional<Real> CursorX() const;

  // "x= -0.500  F(x)= 2.000" (the result boxes' format).
  static QString TextOf(const PlotReading& reading);

 private:
  void Show(const std::optional<PlotReading>& reading, const QPoint& at);

  QWidget& window_;
  std::optional<PlotDescription> plot_;
  int sample_ = -1;         // the keyboard cursor; -1 before the first key
  std::optional<Real> at_;  // the abscissa read now
  QString text_;
};

}  // namespace grafici
