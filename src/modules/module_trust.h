// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace grafici {

// What the trust rule makes of a module's path.
struct ModuleFile {
  enum class Verdict { kTrusted, kMissing, kRefused };
  Verdict verdict = Verdict::kMissing;
  // The file with every symbolic link resolved, when trusted: what is
  // loaded, so that no link can be changed between the check and the load.
  std::string resolved;
  // Why it is refused, in Italian ("la cartella /x è scrivibile da altri").
  std::string refusal;
};

// Whether the module at `path` may be loaded. A module is code the program
// runs, so the file and every step on the way to it must be out of reach of
// everyone but root and the user running the program: `path` absolute;
// every folder from / down owned by root or that user and writable by no
// one else, unless sticky (no one else can then rename or remove what is
// ours); every symbolic link owned by root or that user, its target meeting
// the same rule; the file itself a regular file owned by root or that user,
// writable by no one else.
ModuleFile CheckModuleFile(const std::string& path);

}  // namespace grafici
