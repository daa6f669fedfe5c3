#pragma once

#include <QFileSystemWatcher>
#include <functional>
#include <string>
#include <vector>

namespace grafici {

// Calls `changed` whenever one of `files` is written, replaced, created or
// removed. Editors replace such files rather than write them in place, so
// their folders are watched too and the files are watched afresh after every
// change. The program uses it to read the decimal separator again when the
// system's locale files change.
class RegionalSettingsWatcher {
 public:
  RegionalSettingsWatcher(std::vector<std::string> files, std::function<void()> changed);

 private:
  void Changed();
  void Watch();

  std::vector<std::string> files_;
  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
};

}  // namespace grafici
