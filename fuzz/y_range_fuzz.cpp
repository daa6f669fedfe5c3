// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the reader of --y's Y0:Y1 (batch/y_range.h): the first byte
// picks the separator, full stop or comma, the rest is the text.
//  - a range read has Y0 < Y1, each the number the boxes read from its side
//    of the first colon, and says nothing;
//  - a text refused says why.
// Built with clang and -fsanitize=fuzzer, or with any compiler together with
// replay_main.cpp, which runs it over saved inputs.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "batch/y_range.h"
#include "text/parse_real.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] % 2 == 0 ? '.' : ',';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string why;
  const auto range = grafici::ReadYRange(text, separator, why);
  if (!range) {
    if (why.empty()) {
      std::fprintf(stderr, "refused without a reason\n");
      std::abort();
    }
    return 0;
  }
  const std::size_t colon = text.find(':');
  const auto y0 = grafici::TryParseReal(text.substr(0, colon), separator);
  const auto y1 = grafici::TryParseReal(text.substr(colon + 1), separator);
  if (!why.empty() || !y0 || !y1 || !((*range)[0] < (*range)[1]) || *y0 != (*range)[0] ||
      *y1 != (*range)[1]) {
    std::fprintf(stderr, "a range that is not the text's\n");
    std::abort();
  }
  return 0;
}
