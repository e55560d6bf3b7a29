/*
 * Resolves photo folder and file names from the database to paths on disk. Both lookups go through
 * findEntry, which refuses a name that could leave its folder and searches one directory level.
 * The path from findPhotoFolder feeds findFileInFolder and folderHoldsFiles, and an empty path
 * passes along that chain as "not found".
 */
#include "printing/behaviours/PhotoFiles.h"

#include "platform/core/ProgramFolder.h"

#include <QDir>

namespace vesk {

namespace {

QString stripLeadingSeparator(const QString& name)
{
    return name.startsWith(u'\\') || name.startsWith(u'/') ? name.mid(1) : name;
}

QString findEntry(const QString& folderPath, const QString& name, QDir::Filters filters)
{
    // QDir takes an empty path as the current directory, so a failed folder lookup has to stop
    // here.
    if (folderPath.isEmpty() || !isSinglePathComponent(name))
        return QString();
    const QDir dir(folderPath);
    if (QFileInfo(dir.filePath(name)).exists() && QFileInfo(dir.filePath(name)).fileName() == name) {
        const QFileInfo exact(dir.filePath(name));
        if ((filters & QDir::Dirs) ? exact.isDir() : exact.isFile())
            return exact.filePath();
    }
    // Where the file system minds letter case, the scan still matches: "IMG1.JPG" finds
    // "img1.jpg".
    for (const QFileInfo& entry : dir.entryInfoList(filters | QDir::NoDotAndDotDot | QDir::Hidden))
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    return QString();
}

} // namespace

bool isSinglePathComponent(const QString& name)
{
    // One separator is dropped, so "\Final_12" passes, while a name starting with two still holds
    // one and is refused.
    const QString n = stripLeadingSeparator(name);
    return !n.isEmpty() && !n.contains(u'/') && !n.contains(u'\\') && n != QLatin1String(".") && n != QLatin1String("..")
           && !n.contains(QChar(0));
}

QString findPhotoFolder(const QString& folderName)
{
    const QString photo = findEntry(programFolder(), QStringLiteral("Photo"), QDir::Dirs);
    return findEntry(photo, stripLeadingSeparator(folderName), QDir::Dirs);
}

QString findFileInFolder(const QString& folderPath, const QString& fileName)
{
    return findEntry(folderPath, fileName, QDir::Files);
}

bool folderHoldsFiles(const QString& folderPath)
{
    return !folderPath.isEmpty() && !QDir(folderPath).entryList(QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace vesk
