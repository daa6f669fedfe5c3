// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/decimal_separator.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace grafici {
namespace {

constexpr char kFullStop = '.';

std::atomic<char>& Current() {
  static std::atomic<char> separator{ReadDecimalSeparator(RegionalSettingsFiles())};
  return separator;
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

// Closes a file descriptor at the end of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadLocaleFile(const std::string& path) {
  // Without O_NONBLOCK a FIFO put in the file's place would block the open.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  // Devices such as /dev/zero and FIFOs are passed over, and so is a file
  // too large to be a locale file.
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (info.st_size > static_cast<off_t>(kLocaleFileLimit)) return std::nullopt;
  // The file may have grown since fstat: one byte more than the limit tells.
  std::string text(kLocaleFileLimit + 1, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const ssize_t n = ::read(fd.get(), text.data() + length, text.size() - length);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    length += static_cast<std::size_t>(n);
  }
  if (length > kLocaleFileLimit) return std::nullopt;
  text.resize(length);
  return text;
}

char DecimalSeparator() { return Current().load(std::memory_order_relaxed); }

void LoadDecimalSeparator() { Current(); }

void ReloadDecimalSeparator() {
  SetDecimalSeparator(ReadDecimalSeparator(RegionalSettingsFiles()));
}

void SetDecimalSeparator(char separator) { Current().store(separator, std::memory_order_relaxed); }

const std::vector<std::string>& RegionalSettingsFiles() {
  // Debian's update-locale writes the first; systemd-based setups use the second.
  static const std::vector<std::string> files{"/etc/default/locale", "/etc/locale.conf"};
  return files;
}

char ReadDecimalSeparator(const std::vector<std::string>& files) {
  const auto name = NumericLocaleOfFiles(files);
  return name ? SeparatorOfLocale(*name) : kFullStop;
}

std::optional<std::string> NumericLocaleOfFiles(const std::vector<std::string>& files) {
  for (const std::string& path : files) {
    const auto text = ReadLocaleFile(path);
    if (!text) continue;
    if (auto name = NumericLocaleName(*text)) return name;
  }
  return std::nullopt;
}

std::optional<std::string> NumericLocaleName(std::string_view file_text) {
  std::optional<std::string> all, numeric, lang;
  while (!file_text.empty()) {
    const auto eol = file_text.find('\n');
    std::string_view line = Trim(file_text.substr(0, eol));
    file_text = eol == std::string_view::npos ? std::string_view{} : file_text.substr(eol + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with("export ")) line = Trim(line.substr(7));
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Unquote(Trim(line.substr(eq + 1)));
    if (value.empty()) continue;  // an empty setting counts as unset
    if (key == "LC_ALL") all = std::string(value);
    if (key == "LC_NUMERIC") numeric = std::string(value);
    if (key == "LANG") lang = std::string(value);
  }
  return all ? all : numeric ? numeric : lang;
}

bool IsUsableSeparator(char c) {
  // Digits, the exponent letters, blanks and bytes beyond ASCII would make
  // results unreadable or ambiguous.
  constexpr std::string_view kPunctuation = "!\"#$%&'()*,./:;<=>?@[\\]^_`{|}~";
  return kPunctuation.find(c) != std::string_view::npos;
}

char SeparatorOfLocale(const std::string& locale_name) {
  const locale_t loc = newlocale(LC_NUMERIC_MASK, locale_name.c_str(), locale_t{});
  if (loc == locale_t{}) return kFullStop;
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  const char separator = radix != nullptr && std::strlen(radix) == 1 && IsUsableSeparator(radix[0])
                             ? radix[0]
                             : kFullStop;
  freelocale(loc);
  return separator;
}

}  // namespace grafici
