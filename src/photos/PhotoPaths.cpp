/*
 * Finds the file of a photo row on disk, or works out the path it would have when it is not there.
 */
#include "photos/PhotoPaths.h"

#include "platform/core/ProgramFolder.h"
#include "printing/behaviours/PhotoFiles.h"

#include <QDir>

namespace vesk {

QString findPhotoFile(const QString& folderName, const QString& fileName)
{
    if (!isSinglePathComponent(folderName) || !isSinglePathComponent(fileName))
        return QString();
    return findFileInFolder(findPhotoFolder(folderName), fileName);
}

QString photoFilePath(const QString& folderName, const QString& fileName)
{
    // findPhotoFile answers empty both for a bad name and for a missing file; testing here keeps a
    // bad name out of the path built below.
    if (!isSinglePathComponent(folderName) || !isSinglePathComponent(fileName))
        return QString();
    const QString found = findPhotoFile(folderName, fileName);
    if (!found.isEmpty())
        return found;
    QString folder = folderName;
    if (folder.startsWith(u'\\'))
        folder.remove(0, 1);
    return QDir(programFolder()).filePath(QStringLiteral("Photo/") + folder + u'/' + fileName);
}

} // namespace vesk
