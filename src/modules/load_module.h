// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace grafici {

// Whether a module may be loaded from `path`: an absolute path to a folder
// that only root or the user running the program can change. A relative
// path would load whatever lies in the current folder, a shared folder
// whatever anyone put there.
bool TrustedModuleFolder(const std::string& path);

// Where the modules are looked for, in order: $GRAFICI_MODULE_DIR when
// trusted (the tests' build tree), the folder they are installed in, beside
// the program (the build tree).
std::vector<std::string> ModuleFolders();

// The address of `symbol` in the module `name` (the file name.so) from the
// first of ModuleFolders() that has both; null when none has. A module
// loaded stays for the life of the process.
void* LoadModuleSymbol(const char* name, const char* symbol);

// LoadModuleSymbol as the function type it is; throws std::runtime_error
// with `missing` (the user's message) when no module folder has it.
template <class Function>
Function* LoadModuleFunction(const char* name, const char* symbol, const char* missing) {
  if (void* address = LoadModuleSymbol(name, symbol)) return reinterpret_cast<Function*>(address);
  throw std::runtime_error(missing);
}

}  // namespace grafici
