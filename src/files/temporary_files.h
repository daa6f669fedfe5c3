// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// The temporary files being written, known to a signal handler: a signal
// that ends the program removes them first. Each is a name in a folder
// opened as `folder` (a descriptor). Remember returns a slot, -1 when every
// slot is taken (the file is then not removed by a signal); Forget frees it.
int RememberTemporaryFile(int folder, const char* name);
void ForgetTemporaryFile(int slot);

// From now on SIGINT, SIGTERM and SIGHUP remove the temporary files being
// written, then end the program by the same signal, as it would have ended
// without the handler (SIGPIPE and SIGXFSZ: see write_signals.h).
void RemoveTemporaryFilesOnSignals();

}  // namespace grafici
