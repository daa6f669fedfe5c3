// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/regional_settings_watcher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <new>

#include "support/wait_until.h"

namespace grafici::testing {
namespace {

void Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Writes a new file and moves it over `path`, as editors and package tools do.
void Replace(const QString& path, const QByteArray& text) {
  Write(path + ".new", text);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(path + ".new", path));
}

TEST(RegionalSettingsWatcherTest, NoticesEveryReplacementOfALocaleFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locale");
  Write(path, "LANG=C.UTF-8\n");

  int changes = 0;
  RegionalSettingsWatcher watcher({path.toStdString()}, [&changes] { ++changes; });

  Replace(path, "LANG=it_IT.UTF-8\n");
  ASSERT_TRUE(WaitUntil([&changes] { return changes >= 1; })) << "the first replacement";
  const int after_first = changes;
  QTest::qWait(50);
  Replace(path, "LANG=C.UTF-8\n");
  ASSERT_TRUE(WaitUntil([&] { return changes > after_first; })) << "the second replacement";
}

TEST(RegionalSettingsWatcherTest, NoticesAFileCreatedLater) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locale");
  int changes = 0;
  RegionalSettingsWatcher watcher({path.toStdString()}, [&changes] { ++changes; });

  Write(path, "LANG=it_IT.UTF-8\n");
  ASSERT_TRUE(WaitUntil([&changes] { return changes >= 1; }));
}

// The folder of /etc/locale.conf is /etc, where other files change all the
// time: only a change of a locale file counts.
TEST(RegionalSettingsWatcherTest, OtherFilesInTheFolderAreIgnored) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locale");
  Write(path, "LANG=C.UTF-8\n");

  int changes = 0;
  RegionalSettingsWatcher watcher({path.toStdString()}, [&changes] { ++changes; });
  // A second watcher on the folder tells when the folder's change has been
  // delivered.
  QFileSystemWatcher folder({dir.path()});
  int folder_changes = 0;
  QObject::connect(&folder, &QFileSystemWatcher::directoryChanged,
                   [&folder_changes] { ++folder_changes; });

  QFile other(dir.filePath("hostname"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("grafici\n");
  other.close();
  ASSERT_TRUE(QFile::rename(dir.filePath("hostname"), dir.filePath("hostname.old")));
  ASSERT_TRUE(WaitUntil([&folder_changes] { return folder_changes >= 1; }));
  QTest::qWait(100);
  EXPECT_EQ(0, changes);

  Replace(path, "LANG=it_IT.UTF-8\n");
  ASSERT_TRUE(WaitUntil([&changes] { return changes >= 1; }));
}

TEST(RegionalSettingsWatcherTest, AnErrorWhileReadingStaysInside) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locale");
  int calls = 0;
  RegionalSettingsWatcher watcher({path.toStdString()}, [&calls] {
    ++calls;
    throw std::bad_alloc();
  });
  Write(path, "LANG=it_IT.UTF-8\n");
  // An exception escaping into Qt's event loop would end the test program.
  ASSERT_TRUE(WaitUntil([&calls] { return calls >= 1; }));
}

}  // namespace
}  // namespace grafici::testing
