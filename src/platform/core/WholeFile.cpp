/*
 * A QIODevice that writes to a hidden file beside its target and renames it over the target on
 * commit. The constructor settles the target and opens the work file, writeData keeps the first
 * error, and commit raises that error or else syncs, closes and renames. A work file not renamed
 * is deleted by removeWork, which also gives its counted space back to DiskSpace. WorkFiles lists
 * the name from before the file is made until it is renamed or removed.
 */
#include "platform/core/WholeFile.h"

#include "platform/core/DiskSpace.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

WholeFile::WholeFile(const QString& path, qint64 expected) : m_path(path), m_target(path), m_expected(expected)
{
    // A rename over a link would replace the link itself, so the file it points to becomes the
    // target and the work file is made beside that one.
    const QFileInfo info(path);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        m_target = info.symLinkTarget();
    struct stat earlier {};
    const bool existed = ::stat(native(m_target).constData(), &earlier) == 0;
    m_kept = existed ? QStringLiteral("The earlier file of that name is unchanged.")
                     : QStringLiteral("No file of that name was made.");
    const QFileInfo target(m_target);
    const QDir folder = target.absoluteDir();
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_work = folder.filePath(QStringLiteral(".%1.%2.part")
                                     .arg(target.fileName())
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // Listed before it is made, so that a kill never leaves it unlisted.
        WorkFiles::begin(m_work);
        m_fd = ::open(native(m_work).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0)
            WorkFiles::end(m_work);
        if (m_fd < 0 && (errno != EEXIST || attempt > 100)) {
            const int error = errno;
            m_work.clear();
            raise(error);
        }
    }
    // The work file is a new file with default permissions; it takes those of the file it will
    // replace.
    if (existed && S_ISREG(earlier.st_mode))
        ::fchmod(m_fd, earlier.st_mode & 07777);
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

WholeFile::~WholeFile()
{
    removeWork();
}

// Clears the descriptor and the name as it goes, so a second call, such as the destructor's after
// a failed commit, finds nothing to do.
void WholeFile::removeWork()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_work.isEmpty() && ::unlink(native(m_work).constData()) == 0)
        DiskSpace::release(m_written);
    if (!m_work.isEmpty())
        WorkFiles::end(m_work);
    m_work.clear();
    m_written = 0;
    if (isOpen())
        QIODevice::close();
}

void WholeFile::raise(int error) const
{
    qint64 needed = 0;
    if (m_expected > 0 && FileWriteError::causeOf(error) == FileWriteError::Cause::DiskFull) {
        // What the disk lacks once this file's part is given back.
        const qint64 free = DiskSpace::available(QFileInfo(m_target).absolutePath());
        // With 100 bytes expected, 30 free and 50 already in the work file, 20 are lacking. A
        // negative free figure leaves needed at 0.
        if (free >= 0)
            needed = std::max<qint64>(m_expected - free - (m_work.isEmpty() ? 0 : m_written), 0);
    }
    throw FileWriteError::fromErrno(error, m_path, m_kept, needed);
}

void WholeFile::raiseFailure() const
{
    if (m_error != 0)
        raise(m_error);
}

qint64 WholeFile::size() const
{
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

bool WholeFile::seek(qint64 pos)
{
    // Reads and writes go to the descriptor's own position, so it must move together with the one
    // QIODevice keeps.
    if (m_fd < 0 || ::lseek(m_fd, off_t(pos), SEEK_SET) < 0)
        return false;
    return QIODevice::seek(pos);
}

qint64 WholeFile::readData(char* data, qint64 maxSize)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, data, size_t(maxSize));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

qint64 WholeFile::writeData(const char* data, qint64 size)
{
    // After one failure later writes are refused too, so the file cannot go on growing with a gap
    // in it.
    if (m_error != 0)
        return -1;
    if (!DiskSpace::take(size)) {
        // Space refused by DiskSpace is reported as a full disk, before a byte of this block is
        // written.
        m_error = ENOSPC;
        return -1;
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is counted as a full disk.
            m_error = n < 0 ? errno : ENOSPC;
            return -1;
        }
        done += n;
    }
    m_written += done;
    return done;
}

void WholeFile::commit()
{
    // A write failure the caller did not notice stops the commit here, with the target still
    // untouched.
    raiseFailure();
    if (m_fd < 0)
        raise(EBADF);
    if (::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
        const int error = errno;
        m_fd = -1;
        removeWork();
        raise(error);
    }
    m_fd = -1;
    // Renamed only after the sync, so that a power cut does not leave the name on contents that
    // never reached the disk.
    if (::rename(native(m_work).constData(), native(m_target).constData()) != 0) {
        const int error = errno;
        removeWork();
        raise(error);
    }
    WorkFiles::end(m_work);
    // With the name cleared, the destructor has nothing to unlink.
    m_work.clear();
    QIODevice::close();
    // The rename is a change to the folder, which needs a sync of its own; a failure here is not
    // raised, as the file is already in place.
    syncFolder(QFileInfo(m_target).absolutePath());
}

} // namespace vesk
