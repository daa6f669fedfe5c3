// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the locale-file reader: any bytes as the file's text.
//  - the file is read whole when it fits the limit, and not at all beyond it
//    (an input starting with "#!" is padded to just around the limit);
//  - the locale it names is a value given on one of its lines: non-empty,
//    without a line break, and taken from LC_ALL, LC_NUMERIC or LANG;
//  - the separator that results is a full stop or other punctuation, never
//    a digit, a sign, an exponent letter, a blank or a byte beyond ASCII.
// Built with clang and -fsanitize=fuzzer, or with any compiler together with
// replay_main.cpp, which runs it over saved inputs.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "text/decimal_separator.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// One file name for the whole run; the file is removed after each input, as
// the fuzzer ends its run without the exit handlers.
const std::string& FilePath() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/grafici_locale_fuzz." +
           std::to_string(::getpid());
  }();
  return path;
}

void Write(const std::string& text) {
  std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << text;
}

bool Usable(char c) {
  return c == '.' ||
         std::string_view("!\"#$%&'()*,/:;<=>?@[\\]^_`{|}~").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.starts_with("#!") && text.size() >= 3) {
    const std::size_t target =
        grafici::kLocaleFileLimit - 1 + static_cast<unsigned char>(text[2]) % 3;
    if (text.size() < target) text.append(target - text.size(), '#');
  }
  Write(text);

  const auto read = grafici::ReadLocaleFile(FilePath());
  if (text.size() <= grafici::kLocaleFileLimit) {
    if (!read || *read != text) Fail("a file within the limit was not read whole");
  } else if (read) {
    Fail("a file beyond the limit was read");
  }

  const auto name = grafici::NumericLocaleName(text);
  if (name) {
    if (name->empty() || name->find('\n') != std::string::npos) Fail("a malformed locale name");
    if (text.find(*name) == std::string::npos) Fail("a locale name the file does not hold");
    const bool keyed = text.find("LC_ALL") != std::string::npos ||
                       text.find("LC_NUMERIC") != std::string::npos ||
                       text.find("LANG") != std::string::npos;
    if (!keyed) Fail("a locale name without its key");
  }
  const char separator = grafici::ReadDecimalSeparator({FilePath()});
  if (!Usable(separator)) Fail("a separator that is not punctuation");
  if (!read && separator != '.') Fail("an unread file gave a separator");
  std::remove(FilePath().c_str());
  return 0;
}
