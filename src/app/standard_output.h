// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace grafici {

// Call before anything opens a file: when the program was started with
// standard output closed, a file opened later would take its descriptor and
// receive the output. The descriptor is held on /dev/null instead, and the
// output counts as failed.
void GuardStandardOutput();

// Writes every byte (NULs included) to standard output; a failure is kept
// for CloseStandardOutput to report, with the system's reason.
void WriteStandardOutput(std::string_view bytes);

// Flushes and closes standard output, the last step of every command-line
// answer: a full disk, a closed pipe or a closed descriptor shows only here.
// On failure one line on standard error says why. Returns whether everything
// written reached its destination; use standard output no more afterwards.
bool CloseStandardOutput();

}  // namespace grafici
