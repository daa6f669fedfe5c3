// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grafici {

// Writes `bytes` to the file `path` so that the file is either as it was or
// holds all of them: a temporary file in the same folder is written and
// renamed over `path`, so no reader ever sees half a file. It is not forced
// to the disk: an fsync would cost more than the whole run. The new file gets the permissions a
// newly created file gets (0666 less the umask). Returns nothing on success,
// else why it failed (the C library's words); no temporary file is left.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace grafici
