// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/regional_settings_watcher.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <utility>

namespace grafici {

RegionalSettingsWatcher::RegionalSettingsWatcher(std::vector<std::string> files,
                                                 std::function<void()> changed)
    : files_(std::move(files)), changed_(std::move(changed)) {
  for (const std::string& file : files_) states_.push_back(StateOf(file));
  Watch();
  // A file written in place, or a folder where one may have been replaced:
  // either way, only a file that is not what it was counts.
  QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_, [this] { Changed(); });
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_,
                   [this] { Changed(); });
}

RegionalSettingsWatcher::FileState RegionalSettingsWatcher::StateOf(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  return {true,
          static_cast<unsigned long long>(info.st_dev),
          static_cast<unsigned long long>(info.st_ino),
          static_cast<unsigned long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec),
          static_cast<long long>(info.st_mtim.tv_nsec),
          static_cast<long long>(info.st_ctim.tv_sec),
          static_cast<long long>(info.st_ctim.tv_nsec)};
}

void RegionalSettingsWatcher::Changed() {
  bool ours = false;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const FileState now = StateOf(files_[i]);
    if (now != states_[i]) ours = true;
    states_[i] = now;
  }
  Watch();
  if (ours) Notify();
}

void RegionalSettingsWatcher::Notify() {
  try {
    changed_();
  } catch (const std::exception& error) {
    // The settings stay as they were; no exception may reach Qt's loop.
    std::fprintf(stderr, "grafici: regional settings not read again: %s\n", error.what());
  }
}

void RegionalSettingsWatcher::Watch() {
  for (const std::string& file : files_) {
    const QString path = QString::fromStdString(file);
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (info.exists() && !watcher_.files().contains(path)) watcher_.addPath(path);
    if (QFileInfo::exists(folder) && !watcher_.directories().contains(folder)) {
      watcher_.addPath(folder);
    }
  }
}

}  // namespace grafici
