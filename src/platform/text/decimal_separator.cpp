/*
 * Finds the system's decimal separator. Settings files are read in turn, LC_ALL is taken over
 * LC_NUMERIC over LANG, and the C library gives that locale's radix character, with a full stop as
 * the fallback. The result is kept in one atomic that is filled on first use and replaced by
 * Reload or Set.
 */
#include "platform/text/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>

namespace grafici {
namespace {

constexpr char kFullStop = '.';

std::atomic<char>& Current() {
  // Read on the first call only; function-local static initialisation is thread-safe.
  static std::atomic<char> separator{ReadDecimalSeparator(RegionalSettingsFiles())};
  return separator;
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  // Example: "  a b " has first 2 and last non-blank 4, so substr(2, 3) gives "a b".
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string_view Unquote(std::string_view s) {
  // Only a matching pair of the same quote is stripped; a lone or mismatched quote stays.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

char DecimalSeparator() { return Current().load(std::memory_order_relaxed); }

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
    const auto text = ReadFile(path);
    if (!text) continue;
    // The first file that names a locale wins, and later files are not read.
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
  // Within one file, a later line for the same key overrides an earlier one.
  return all ? all : numeric ? numeric : lang;
}

char SeparatorOfLocale(const std::string& locale_name) {
  // POSIX newlocale returns a zero locale_t for a name it cannot load.
  const locale_t loc = newlocale(LC_NUMERIC_MASK, locale_name.c_str(), locale_t{});
  if (loc == locale_t{}) return kFullStop;
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  // A missing or multi-byte radix gives the full stop, since only one char is stored.
  const char separator = radix != nullptr && std::strlen(radix) == 1 ? radix[0] : kFullStop;
  freelocale(loc);
  return separator;
}

}  // namespace grafici
