#include "platform/db/OnlineBackup.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlErrors.h"
#include "platform/db/SqliteHandle.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <system_error>

namespace vesk {

namespace {

const QString backupKept = QStringLiteral("the backup was not made; an earlier backup in that folder is unchanged");

// The copy's own connection, closed however the backup ends.
class BackupFile
{
public:
    BackupFile(const QString& path, int flags) : m_folder(QFileInfo(path).absolutePath())
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK)
            fail(rc, path);
    }
    ~BackupFile() { close(); }
    BackupFile(const BackupFile&) = delete;
    BackupFile& operator=(const BackupFile&) = delete;

    sqlite3* db() const { return m_db; }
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
    // systemError: errno of the failed call, when known.
    [[noreturn]] void fail(int rc, const QString& what, int systemError = 0) const
    {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int primary = rc & 0xff;
        if (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_READONLY)
            throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The backup cannot be written in the folder '%1' (%2): %3.")
                                                            .arg(m_folder, message, backupKept));
        if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT)))
            throw DatabaseError(DatabaseError::Cause::DiskFull, backupKept);
        if (primary == SQLITE_IOERR && systemError == EFBIG)
            throw VeskError(ErrNo::PathFileAccessError,
                            QStringLiteral("The backup is larger than the disk of the folder '%1' takes as one file: %2.")
                                .arg(m_folder, backupKept));
        if (primary == SQLITE_IOERR)
            throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The backup could not be written in the folder "
                                                                       "'%1' (%2): %3.")
                                                            .arg(m_folder,
                                                                 systemError ? QString::fromLocal8Bit(std::strerror(systemError))
                                                                             : message,
                                                                 backupKept));
        throw sqliteError(rc, message, what);
    }

private:
    QString m_folder;
    sqlite3* m_db = nullptr;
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

// The copy's pages in all.
int copyInto(sqlite3* source, BackupFile& copy, const OnlineBackup::Progress& progress, int pagesPerStep)
{
    // The copy is new and is thrown away on any failure: it needs no journal of its own.
    copy.exec("PRAGMA journal_mode=OFF");
    sqlite3_backup* backup = sqlite3_backup_init(copy.db(), "main", source, "main");
    if (!backup)
        copy.fail(sqlite3_extended_errcode(copy.db()), QStringLiteral("backup"));
    int rc = SQLITE_OK;
    int systemError = 0;
    do {
        errno = 0;
        rc = sqlite3_backup_step(backup, pagesPerStep);
        systemError = errno;
        if (progress) {
            const int total = sqlite3_backup_pagecount(backup);
            progress(OnlineBackup::Stage::Copying, total - sqlite3_backup_remaining(backup), total);
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            QThread::msleep(20);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    const int pages = sqlite3_backup_pagecount(backup);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        copy.fail(rc, QStringLiteral("backup"), systemError);
    // The copy takes the source's write-ahead log mode; as a backup it is one plain file.
    copy.exec("PRAGMA journal_mode=DELETE");
    return pages;
}

// The integrity check of the copy on a thread of its own connection, the caller told of it
// meanwhile, so that the window answers during a check of a large file.
QString checkedFindings(const QString& part, const OnlineBackup::Progress& progress, int pages)
{
    QString findings;
    std::exception_ptr failed;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            BackupFile check(part, SQLITE_OPEN_READONLY);
            findings = integrityFindings(check);
        } catch (...) {
            failed = std::current_exception();
        }
    }));
    worker->start();
    while (!worker->wait(QDeadlineTimer(40)))
        if (progress)
            progress(OnlineBackup::Stage::Checking, pages, pages);
    if (failed)
        std::rethrow_exception(failed);
    return findings;
}

void removeCopy(const QString& part)
{
    for (const QString& file : QStringList{part, part + QStringLiteral("-journal"), part + QStringLiteral("-wal"),
                                           part + QStringLiteral("-shm")})
        QFile::remove(file);
}

} // namespace

void OnlineBackup::run(Connection& source, const QString& target, const Progress& progress, int pagesPerStep)
{
    sqlite3* from = sqliteHandleOf(source.database());
    const QString part = partPath(target);
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The folder '%1' is not there (a removed disk?): %2.")
                            .arg(QFileInfo(target).absolutePath(), backupKept));
    removeCopy(part);
    try {
        int pages = 0;
        {
            BackupFile copy(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            pages = copyInto(from, copy, progress, pagesPerStep);
        }
        const QString findings = checkedFindings(part, progress, pages);
        if (findings != QLatin1String("ok"))
            throw VeskError(ErrNo::UnrecognizedFormat,
                            QStringLiteral("The backup failed its check (%1): %2.").arg(findings, backupKept));
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(target).toStdString(), error);
        if (error)
            throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The backup could not be put in place as '%1' (%2): %3.")
                                                       .arg(target, QString::fromLocal8Bit(error.message().c_str()),
                                                            backupKept));
    } catch (...) {
        removeCopy(part);
        throw;
    }
}

} // namespace vesk
