// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readable names for table-driven tests: each case struct has a `name`.

#include <cctype>
#include <string>

namespace grafici::testing {

struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) {
      s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return s + "_" + std::to_string(info.index);
  }
};

}  // namespace grafici::testing
