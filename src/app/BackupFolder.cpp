/*
 * Keeps the last backup folder under one settings key and builds the backup file's path from a
 * folder.
 */
#include "app/BackupFolder.h"

#include "app/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

namespace {
const QString BackupFolderKey = QStringLiteral("DatabaseBackup/Folder");
}

QString BackupFolder::startFolder()
{
    const QString kept = openProgramSettings()->value(BackupFolderKey).toString();
    // A kept folder that has since gone, such as one on an unplugged drive, gives way to the
    // current folder.
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return QDir::toNativeSeparators(kept);
    return QDir::toNativeSeparators(QDir::currentPath());
}

void BackupFolder::remember(const QString& folder)
{
    const auto settings = openProgramSettings();
    settings->setValue(BackupFolderKey, folder);
    syncProgramSettings(*settings, QStringLiteral("backup folder"));
}

QString BackupFolder::backupFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("VireRavaBackup.mdb"));
}

} // namespace vesk
