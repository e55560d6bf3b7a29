/*
 * Works out absolute paths for the program's own files: those under its folder, taken from an
 * environment variable or the executable's place, and those in the user's configuration folder.
 */
#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vesk {

QString programFolder()
{
    QString folder = qEnvironmentVariable("VESK_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    // The size test keeps the root "/" from being cut to an empty path.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString programPath(const QString& relative)
{
    return programFolder() + QLatin1Char('/') + relative;
}

QString settingsPath(const QString& name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(name);
}

} // namespace vesk
