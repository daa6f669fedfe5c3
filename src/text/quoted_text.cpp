// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/quoted_text.h"

#include <algorithm>

namespace grafici {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::size_t kHeadChars = (kQuotedTextLimit - kEllipsis.size() + 1) / 2;
constexpr std::size_t kTailChars = kQuotedTextLimit - kEllipsis.size() - kHeadChars;
constexpr std::size_t kMaxCharBytes = 4;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the character that starts at `i`.
std::size_t NextChar(std::string_view text, std::size_t i) {
  const std::size_t limit = std::min(text.size(), i + kMaxCharBytes);
  for (++i; i < limit && IsContinuation(text[i]); ++i) {
  }
  return i;
}

// The start of the character that ends at `i`.
std::size_t PreviousChar(std::string_view text, std::size_t i) {
  const std::size_t limit = i >= kMaxCharBytes ? i - kMaxCharBytes : 0;
  for (--i; i > limit && IsContinuation(text[i]); --i) {
  }
  return i;
}

}  // namespace

std::string QuotedText(std::string_view text) {
  // Only the first kQuotedTextLimit + 1 characters are counted: the work
  // does not grow with the text.
  std::size_t head_end = 0;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size() && chars <= kQuotedTextLimit; i = NextChar(text, i)) {
    if (chars == kHeadChars) head_end = i;
    ++chars;
  }
  if (chars <= kQuotedTextLimit) return std::string(text);

  std::size_t tail_start = text.size();
  for (std::size_t n = 0; n < kTailChars && tail_start > head_end; ++n) {
    tail_start = PreviousChar(text, tail_start);
  }
  // Bytes that are not UTF-8 may group differently from the two ends.
  tail_start = std::max(tail_start, head_end);
  std::string quoted;
  quoted.reserve(head_end + kEllipsis.size() + (text.size() - tail_start));
  quoted.append(text.substr(0, head_end));
  quoted.append(kEllipsis);
  quoted.append(text.substr(tail_start));
  return quoted;
}

}  // namespace grafici
