// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <string>

#include "storage/bounded_read.h"
#include "storage/replace_file.h"

namespace tb {
namespace {

// The text of the settings file; "" where there is no regular file of at
// most kSettingsMostBytes under its name.
std::string SettingsText() {
  const QString file = SettingsFile();
  std::string bytes;
  if (file.isEmpty() || !ReadRegularFile(file.toStdString(), kSettingsMostBytes + 1, bytes) ||
      bytes.size() > kSettingsMostBytes)
    return {};
  return bytes;
}

// The settings' text in a temporary file of the program's own, for QSettings
// to read and write.
class Copy {
 public:
  explicit Copy(const std::string& text) {
    ok_ = file_.open() &&
          file_.write(text.data(), static_cast<qint64>(text.size())) ==
              static_cast<qint64>(text.size()) &&
          file_.flush();
    file_.close();
  }
  bool ok() const { return ok_; }
  QString name() const { return file_.fileName(); }

 private:
  QTemporaryFile file_;
  bool ok_ = false;
};

}  // namespace

QString SettingsFile() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config.isEmpty() ? QString() : config + QStringLiteral("/Tallybrook/tallybrook.conf");
}

QVariant ReadSetting(const QString& key) {
  const std::string text = SettingsText();
  if (text.empty()) return {};
  const Copy copy(text);
  if (!copy.ok()) return {};
  return QSettings(copy.name(), QSettings::IniFormat).value(key);
}

bool WriteSetting(const QString& key, const QVariant& value) {
  const QString file = SettingsFile();
  if (file.isEmpty()) return false;
  const Copy copy(SettingsText());
  if (!copy.ok()) return false;
  {
    QSettings settings(copy.name(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) return false;
  }
  std::string bytes;
  // Settings beyond the bound would not be read again: they are not written.
  if (!ReadRegularFile(copy.name().toStdString(), kSettingsMostBytes + 1, bytes) ||
      bytes.size() > kSettingsMostBytes)
    return false;
  QDir().mkpath(QFileInfo(file).path());
  return ReplaceFile(file.toStdString(), bytes);
}

}  // namespace tb
