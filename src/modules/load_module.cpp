// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/load_module.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace grafici {

bool TrustedModuleFolder(const std::string& path) {
  struct stat status {};
  if (!path.starts_with('/') || ::stat(path.c_str(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && (status.st_uid == 0 || status.st_uid == ::geteuid()) &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::vector<std::string> ModuleFolders() {
  std::vector<std::string> folders;
  const char* chosen = std::getenv("GRAFICI_MODULE_DIR");
  if (chosen && TrustedModuleFolder(chosen)) folders.emplace_back(chosen);
  folders.emplace_back(GRAFICI_INSTALLED_MODULE_DIR);
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back(program.parent_path().string());
  return folders;
}

void* LoadModuleSymbol(const char* name, const char* symbol) {
  for (const std::string& folder : ModuleFolders()) {
    const std::string path = folder + "/" + name + ".so";
    // Never closed: what the module's libraries keep stays valid.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) continue;
    if (void* address = ::dlsym(module, symbol)) return address;
  }
  return nullptr;
}

}  // namespace grafici
