// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace grafici::testing {

// A fuzz target's input read a field at a time: each field little-endian,
// zeros once the input ends, so that any input is a whole one.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return at_ >= size_; }

  // The next `count` bytes (at most 8) as an unsigned number.
  std::uint64_t Next(int count = 1) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i, ++at_) {
      const std::uint64_t byte = at_ < size_ ? data_[at_] : 0;
      value |= byte << (8 * i);
    }
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace grafici::testing
