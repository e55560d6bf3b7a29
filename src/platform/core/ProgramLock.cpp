/*
 * Keeps a folder to one process at a time through an flock on a file in it. take opens the file,
 * locks it without waiting and writes the holder's name into it; a process refused the lock reads
 * that name for its message. The descriptors stay open in a table guarded by one mutex, since
 * closing one lets its lock go.
 */
#include "platform/core/ProgramLock.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/VeskError.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vesk::ProgramLock {

namespace {

QMutex heldMutex;
QHash<QString, int>& heldLocks()
{
    static QHash<QString, int> locks; // folder → descriptor
    return locks;
}

QString lockFileIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("vesk.lock"));
}

QString hostName()
{
    char name[256] = {};
    return ::gethostname(name, sizeof(name) - 1) == 0 ? QString::fromLocal8Bit(name) : QStringLiteral("this computer");
}

QString holderOf(int fd)
{
    char text[256] = {};
    const ssize_t read = ::pread(fd, text, sizeof(text) - 1, 0);
    // The holder may have its lock and not yet have written its name; the text is then empty and a
    // general name stands in.
    const QString holder = read > 0 ? QString::fromUtf8(text, int(read)).trimmed() : QString();
    return holder.isEmpty() ? QStringLiteral("another copy") : holder;
}

} // namespace

void take(const QString& folder)
{
    // The key is the absolute path with no links resolved, so release must name the folder as take
    // did.
    const QString key = QDir(folder).absolutePath();
    QMutexLocker locker(&heldMutex);
    // An flock belongs to the opened file, not the process: a second open here would be refused by
    // the first.
    if (heldLocks().contains(key))
        return;
    const QString path = lockFileIn(key);
    // Not handed to programs this one starts, which would otherwise hold it after its end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw VeskError(ErrNo::CannotOpenFile, QStringLiteral("The program cannot lock its folder '%1': %2")
                                                   .arg(QDir::toNativeSeparators(key), FileWriteError::reasonOf(errno)));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const QString holder = holderOf(fd);
        ::close(fd);
        throw VeskError(ErrNo::FileInUse,
                        QStringLiteral("The program is already running on the folder '%1' (%2). Use that copy, or close "
                                       "it first; two copies on one database would undo each other's work.")
                            .arg(QDir::toNativeSeparators(key), holder));
    }
    // Written only once the lock is held, so a refused copy leaves the holder's text alone. The
    // file is emptied first, or a longer earlier text would leave its tail.
    const QByteArray holder =
        QStringLiteral("process %1 on %2\n").arg(::getpid()).arg(hostName()).toUtf8();
    // Should this fail, the lock holds all the same; only the holder's name is missing.
    if (::ftruncate(fd, 0) == 0)
        (void)::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
    heldLocks().insert(key, fd);
}

void release(const QString& folder)
{
    const QString key = QDir(folder).absolutePath();
    QMutexLocker locker(&heldMutex);
    // A folder not in the table gives 0, and nothing is closed.
    const int fd = heldLocks().take(key);
    if (fd > 0)
        ::close(fd);
}

} // namespace vesk::ProgramLock
