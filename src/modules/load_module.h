// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace grafici {

// Where the modules of the program in `program_folder` are looked for, in
// order: $GRAFICI_MODULE_DIR when set (the tests' build tree); the
// program's own folder when it is a build tree (CMake leaves the file
// grafici-build-tree beside the program it builds, and no installation
// copies it), so that a build never meets an installed module of another
// version first; the folder they are installed in; last the program's own
// folder otherwise. Each module file is checked by the trust rule
// (CheckModuleFile) before it is loaded.
std::vector<std::string> ModuleFolders(const std::string& program_folder);

// The folder of the running program ("" when /proc cannot tell).
std::string ProgramFolder();

// A module that cannot be had: why, in Italian ("manca il modulo
// grafici-study", "il modulo … non si carica: …").
class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The address of `symbol` in the module `name` (the file name.so) from the
// first of ModuleFolders(ProgramFolder()) that has a file of that name the trust rule
// takes, once its version (ModuleVersion) is this program's and
// `interface`. Throws ModuleError when no folder has the module, the file
// does not load, its version differs or it lacks the symbol. A module
// loaded stays for the life of the process.
void* LoadModuleSymbol(const char* name, int interface, const char* symbol);

// LoadModuleSymbol as the function type it is; a ModuleError's message
// follows `unavailable` (the user's message: "Lo studio non è disponibile").
template <class Function>
Function* LoadModuleFunction(const char* name, int interface, const char* symbol,
                             const char* unavailable) {
  try {
    return reinterpret_cast<Function*>(LoadModuleSymbol(name, interface, symbol));
  } catch (const ModuleError& error) {
    throw ModuleError(std::string(unavailable) + ": " + error.what());
  }
}

}  // namespace grafici
