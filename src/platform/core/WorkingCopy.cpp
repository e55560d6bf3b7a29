#include "platform/core/WorkingCopy.h"

#include "platform/core/DiskSpace.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/ProcessFiles.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

namespace vesk {

namespace {

QString lockPath(const QString& copy)
{
    return copy + QStringLiteral(".lock");
}

// A lock that only a running program holds: never stale by age.
std::unique_ptr<QLockFile> lockOf(const QString& copy)
{
    auto lock = std::make_unique<QLockFile>(lockPath(copy));
    lock->setStaleLockTime(0);
    return lock;
}

void removeWithJournals(const QString& copy)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm", "-logtie"})
        QFile::remove(copy + QLatin1String(suffix));
}

} // namespace

WorkingCopy::WorkingCopy(const QString& chosen, const QString& kind)
{
    // The program's own database, open here: a copy read through a descriptor of its own would
    // end the program's locks on it when closed.
    if (isOpenInThisProcess(chosen))
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The file '%1' is the database this program works on. Choose another file.")
                            .arg(QDir::toNativeSeparators(chosen)));
    QFile source(chosen);
    if (!source.open(QIODevice::ReadOnly))
        throw VeskError(ErrNo::FileNotFound, QStringLiteral("The file '%1' cannot be read: %2")
                                                 .arg(QDir::toNativeSeparators(chosen), source.errorString()));
    const QString data = programPath(QStringLiteral("Data"));
    QDir().mkpath(data);
    // A disk without room for the copy is said as such, before anything is made and whatever
    // step it stops.
    const qint64 size = source.size();
    const auto refuseFull = [&] {
        const qint64 free = DiskSpace::available(data);
        if (free >= 0 && free < size)
            throw FileWriteError(FileWriteError::Cause::DiskFull, QDir(data).filePath(QFileInfo(chosen).fileName()),
                                 QStringLiteral("Nothing was made in the Data folder."), size - free);
    };
    refuseFull();
    QTemporaryFile copy(QDir(data).filePath(kind + QStringLiteral("-XXXXXX.mdb")));
    copy.setAutoRemove(false);
    const auto refuse = [&](const QString& why) {
        const int error = errno;
        copy.remove();
        refuseFull();
        // A disk that filled meanwhile is said as one that was full.
        if (FileWriteError::causeOf(error) == FileWriteError::Cause::DiskFull)
            throw FileWriteError(FileWriteError::Cause::DiskFull, QDir(data).filePath(QFileInfo(chosen).fileName()),
                                 QStringLiteral("Nothing was made in the Data folder."));
        return VeskError(ErrNo::PathFileAccessError, QStringLiteral("No working copy can be made in the Data folder: %1").arg(why));
    };
    if (!copy.open())
        throw refuse(copy.errorString());
    // Locked before it is filled, so that a program starting meanwhile never takes it for a leftover.
    m_path = copy.fileName();
    m_lock = lockOf(m_path);
    if (!m_lock->tryLock(0))
        throw refuse(QStringLiteral("it cannot be locked"));
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() && source.error() != QFile::NoError)
            break;
        if (copy.write(block) != block.size() || !copy.flush()) {
            const QString why = copy.errorString();
            m_lock->unlock();
            throw refuse(why);
        }
    }
    copy.close();
    if (DiskSpace::take(size)) // what the copy holds of a test's disk that fills
        m_taken = size;
}

WorkingCopy::~WorkingCopy()
{
    removeWithJournals(m_path);
    DiskSpace::release(m_taken);
    m_lock->unlock();
}

void WorkingCopy::removeLeftovers(const QString& kind)
{
    const QDir data(programPath(QStringLiteral("Data")));
    for (const QString& name : data.entryList({kind + QStringLiteral("-*.mdb")}, QDir::Files)) {
        const QString copy = data.filePath(name);
        std::unique_ptr<QLockFile> lock = lockOf(copy);
        if (!lock->tryLock(0))
            continue; // a running program's
        removeWithJournals(copy);
        lock->unlock();
    }
}

} // namespace vesk
