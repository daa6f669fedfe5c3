// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// From now on SIGPIPE and SIGXFSZ are ignored by the whole process: a write
// to a pipe or FIFO whose reader has gone, or beyond the file size limit
// (ulimit -f), fails (EPIPE, EFBIG) and is reported like any other write
// error, instead of ending the program with every window and leaving a
// temporary file behind. Called first in main, for the command line and the
// windows alike.
void TurnWriteSignalsIntoErrors();

}  // namespace grafici
