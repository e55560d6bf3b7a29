#include "platform/db/OnlineBackup.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/core/WorkFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/HeldDatabaseFile.h"
#include "platform/db/SqlErrors.h"
#include "platform/db/SequentialVfs.h"
#include "platform/db/SqliteHandle.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/types.h>
#include <filesystem>
#include <future>
#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <vector>
#include <unistd.h>

namespace vesk {

namespace {

const QString backupKept = QStringLiteral("the backup was not made; an earlier backup in that folder is unchanged");

// A failed write of the backup in words where its cause is known: a folder that cannot be
// written to, a full disk, a file larger than the disk takes. systemError: errno of the failed
// call, when known.
[[noreturn]] void failBackup(const QString& folder, int rc, const QString& message, const QString& what,
                             int systemError = 0)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_READONLY)
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The backup cannot be written in the folder '%1' (%2): %3.")
                                                        .arg(folder, message, backupKept));
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT)))
        throw DatabaseError(DatabaseError::Cause::DiskFull, backupKept);
    if (primary == SQLITE_IOERR && systemError == EFBIG)
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The backup is larger than the disk of the folder '%1' takes as one file: %2.")
                            .arg(folder, backupKept));
    if (primary == SQLITE_IOERR)
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The backup could not be written in the folder "
                                                                   "'%1' (%2): %3.")
                                                        .arg(folder,
                                                             systemError ? QString::fromLocal8Bit(std::strerror(systemError))
                                                                         : message,
                                                             backupKept));
    throw sqliteError(rc, message, what);
}

// The copy's own connection, closed however the backup ends.
class BackupFile
{
public:
    BackupFile(const QString& path, int flags, const char* vfs = nullptr) : m_folder(QFileInfo(path).absolutePath())
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, vfs);
        if (rc != SQLITE_OK)
            fail(rc, path);
    }
    ~BackupFile() { close(); }
    BackupFile(const BackupFile&) = delete;
    BackupFile& operator=(const BackupFile&) = delete;

    sqlite3* db() const { return m_db; }
    const QString& folder() const { return m_folder; }
    void close()
    {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    void exec(const char* sql)
    {
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(sqlite3_extended_errcode(m_db), QString::fromUtf8(sql));
    }
    [[noreturn]] void fail(int rc, const QString& what, int systemError = 0) const
    {
        failBackup(m_folder, rc, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc)),
                   what, systemError);
    }

private:
    QString m_folder;
    sqlite3* m_db = nullptr;
};

// The program's database as committed when the backup starts, read on a connection of the
// backup's own in one read transaction: the program's writes meanwhile go to the write-ahead
// log, neither waiting for the copy nor starting it again.
class BackupSource
{
public:
    explicit BackupSource(const QByteArray& path)
    {
        int rc = sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READONLY, SequentialVfs::name());
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(m_db, "BEGIN; SELECT COUNT(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return;
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = m_db ? sqlite3_extended_errcode(m_db) : rc;
        sqlite3_close_v2(m_db);
        throw sqliteError(code, message, QStringLiteral("backup"));
    }
    ~BackupSource() { sqlite3_close_v2(m_db); }
    BackupSource(const BackupSource&) = delete;
    BackupSource& operator=(const BackupSource&) = delete;

    sqlite3* db() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// What the backup's thread has done, for the caller's progress.
struct BackupHeadway
{
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> checking{false};
};

// Every row of the integrity check, "ok" alone for a sound file.
QString integrityFindings(BackupFile& file)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(file.db(), "PRAGMA integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK)
        file.fail(sqlite3_extended_errcode(file.db()), QStringLiteral("PRAGMA integrity_check"));
    QStringList rows;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        file.fail(sqlite3_extended_errcode(file.db()), QStringLiteral("PRAGMA integrity_check"));
    return rows.join(QLatin1Char('\n'));
}

// Copies every page, a run of pages at a time.
void copyInto(sqlite3* source, BackupFile& copy, BackupHeadway& headway, int pagesPerStep)
{
    // The copy is new and is thrown away on any failure: it needs no journal of its own, and it
    // is made sure on the disk once, when whole.
    copy.exec("PRAGMA journal_mode=OFF");
    copy.exec("PRAGMA synchronous=OFF");
    sqlite3_backup* backup = sqlite3_backup_init(copy.db(), "main", source, "main");
    if (!backup)
        copy.fail(sqlite3_extended_errcode(copy.db()), QStringLiteral("backup"));
    int rc = SQLITE_OK;
    int systemError = 0;
    do {
        errno = 0;
        rc = sqlite3_backup_step(backup, pagesPerStep);
        systemError = errno;
        if (const int writeError = SequentialVfs::takeWriteError())
            systemError = writeError;
        const int total = sqlite3_backup_pagecount(backup);
        headway.total = total;
        headway.done = total - sqlite3_backup_remaining(backup);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            QThread::msleep(20);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        copy.fail(rc, QStringLiteral("backup"), systemError);
    // The copy takes the source's write-ahead log mode; as a backup it is one plain file.
    copy.exec("PRAGMA journal_mode=DELETE");
}

// Closes a file descriptor however the copy ends.
struct OwnDescriptor
{
    int fd = -1;
    ~OwnDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Copies a held database file's pages as bytes, a run of pages at a time, read through the
// holder's own handle of the file (never a descriptor of this process's own, whose close would
// end the program's locks on it), and makes the copy a plain single file.
void copyHeldFile(const QString& part, const HeldDatabaseFile& held, BackupHeadway& headway, int pagesPerStep)
{
    const QString folder = QFileInfo(part).absolutePath();
    const auto failWrite = [&](int error) {
        failBackup(folder, error == EACCES || error == EROFS || error == EPERM ? SQLITE_CANTOPEN : SQLITE_IOERR,
                   QString::fromLocal8Bit(std::strerror(error)), QStringLiteral("backup"), error);
    };
    OwnDescriptor to{::open(QFile::encodeName(part).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    if (to.fd < 0)
        failWrite(errno);

    const qint64 bytes = held.pageCount() * held.pageSize();
    // Runs of 8 MiB at least, progress told between.
    const qint64 step = std::max(qint64(std::max(1, pagesPerStep)) * held.pageSize(), qint64(8) << 20);
    headway.total = int(held.pageCount());
    std::vector<char> buffer(size_t(std::min(step, std::max<qint64>(bytes, 1))));
    qint64 done = 0;
    while (done < bytes) {
        const int want = int(std::min<qint64>(qint64(buffer.size()), bytes - done));
        const qint64 got = held.read(buffer.data(), want, done);
        if (got < 0)
            throw sqliteError(SQLITE_IOERR, QStringLiteral("The database file could not be read."), QStringLiteral("backup"));
        if (got == 0) // the file is shorter than its pages: not a copy to keep
            throw VeskError(ErrNo::UnrecognizedFormat,
                            QStringLiteral("The database file ended before its last page: %1.").arg(backupKept));
        qint64 written = 0;
        while (written < got) {
            const ssize_t moved = ::pwrite(to.fd, buffer.data() + written, size_t(got - written), done + written);
            if (moved <= 0)
                failWrite(moved < 0 ? errno : EIO);
            written += moved;
        }
        done += got;
        headway.done = int(done / held.pageSize());
    }
    // As a backup it is one plain file: its header says rollback journal, not write-ahead log.
    unsigned char versions[2] = {0, 0};
    if (::pread(to.fd, versions, 2, 18) != 2)
        failWrite(errno ? errno : EIO);
    if (versions[0] == 2 || versions[1] == 2) {
        const unsigned char legacy[2] = {1, 1};
        if (::pwrite(to.fd, legacy, 2, 18) != 2)
            failWrite(errno);
    }
    if (::close(to.fd) != 0) {
        to.fd = -1;
        failWrite(errno);
    }
    to.fd = -1;
}

// errno of a failed flush of the file to its disk, 0 when it is there.
int flushedToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fdatasync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// The folder's own record of the new name on the disk; the file itself is there already, so a
// failure here is only logged.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = fd < 0 ? errno : (::fsync(fd) == 0 ? 0 : errno);
    if (fd >= 0)
        ::close(fd);
    if (error != 0 && error != EINVAL)
        qCWarning(lcDb).noquote() << QStringLiteral("The backup folder '%1' could not be flushed to its disk: %2")
                                         .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
}

void removeCopy(const QString& part)
{
    for (const QString& file : QStringList{part, part + QStringLiteral("-journal"), part + QStringLiteral("-wal"),
                                           part + QStringLiteral("-shm")})
        QFile::remove(file);
}

// The whole backup, on the backup's thread: the copy, its check while it is flushed to the
// disk, and its move into the target's place.
void takeBackup(const QByteArray& source, const QString& part, const QString& target, BackupHeadway& headway,
                int pagesPerStep)
{
    const QString folder = QFileInfo(target).absolutePath();
    {
        const HeldDatabaseFile held(source);
        if (held.isHeld()) {
            copyHeldFile(part, held, headway, pagesPerStep);
        } else {
            BackupSource from(source);
            BackupFile copy(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SequentialVfs::name());
            copyInto(from.db(), copy, headway, pagesPerStep);
        }
    }
    headway.checking = true;
    std::future<int> flushed = std::async(std::launch::async, [&part] { return flushedToDisk(part); });
    QString findings;
    {
        BackupFile check(part, SQLITE_OPEN_READONLY);
        findings = integrityFindings(check);
    }
    const int flushError = flushed.get();
    if (findings != QLatin1String("ok"))
        throw VeskError(ErrNo::UnrecognizedFormat,
                        QStringLiteral("The backup failed its check (%1): %2.").arg(findings, backupKept));
    if (flushError != 0)
        failBackup(folder, SQLITE_IOERR, QString::fromLocal8Bit(std::strerror(flushError)), QStringLiteral("fdatasync"),
                   flushError);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(target).toStdString(), error);
    if (error)
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The backup could not be put in place as '%1' (%2): %3.")
                                                       .arg(target, QString::fromLocal8Bit(error.message().c_str()),
                                                            backupKept));
    syncFolder(folder);
}

} // namespace

void OnlineBackup::run(Connection& source, const QString& target, const Progress& progress, int pagesPerStep)
{
    const QByteArray file = sqlite3_db_filename(sqliteHandleOf(source.database()), "main");
    if (file.isEmpty()) // the backup reads the file itself, on a connection of its own
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The database is held in memory, not in a file: %1.").arg(backupKept));
    const QString part = partPath(target);
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The folder '%1' is not there (a removed disk?): %2.")
                            .arg(QFileInfo(target).absolutePath(), backupKept));
    removeCopy(part);
    // Listed while it stands, so that the start after a kill removes it.
    WorkFiles::begin(part);
    const auto listed = qScopeGuard([&part] { WorkFiles::end(part); });
    BackupHeadway headway;
    std::exception_ptr failed;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            takeBackup(file, part, target, headway, pagesPerStep);
        } catch (...) {
            failed = std::current_exception();
        }
    }));
    bool toldCopied = false;
    const auto tell = [&] {
        if (!progress)
            return;
        const int total = headway.total;
        if (!headway.checking) {
            progress(Stage::Copying, headway.done, total);
            return;
        }
        if (!toldCopied)
            progress(Stage::Copying, total, total);
        toldCopied = true;
        progress(Stage::Checking, total, total);
    };
    worker->start();
    try {
        while (!worker->wait(QDeadlineTimer(10)))
            tell();
    } catch (...) {
        worker->wait();
        removeCopy(part);
        throw;
    }
    if (failed) {
        removeCopy(part);
        std::rethrow_exception(failed);
    }
    tell();
}

} // namespace vesk
