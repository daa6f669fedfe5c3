/*
 * Watches each listed file and its folder with one QFileSystemWatcher and calls the callback after
 * any change, first re-adding any path that has been replaced or created since.
 */
#include "platform/forms/regional_settings_watcher.h"

#include <QFileInfo>
#include <utility>

namespace grafici {

RegionalSettingsWatcher::RegionalSettingsWatcher(std::vector<std::string> files,
                                                 std::function<void()> changed)
    : files_(std::move(files)), changed_(std::move(changed)) {
  Watch();
  QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_, [this] { Changed(); });
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_,
                   [this] { Changed(); });
}

void RegionalSettingsWatcher::Changed() {
  Watch();
  changed_();
}

void RegionalSettingsWatcher::Watch() {
  for (const std::string& file : files_) {
    const QString path = QString::fromStdString(file);
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // Only paths that exist are added, each once; a file created later is found when its folder
    // changes.
    if (info.exists() && !watcher_.files().contains(path)) watcher_.addPath(path);
    if (QFileInfo::exists(folder) && !watcher_.directories().contains(folder)) {
      watcher_.addPath(folder);
    }
  }
}

}  // namespace grafici
