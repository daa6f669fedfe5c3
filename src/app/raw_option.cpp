// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/raw_option.h"

#include <algorithm>

namespace grafici {

// The last value wins: for "-png a --png=b" the answer is "b". The loop starts at 1 to skip the
// program's name.
std::string RawOptionValue(int argc, char** argv, std::string_view name,
                           const std::vector<std::string_view>& with_values) {
  std::string value;
  for (int i = 1; i < argc; ++i) {
    std::string_view word = argv[i];
    if (word == "--") break;
    // A lone "-" is no option, so it is passed over like any plain word.
    if (word.size() < 2 || word[0] != '-') continue;  // not an option
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    const auto equals = word.find('=');
    const std::string_view option = word.substr(0, equals);
    const bool joined = equals != std::string_view::npos;
    const bool takes_value =
        std::find(with_values.begin(), with_values.end(), option) != with_values.end();
    if (!takes_value || joined) {
      if (option == name && joined) value = word.substr(equals + 1);
      continue;
    }
    // A valued option that is the last word takes nothing and leaves the value as it was.
    if (i + 1 < argc) {
      ++i;
      if (option == name) value = argv[i];
    }
  }
  return value;
}

}  // namespace grafici
