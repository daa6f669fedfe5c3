// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grafici {

// The decimal separator of the system's default regional settings (not the
// user's): one character, a full stop when the settings give none or give
// more than one byte. Parsing and formatting share it.

// The separator now in force. The first call reads the system settings.
char DecimalSeparator();

// The start-up step: reads the system settings now, before any window, so
// that the first draw command finds the separator in force.
void LoadDecimalSeparator();

// Reads the system settings again; call it when one of
// RegionalSettingsFiles() changes.
void ReloadDecimalSeparator();

// Puts `separator` in force until the next reload.
void SetDecimalSeparator(char separator);

// The files that hold the system's default locale, in order of precedence.
const std::vector<std::string>& RegionalSettingsFiles();

// The separator that `files` give (see NumericLocaleOfFiles); a full stop
// when they name no locale.
char ReadDecimalSeparator(const std::vector<std::string>& files);

// The numeric locale that `files` name: the first file that names one
// decides. Files ReadLocaleFile cannot read are passed over.
std::optional<std::string> NumericLocaleOfFiles(const std::vector<std::string>& files);

// A locale file is a few lines; anything larger is not one.
inline constexpr std::size_t kLocaleFileLimit = 64 * 1024;

// The text of a locale file; nothing when it is missing, unreadable, not a
// regular file (a FIFO, a device) or larger than kLocaleFileLimit. Never
// blocks on what stands in the file's place.
std::optional<std::string> ReadLocaleFile(const std::string& path);

// The numeric locale named in the text of a locale file (KEY=value lines,
// comments, optional quotes): LC_ALL, else LC_NUMERIC, else LANG, the order
// in which the C library itself lets them decide.
std::optional<std::string> NumericLocaleName(std::string_view file_text);

// Whether `c` can be the decimal separator: a character that cannot be taken
// for part of a number, ASCII punctuation other than a sign.
bool IsUsableSeparator(char c);

// The radix character of an installed locale; a full stop when the locale is
// not installed or its radix is not a single byte that IsUsableSeparator
// takes (a digit, an exponent letter, a blank or a Latin-1 byte would make
// results unreadable).
char SeparatorOfLocale(const std::string& locale_name);

}  // namespace grafici
