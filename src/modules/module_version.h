// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// The program's version, as --version prints it.
inline constexpr char kProgramVersion[] = GRAFICI_VERSION;

// What every module exports under kModuleVersionSymbol, and the loader reads
// before it calls anything in the module: a module of another build of the
// program would be called through types it does not share.
struct ModuleVersion {
  const char* program;  // kProgramVersion of the build it belongs to
  int interface;        // the number of its entry points' types, one per module
};
inline constexpr char kModuleVersionSymbol[] = "GraficiModuleVersion";

}  // namespace grafici
