#pragma once

#include <QString>

namespace vesk {

// The folder the database was last backed up into, kept in the program's settings file.
namespace BackupFolder {

// The kept folder while it is there, else the process's current folder.
QString startFolder();
// Keeps the folder; error 75 when the settings file cannot be written.
void remember(const QString& folder);
// The backup's file in a folder.
QString backupFile(const QString& folder);

} // namespace BackupFolder

} // namespace vesk
