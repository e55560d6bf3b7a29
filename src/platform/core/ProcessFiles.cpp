/*
 * Tells whether one of the process's own descriptors refers to a given file, by comparing what the
 * entries of /proc/self/fd lead to with the file itself.
 */
#include "platform/core/ProcessFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace vesk {

bool isOpenInThisProcess(const QString& path)
{
    struct stat file{};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat open{};
        // Device and inode together identify a file, so a hard or symbolic link to it matches too.
        if (::stat(QFile::encodeName(descriptors.filePath(fd)).constData(), &open) == 0 &&
            open.st_dev == file.st_dev && open.st_ino == file.st_ino)
            return true;
    }
    return false;
}

} // namespace vesk
