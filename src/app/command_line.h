// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace grafici {

// Answers the program's arguments before any window exists, so that it needs
// no display: --help and --version print and end the program, anything else
// is refused with one line on standard error, and an answer that cannot be
// written (a full disk, a closed pipe: main has made SIGPIPE and SIGXFSZ
// write errors) ends with one line on standard error and kExitWriteError.
// Returns the exit code when the program must end now, nothing when it goes
// on to open its windows.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace grafici
