// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/module_trust.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <system_error>

namespace grafici {
namespace {

// As many links as the kernel follows in one path (Linux's MAXSYMLINKS).
constexpr int kMostLinks = 40;

bool OwnedByUs(const struct stat& status) {
  return status.st_uid == 0 || status.st_uid == ::geteuid();
}

bool WritableByOthers(const struct stat& status) {
  return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Why the folder, link or file `path` (as lstat saw it) is refused; empty
// when it meets the rule. `last` is the module file itself.
std::string StepRefusal(const std::string& path, const struct stat& status, bool last) {
  if (!OwnedByUs(status)) return path + " appartiene a un altro utente";
  if (S_ISLNK(status.st_mode)) return {};
  if (S_ISDIR(status.st_mode)) {
    if (last) return path + " è una cartella";
    if (WritableByOthers(status) && (status.st_mode & S_ISVTX) == 0) {
      return "la cartella " + path + " è scrivibile da altri";
    }
    return {};
  }
  if (!last) return path + " non è una cartella";
  if (!S_ISREG(status.st_mode)) return path + " non è un file regolare";
  if (WritableByOthers(status)) return path + " è scrivibile da altri";
  return {};
}

ModuleFile Refused(std::string refusal) {
  return {ModuleFile::Verdict::kRefused, {}, std::move(refusal)};
}

// The components of `path` in order, "." and empty ones left out.
std::deque<std::string> Components(const std::filesystem::path& path) {
  std::deque<std::string> components;
  for (const std::filesystem::path& part : path.relative_path()) {
    if (!part.empty() && part != ".") components.push_back(part.string());
  }
  return components;
}

}  // namespace

ModuleFile CheckModuleFile(const std::string& path) {
  if (!path.starts_with('/')) return Refused(path + " non è un percorso assoluto");
  struct stat status {};
  if (::lstat("/", &status) != 0) return Refused("/ non si legge");
  if (std::string refusal = StepRefusal("/", status, false); !refusal.empty()) {
    return Refused(refusal);
  }
  // Walks the path as the kernel would, one step at a time, each step
  // checked before the next is taken; a link's target goes in front of
  // what is left.
  std::filesystem::path reached = "/";
  std::deque<std::string> left = Components(path);
  int links = 0;
  while (!left.empty()) {
    const std::string part = std::move(left.front());
    left.pop_front();
    if (part == "..") {
      reached = reached.parent_path();  // already checked on the way down
      continue;
    }
    const std::filesystem::path step = reached / part;
    if (::lstat(step.c_str(), &status) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return {};
      return Refused(step.string() + ": " + std::generic_category().message(errno));
    }
    const bool last = left.empty();
    if (std::string refusal = StepRefusal(step.string(), status, last); !refusal.empty()) {
      return Refused(refusal);
    }
    if (!S_ISLNK(status.st_mode)) {
      reached = step;
      continue;
    }
    if (++links > kMostLinks) return Refused(path + ": troppi collegamenti simbolici");
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(step, error);
    if (error) return Refused(step.string() + ": " + error.message());
    if (target.is_absolute()) reached = "/";
    std::deque<std::string> more = Components(target);
    left.insert(left.begin(), more.begin(), more.end());
  }
  if (reached == "/") return Refused("/ è una cartella");
  return {ModuleFile::Verdict::kTrusted, reached.string(), {}};
}

}  // namespace grafici
