// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <functional>
#include <string>
#include <vector>

namespace grafici {

// Calls `changed` whenever one of `files` is written, replaced, created or
// removed. Editors replace such files rather than write them in place, so
// their folders are watched too and the files are watched afresh after every
// change; a change in a folder calls `changed` only when one of the files is
// not what it was (other files come and go in /etc all the time). The
// program uses it to read the decimal separator again when the system's
// locale files change. An exception from `changed` is reported on stderr and
// goes no further.
class RegionalSettingsWatcher {
 public:
  RegionalSettingsWatcher(std::vector<std::string> files, std::function<void()> changed);

 private:
  // What tells one state of a file from another: missing, or its identity,
  // size and times.
  struct FileState {
    bool exists = false;
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;
    friend bool operator==(const FileState&, const FileState&) = default;
  };
  static FileState StateOf(const std::string& file);

  void Changed();
  void Notify();
  void Watch();

  std::vector<std::string> files_;
  std::vector<FileState> states_;
  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
};

}  // namespace grafici
