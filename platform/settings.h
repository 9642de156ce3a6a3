// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The program's settings: one file, Tallybrook/tallybrook.conf under
// $XDG_CONFIG_HOME (~/.config where it is not set), in the form that
// QSettings writes. It is read as stored files are read: only a regular file,
// opened so that nothing can make the open wait (a FIFO, a device), and at
// most kSettingsMostBytes of it; anything else under the name, or a longer
// file, reads as no settings. It is written whole through ReplaceFile, never
// over anything but a regular file. QSettings itself reads and writes only a
// copy of the program's own, so that it never opens the file.
#pragma once

#include <QString>
#include <QVariant>
#include <cstddef>

namespace tb {

inline constexpr std::size_t kSettingsMostBytes = 1024 * 1024;

// Where the settings are kept; empty where there is no home folder to keep
// them in.
QString SettingsFile();

// The setting `key` ("scenarios/recent"); an invalid value where there is
// none.
QVariant ReadSetting(const QString& key);

// Sets `key` to `value` and keeps the other settings; false when the
// settings cannot be written (a FIFO or a folder under the name, a full disk).
bool WriteSetting(const QString& key, const QVariant& value);

}  // namespace tb
