// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>

#include "batch/batch_request.h"

namespace grafici {

// --help or --version: the text for standard output, then the program ends
// with 0.
struct CommandLineText {
  std::string text;
};

// A usage error: the line for standard error, then the program ends with
// kExitUsage.
struct CommandLineRefusal {
  std::string line;
};

// Work without windows: the run, and the files named for its pictures and
// its table of variations as the arguments hold them (bytes that need not be
// text), empty when not asked.
struct CommandLineRun {
  BatchRequest batch;
  std::string png, svg, table, table_latex;
};

using CommandLineAnswer = std::variant<CommandLineText, CommandLineRefusal, CommandLineRun>;

// What the arguments argv[0] … argv[argc − 1] (the first the program's name)
// ask, read as the program reads them: as text the way
// QCoreApplication::arguments() decodes them on Linux, the files' names as
// bytes. Needs a QCoreApplication, whose application
// name and version the help and --version show; the parser's own messages
// are in Italian. Does nothing else: no output, no file, no window.
CommandLineAnswer ReadCommandLine(int argc, char** argv);

}  // namespace grafici
