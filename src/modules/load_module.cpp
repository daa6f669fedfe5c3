// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/load_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "modules/module_trust.h"
#include "modules/module_version.h"

namespace grafici {
namespace {

// The Italian wording that both sides of a version mismatch share.
std::string VersionText(const char* program, int interface) {
  return std::string("versione ") + program + " (interfaccia " + std::to_string(interface) + ")";
}

// The module at `path` (trusted) loaded and checked, and its `symbol`.
void* LoadTrusted(const std::string& path, const char* name, int interface, const char* symbol) {
  // Every message names the module and the path that is actually loaded.
  const std::string module_name = std::string("il modulo ") + name + " (" + path + ")";
  // Never closed: what the module's libraries keep stays valid.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw ModuleError(module_name + " non si carica: " + ::dlerror());
  // Read before any other symbol, so that nothing of a different build is called.
  const auto* version = static_cast<const ModuleVersion*>(::dlsym(module, kModuleVersionSymbol));
  if (!version) throw ModuleError(module_name + " non dichiara la sua versione");
  // The program version string and the interface number must both match exactly.
  if (std::strcmp(version->program, kProgramVersion) != 0 || version->interface != interface) {
    throw ModuleError(module_name + " è della " +
                      VersionText(version->program, version->interface) + ", il programma della " +
                      VersionText(kProgramVersion, interface));
  }
  void* address = ::dlsym(module, symbol);
  if (!address) throw ModuleError(module_name + " non ha la funzione " + symbol);
  return address;
}

}  // namespace

std::vector<std::string> ModuleFolders(const std::string& program_folder) {
  std::vector<std::string> folders;
  // An empty GRAFICI_MODULE_DIR counts as unset.
  if (const char* chosen = std::getenv("GRAFICI_MODULE_DIR"); chosen && *chosen) {
    folders.emplace_back(chosen);
  }
  std::error_code error;
  // A failing existence check counts as no build tree. For example, with the marker, /b gives /b
  // and then the installed folder; without it, the installed folder and then /b.
  const bool build_tree = !program_folder.empty() &&
                          std::filesystem::exists(program_folder + "/grafici-build-tree", error);
  if (build_tree) folders.push_back(program_folder);
  folders.emplace_back(GRAFICI_INSTALLED_MODULE_DIR);
  if (!program_folder.empty() && !build_tree) folders.push_back(program_folder);
  return folders;
}

std::string ProgramFolder() {
  std::error_code error;
  // Empty on failure, which makes ModuleFolders leave the program's folder out.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

// Only the first trusted file is loaded: if it fails to load or to pass the version check, the
// error is thrown and later folders are not tried.
void* LoadModuleSymbol(const char* name, int interface, const char* symbol) {
  std::string refusal;
  for (const std::string& folder : ModuleFolders(ProgramFolder())) {
    // Each candidate is folder/name.so, judged by CheckModuleFile before anything opens it.
    const ModuleFile file = CheckModuleFile(folder + "/" + name + ".so");
    switch (file.verdict) {
      case ModuleFile::Verdict::kTrusted:
        return LoadTrusted(file.resolved, name, interface, symbol);
      case ModuleFile::Verdict::kRefused:
        // Passed over: a file planted in one folder must not keep the
        // module of the next from loading.
        if (refusal.empty()) refusal = file.refusal;
        break;
      case ModuleFile::Verdict::kMissing:
        break;
    }
  }
  // A refusal is reported only when no folder had a trusted file, and it outranks a plain absence;
  // the first refusal met is the one given.
  if (!refusal.empty()) {
    throw ModuleError(std::string("il modulo ") + name + " è stato rifiutato: " + refusal);
  }
  throw ModuleError(std::string("manca il modulo ") + name);
}

}  // namespace grafici
