// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/dashed_path.h"

#include <algorithm>

namespace grafici {

void DashedPath::Column(int x, std::int64_t y0, std::int64_t length, bool down) {
  if (length <= 0) return;
  const std::int64_t step = down ? 1 : -1;
  const std::int64_t y_last = y0 + step * (length - 1);
  const std::int64_t start = along_;
  along_ += length;
  if (x < area_.left || x > area_.right) return;
  // Only the rows inside the area are visited: a steep line's run may be long.
  const std::int64_t low = std::max<std::int64_t>(std::min(y0, y_last), area_.top);
  const std::int64_t high = std::min<std::int64_t>(std::max(y0, y_last), area_.bottom);
  for (std::int64_t i = 0; i <= high - low; ++i) {
    const std::int64_t y = down ? low + i : high - i;
    const std::int64_t at = start + (down ? y - y0 : y0 - y);
    if (at % (kDashOn + kDashOff) < kDashOn) {
      Add(x, static_cast<int>(y));
    } else {
      Flush();
    }
  }
}

void DashedPath::Add(int x, int y) {
  if (open_) {
    const bool vertical = x == x1_ && x == x0_ && (y == y1_ + 1 || y == y1_ - 1);
    const bool horizontal = y == y1_ && y == y0_ && (x == x1_ + 1 || x == x1_ - 1);
    // One direction a run: no turning back on itself.
    const bool onwards = vertical ? (y1_ - y0_) * (y - y1_) >= 0 : (x1_ - x0_) * (x - x1_) >= 0;
    if ((vertical || horizontal) && onwards) {
      x1_ = x;
      y1_ = y;
      return;
    }
    Flush();
  }
  open_ = true;
  x0_ = x1_ = x;
  y0_ = y1_ = y;
}

void DashedPath::Flush() {
  if (!open_) return;
  open_ = false;
  // From the smaller end to one past the larger: LineTo leaves out its end.
  const int left = std::min(x0_, x1_), right = std::max(x0_, x1_);
  const int top = std::min(y0_, y1_), bottom = std::max(y0_, y1_);
  canvas_.MoveTo(left, top);
  if (left == right) {
    canvas_.LineTo(left, bottom + 1);
  } else {
    canvas_.LineTo(right + 1, top);
  }
}

}  // namespace grafici
