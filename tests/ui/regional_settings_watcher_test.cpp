/*
 * Checks that RegionalSettingsWatcher calls its callback when a watched file is replaced by a
 * rename, again on a second replacement, and when the file first appears after the watcher was
 * made. Each test counts calls in a local integer that the callback increments, and polls it for
 * up to five seconds.
 */
#include "platform/forms/regional_settings_watcher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace grafici::testing {
namespace {

// Writes a new file and moves it over `path`, as editors and package tools do.
void Replace(const QString& path, const QByteArray& text) {
  QFile next(path + ".new");
  ASSERT_TRUE(next.open(QIODevice::WriteOnly));
  next.write(text);
  next.close();
  // QFile::rename does not overwrite an existing file, so the old one must go first.
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(path + ".new", path));
}

TEST(RegionalSettingsWatcherTest, NoticesEveryReplacementOfALocaleFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locale");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("LANG=C.UTF-8\n");
  file.close();

  int changes = 0;
  RegionalSettingsWatcher watcher({path.toStdString()}, [&changes] { ++changes; });

  Replace(path, "LANG=it_IT.UTF-8\n");
  QTRY_VERIFY_WITH_TIMEOUT(changes >= 1, 5000);
  // The second check passes only on a call beyond those counted so far.
  const int after_first = changes;
  QTest::qWait(50);
  Replace(path, "LANG=C.UTF-8\n");
  QTRY_VERIFY_WITH_TIMEOUT(changes > after_first, 5000);
}

TEST(RegionalSettingsWatcherTest, NoticesAFileCreatedLater) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locale");
  int changes = 0;
  // The path does not exist yet when watching begins.
  RegionalSettingsWatcher watcher({path.toStdString()}, [&changes] { ++changes; });

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("LANG=it_IT.UTF-8\n");
  file.close();
  QTRY_VERIFY_WITH_TIMEOUT(changes >= 1, 5000);
}

}  // namespace
}  // namespace grafici::testing
