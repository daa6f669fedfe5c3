// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace grafici {

// The texts of a and b as the main window's boxes held them for a drawing.
struct IntervalTexts {
  std::string a, b;
  friend bool operator==(const IntervalTexts&, const IntervalTexts&) = default;
};

// The intervals drawn, for "Indietro" and "Avanti": the texts of a and b of
// every drawing, the one shown among them. A drawing of other texts comes
// after the one shown and drops those that were ahead of it (as a browser's
// history does); a drawing of the texts shown (going back or forth, or
// Disegna again) changes nothing.
class IntervalHistory {
 public:
  // The most kept; the oldest go first.
  static constexpr std::size_t kLimit = 1000;

  void Drawn(const IntervalTexts& texts);

  // The interval before (after) the one shown, which becomes the one shown;
  // none at the start (end).
  std::optional<IntervalTexts> Back();
  std::optional<IntervalTexts> Forward();

  bool CanGoBack() const { return shown_ > 0; }
  bool CanGoForward() const { return shown_ + 1 < entries_.size(); }

 private:
  std::vector<IntervalTexts> entries_;
  std::size_t shown_ = 0;  // meaningful when entries_ is not empty
};

}  // namespace grafici
