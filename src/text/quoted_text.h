// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grafici {

// A text as an error message quotes it. Up to kQuotedTextLimit characters it
// is quoted exactly as typed; a longer one keeps its start and its end with
// "..." between, kQuotedTextLimit characters in all, so that a pasted
// megabyte gives a message the error box shows at once. Characters are
// UTF-8 sequences of up to four bytes, never cut apart; any other byte counts
// as a character of its own. A NUL is a character like any other.
inline constexpr std::size_t kQuotedTextLimit = 256;

std::string QuotedText(std::string_view text);

}  // namespace grafici
