// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grafici {

// The last value of option `name` in argv, its bytes as given: a file name
// on Linux is bytes, which a text type would change (an invalid UTF-8 byte
// becomes U+FFFD). Options are read as the command-line parser reads them:
// "--name value", "--name=value", "-name …" the same, "--" ends the options;
// `with_values` names the options that take a value (the next argument,
// unless joined with "="). Empty when the option is not there.
std::string RawOptionValue(int argc, char** argv, std::string_view name,
                           const std::vector<std::string_view>& with_values);

}  // namespace grafici
