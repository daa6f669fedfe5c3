// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/interval_history.h"

#include <iterator>

namespace grafici {

// If the texts equal the entry shown, nothing changes; otherwise every entry after the one shown
// is erased first, so with 5 entries and shown_ at 1, entries 2 to 4 go before the new one is
// appended.
void IntervalHistory::Drawn(const IntervalTexts& texts) {
  if (!entries_.empty()) {
    if (entries_[shown_] == texts) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(shown_) + 1, entries_.end());
  }
  // At kLimit the oldest is dropped; shown_ is reset just below, so shifting the entries leaves it
  // correct.
  if (entries_.size() == kLimit) entries_.erase(entries_.begin());
  entries_.push_back(texts);
  shown_ = entries_.size() - 1;
}

std::optional<IntervalTexts> IntervalHistory::Back() {
  if (!CanGoBack()) return std::nullopt;
  // shown_ moves first, so the entry returned is the new one shown.
  return entries_[--shown_];
}

std::optional<IntervalTexts> IntervalHistory::Forward() {
  if (!CanGoForward()) return std::nullopt;
  return entries_[++shown_];
}

}  // namespace grafici
