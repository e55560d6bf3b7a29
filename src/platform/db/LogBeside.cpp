#include "platform/db/LogBeside.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/core/WholeFile.h"
#include "platform/db/LogTie.h"
#include "platform/db/Schema.h"
#include "platform/db/WalHeaders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace vesk {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whether another process holds a lock on those bytes of the file (SQLite's own locks). Only
// asked while no connection of this process holds the file, whose locks the close would end.
bool lockedElsewhere(const QString& file, off_t start, off_t length)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    const bool locked = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

// A log another process has open is live: SQLite's, not to be judged. Each connection holds
// the index's "DMS" byte; one in exclusive mode holds the database file's lock bytes.
bool inUseElsewhere(const QString& path)
{
    constexpr off_t IndexDmsByte = 128;
    constexpr off_t PendingByte = 0x40000000;
    return lockedElsewhere(path + QStringLiteral("-shm"), IndexDmsByte, 1) || lockedElsewhere(path, PendingByte, 512);
}

struct Mismatch
{
    QString why; // empty when the log's header and frames can be of the file
    LogBeside::Found found = LogBeside::Found::OtherState;
};

// Why the log's header and frames cannot be of the file.
Mismatch mismatch(const WalHeaders::DatabaseHeader& db, const WalHeaders::LogContents& log)
{
    using Found = LogBeside::Found;
    if (log.pageSize != db.pageSize)
        return {QStringLiteral("its pages are of %1 bytes, the file's of %2").arg(log.pageSize).arg(db.pageSize),
                Found::OtherDatabase};
    const qsizetype sameSize = log.firstPageCounters.isEmpty() ? log.commitSizes.size() : log.commitsBeforeFirstPage;
    // Without its first page in the log, a commit cannot have changed the file's size; once a
    // checkpoint wrote a first page of the log into the file, the file's size is a later one.
    const bool firstPageInFile = !log.firstPageCounters.isEmpty() && db.changeCounter != log.firstPageCounters.first() - 1;
    if (db.pageCount != 0 && !firstPageInFile)
        for (qsizetype i = 0; i < sameSize; ++i)
            if (log.commitSizes.at(i) != db.pageCount)
                return {QStringLiteral("it holds a database of %1 pages, the file has %2").arg(log.commitSizes.at(i)).arg(db.pageCount)};
    if (log.firstPageCounters.isEmpty())
        return {};
    const WalHeaders::DatabaseHeader& first = log.firstPageOfFirst;
    if (!first.valid || first.pageSize != db.pageSize || first.applicationId != db.applicationId)
        return {QStringLiteral("its first page is of another database"), Found::OtherDatabase};
    // Each commit that writes the first page counts one on from the file as it then was, and a
    // checkpoint copies one of those pages into the file.
    const quint32 from = log.firstPageCounters.first() - 1;
    const quint32 to = log.firstPageCounters.last();
    if (db.changeCounter < from || db.changeCounter > to)
        return {QStringLiteral("it continues the file's change %1, the file is at change %2").arg(from).arg(db.changeCounter)};
    return {};
}

// Copies of the file and the log as they were, before SQLite applies the log: both whole, or
// neither, earlier ones of those names as they were. Raises when they cannot be kept. `found`
// says what the log is, `after` what to do should the file then be wrong.
QString keepCopiesBeforeTheLog(const QString& path, const QString& found, const QString& after)
{
    const QString file = path + QStringLiteral(".before-log");
    const QString log = path + QStringLiteral(".before-log-wal");
    try {
        const std::vector<std::pair<QString, QString>> copies{{path, file}, {path + QStringLiteral("-wal"), log}};
        std::vector<std::unique_ptr<WholeFile>> made;
        for (const auto& [from, to] : copies) {
            QFile in(from);
            if (!in.open(QIODevice::ReadOnly))
                throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("'%1' cannot be read: %2").arg(shown(from), in.errorString()));
            made.push_back(std::make_unique<WholeFile>(to, in.size()));
            QByteArray chunk;
            while (!(chunk = in.read(1 << 20)).isEmpty() && !made.back()->failed())
                made.back()->write(chunk);
            made.back()->raiseFailure();
            if (in.error() != QFileDevice::NoError)
                throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("'%1' cannot be read: %2").arg(shown(from), in.errorString()));
        }
        for (const auto& copy : made)
            copy->commit();
    } catch (const VeskError& e) {
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("%1 No copies of them could be kept before it is applied. %2\n\nThe database and its "
                                       "log were left as they are.")
                            .arg(found, e.description()));
    }
    LogTie::adopt(path);
    const QString notice = QStringLiteral("%1 It was applied, after copies of the database and of the log were kept as "
                                          "'%2' and '%3'.\n\nIf a report is missing or wrong, close the program, move away "
                                          "'%4-wal' and '%4-shm', and put '%2' back as '%4'%5.")
                               .arg(found, shown(file), shown(log), shown(path), after);
    qCWarning(lcDb).noquote() << notice;
    return notice;
}

QString changesIn(int commits)
{
    return commits == 1 ? QStringLiteral("1 saved change") : QStringLiteral("%1 saved changes").arg(commits);
}

// What a log set aside was found to be, and what to do about it.
std::pair<QString, QString> saidOf(const LogBeside::Finding& f)
{
    using Found = LogBeside::Found;
    // A kept log fits the file only as it was opened: applied before anything is saved.
    const QString apply = QStringLiteral("close the program now, before anything is saved, and apply it as the README says "
                                         "under \"Your data and its backup\", after keeping copies.");
    const QString own = QStringLiteral("Should it be the database's own log all the same, ") + apply;
    switch (f.found) {
    case Found::RestoredCopy:
        return {QStringLiteral("an older log of this database, beside a copy of the file put in its place after the log was "
                               "written (a backup put back, or a file copied over it)"),
                QStringLiteral("If the database was just put back from a backup, this is as meant: the changes in the kept "
                               "log are those of the file it replaced. Otherwise keep the kept log and the database as they "
                               "are. ")
                    + own};
    case Found::OtherLog:
        return {QStringLiteral("another log than the one the program last wrote on this database: an earlier log of it, or "
                               "the log of another copy of it (another computer's or another program folder's)"),
                QStringLiteral("Where the file came from another copy, its log stays with that copy. ") + own};
    case Found::OtherState:
        return {QStringLiteral("a log of another state of this database than the file holds (%1): an older log of it, or "
                               "the log of another copy of it")
                    .arg(f.why),
                QStringLiteral("Keep the kept log and the database as they are and ask for help before going on.")};
    case Found::OtherDatabase:
        return {QStringLiteral("the log of another database (%1)").arg(f.why),
                QStringLiteral("Nothing of this database is in it; once the other database's log is not wanted, remove it.")};
    case Found::NoRecord:
        break;
    }
    return {QStringLiteral("a log with no record of the program beside it (VireRava.mdb-logtie is missing): written by "
                           "another program or copy of SQLite, or its record was deleted"),
            QStringLiteral("Where the program was killed and its record was deleted afterwards, the kept log is the "
                           "database's own: ")
                + apply};
}

// A file that is no database, or is cut short where its log cannot complete it.
[[noreturn]] void refuse(const QString& path, const LogBeside::Finding& found)
{
    if (found.verdict == LogBeside::Verdict::NotADatabase)
        throw VeskError(ErrNo::UnrecognizedFormat,
                        QStringLiteral("Unrecognized database format '%1': it is not a database file. It and the log "
                                       "files beside it (-wal, -shm) were left as they are.")
                            .arg(shown(path)));
    throw VeskError(ErrNo::UnrecognizedFormat,
                    QStringLiteral("Unrecognized database format '%1': it is cut short (%2). It and the log files "
                                   "beside it (-wal, -shm) were left as they are; put back the database from its backup.")
                        .arg(shown(path), found.why));
}

} // namespace

QString LogBeside::carryInto(const QString& chosen, const QString& copy)
{
    const Finding found = judge(chosen);
    switch (found.verdict) {
    case Verdict::NoLog:
        return {};
    case Verdict::NotADatabase:
    case Verdict::CutShort:
        refuse(chosen, found);
    case Verdict::Foreign:
        return QStringLiteral("The log file beside it does not belong to it (%1) and was not read: its reports are "
                              "shown as the file holds them.")
            .arg(found.why);
    case Verdict::Belongs:
    case Verdict::CannotTell:
    case Verdict::EarlierVersion:
        break;
    }
    const QString wal = copy + QStringLiteral("-wal");
    QFile::remove(wal);
    QFile::remove(copy + QStringLiteral("-shm"));
    if (!QFile::copy(chosen + QStringLiteral("-wal"), wal)) {
        QFile::remove(wal);
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The log file beside '%1' could not be copied into the folder '%2'.")
                            .arg(shown(chosen), shown(QFileInfo(copy).absolutePath())));
    }
    // SQLite applies the log to the copy as it opens it, and writes it into the copy as it closes.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // A first read opens the log; the checkpoint then writes it into the copy.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The log file beside '%1' could not be applied to its copy: %2").arg(shown(chosen), why));
    return {};
}

QStringList LogBeside::keptLogs(const QString& path)
{
    const QFileInfo file(path);
    QStringList kept;
    const QStringList names = file.dir().entryList({file.fileName() + QStringLiteral("-wal.not-its-own-*")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        if (!name.endsWith(QLatin1String("-shm")))
            kept << file.dir().filePath(name);
    return kept;
}

QString LogBeside::keptLogsNotice(const QString& path)
{
    const QStringList kept = keptLogs(path);
    if (kept.isEmpty())
        return {};
    QStringList names;
    for (const QString& log : kept)
        names << QStringLiteral("'%1'").arg(shown(log));
    return QStringLiteral("Logs set aside at earlier starts still stand beside the database: %1. Each holds changes the "
                          "database does not have. Remove them (with their -shm) once they are not wanted; the README "
                          "says under \"Your data and its backup\" how to apply one that is the database's own.")
        .arg(names.join(QStringLiteral(", ")));
}

LogBeside::Finding LogBeside::judge(const QString& path)
{
    const QString wal = path + QStringLiteral("-wal");
    if ((!QFileInfo::exists(wal) && !QFileInfo::exists(path + QStringLiteral("-shm"))) || inUseElsewhere(path))
        return {};
    const WalHeaders::DatabaseHeader db = WalHeaders::databaseHeaderOf(path);
    if (!db.valid)
        return {Verdict::NotADatabase, {}};
    const qint64 size = QFileInfo(path).size();
    const bool cutShort = db.pageCount != 0 && size < qint64(db.pageCount) * db.pageSize;
    const WalHeaders::LogContents log = WalHeaders::logContentsOf(wal);
    const QString shortWhy = QStringLiteral("the file holds %1 bytes where its header counts %2 pages of %3")
                                 .arg(size)
                                 .arg(db.pageCount)
                                 .arg(db.pageSize);
    if (log.committedFrames == 0)
        return cutShort ? Finding{Verdict::CutShort, shortWhy} : Finding{};
    const int changes = int(log.commitSizes.size());
    const Mismatch differs = mismatch(db, log);
    Found found = differs.found;
    LogTie::Finding tie{LogTie::Verdict::NotOwn, differs.why};
    if (differs.why.isEmpty()) {
        tie = LogTie::judge(path, log);
        found = tie.found == LogTie::Found::NoRecord       ? Found::NoRecord
                : tie.found == LogTie::Found::RestoredCopy ? Found::RestoredCopy
                                                           : Found::OtherLog;
    }
    // A log with no record beside a file of an earlier version is that version's, which kept no
    // record: a kill or a crash left it, and its changes are the office's latest work.
    const bool earlierVersion = tie.verdict == LogTie::Verdict::NotOwn && found == Found::NoRecord && db.userVersion > 0
                                && int(db.userVersion) < Schema::latestVersion()
                                && (db.applicationId == 0 || db.applicationId == quint32(Schema::ApplicationId));
    if (tie.verdict == LogTie::Verdict::Own)
        return {Verdict::Belongs, {}};
    if (tie.verdict == LogTie::Verdict::CannotTell || earlierVersion) {
        // A checkpoint that grows the file writes its first page, with the new size, before the
        // pages after the old end: cut short in that way, the file is made whole by the log.
        if (cutShort && !log.commitSizes.contains(db.pageCount))
            return {Verdict::CutShort, shortWhy};
        return {earlierVersion ? Verdict::EarlierVersion : Verdict::CannotTell, {}, found, changes};
    }
    if (cutShort)
        return {Verdict::CutShort, shortWhy + QStringLiteral(", and the log beside it is not its own: ") + tie.why};
    return {Verdict::Foreign, tie.why, found, changes};
}

QString LogBeside::setAsideName(const QString& path)
{
    const QString base = path + QStringLiteral("-wal.not-its-own-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-shm")); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

QString LogBeside::prepare(const QString& path)
{
    const Finding found = judge(path);
    const QString kept = keptLogsNotice(path);
    const auto alsoKept = [&kept](const QString& notice) {
        return kept.isEmpty() ? notice : notice + QStringLiteral("\n\n") + kept;
    };
    switch (found.verdict) {
    case Verdict::NoLog:
    case Verdict::Belongs:
        return kept;
    case Verdict::NotADatabase:
    case Verdict::CutShort:
        refuse(path, found);
    case Verdict::CannotTell:
        return alsoKept(keepCopiesBeforeTheLog(
            path,
            QStringLiteral("The log file beside the database '%1' could not be told for certain from the one the program "
                           "left there when it last ended without closing.")
                .arg(shown(path)),
            {}));
    case Verdict::EarlierVersion:
        return alsoKept(keepCopiesBeforeTheLog(
            path,
            QStringLiteral("The log file beside the database '%1' was left by an earlier version of the program when it "
                           "last ended without closing (the database is of that version, and no version keeps a record "
                           "of its log); it holds %2 that the file does not have yet.")
                .arg(shown(path), changesIn(found.changes)),
            QStringLiteral(", then start the earlier version once and close it, and start this one again")));
    case Verdict::Foreign:
        break;
    }
    const QString aside = setAsideName(path);
    const QString wal = path + QStringLiteral("-wal");
    if (!QFile::rename(wal, aside))
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The log '%1' does not belong to the database beside it (%2) and cannot be moved aside.")
                            .arg(shown(wal), found.why));
    const QString shm = path + QStringLiteral("-shm");
    if (QFileInfo::exists(shm) && !QFile::rename(shm, aside + QStringLiteral("-shm")))
        QFile::remove(shm); // the log's index, made anew from the log whenever it is wanted
    LogTie::forget(path);
    const auto [what, todo] = saidOf(found);
    const QString holds = found.found == Found::OtherDatabase
                              ? QString()
                              : QStringLiteral(" It holds %1 that the opened database does not have.").arg(changesIn(found.changes));
    const QString notice = QStringLiteral("The log file beside the database '%1' does not belong to it: it is %2. The "
                                          "database was opened without it, and the log was kept as '%3'.%4\n\n%5")
                               .arg(shown(path), what, shown(aside), holds, todo);
    qCWarning(lcDb).noquote() << notice;
    return alsoKept(notice);
}

} // namespace vesk
