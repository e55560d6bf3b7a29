#include "transfer/ReportExport.h"

#include "platform/core/DiskSpace.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/Log.h"
#include "platform/core/WorkFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "transfer/AttachedFile.h"
#include "transfer/PhotoTransfer.h"
#include "transfer/ReportOrigin.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferSql.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <cstdio>
#include <cstring>

namespace vesk::ReportExport {

namespace {

// What a failed export left, said after why it failed: an earlier file of the target's name stays.
QString notExported(const QString& path)
{
    return QFileInfo::exists(path) ? QStringLiteral(" The report was not exported; the earlier file of that name is unchanged.")
                                   : QStringLiteral(" The report was not exported; no transfer file was made.");
}

// A system error of a write in the words of the export's other messages.
QString reasonOf(int error, const QString& system)
{
    switch (FileWriteError::causeOf(error)) {
    case FileWriteError::Cause::DiskFull:
        return FileWriteError::reasonOf(error) + QStringLiteral("; make room on it, or export to another disk");
    case FileWriteError::Cause::NotWritable:
        return FileWriteError::reasonOf(error);
    case FileWriteError::Cause::Other:
        break;
    }
    return system;
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// The template's bytes as a new work file the program may write.
void copyTemplate(const QString& work, const QString& kept)
{
    const QString source = TransferFile::templatePath();
    QFile from(source);
    if (!QFileInfo(source).isFile() || !from.open(QIODevice::ReadOnly))
        throw VeskError(ErrNo::FileNotFound,
                        QStringLiteral("The empty transfer file '%1' is missing; it ships with the program.")
                            .arg(QDir::toNativeSeparators(source)));
    const QByteArray bytes = from.readAll();
    QFile::remove(work);
    const qint64 room = DiskSpace::available(QFileInfo(work).absolutePath());
    if (room >= 0 && room < bytes.size())
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The transfer file could not be made in the folder '%1': %2.")
                                .arg(folderOf(work), reasonOf(ENOSPC, {}))
                            + kept);
    QFile to(work);
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly) || to.write(bytes) != bytes.size() || !to.flush()) {
        const int error = errno;
        const QString why = reasonOf(error, to.errorString());
        to.close();
        QFile::remove(work);
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The transfer file could not be made in the folder '%1': %2.").arg(folderOf(work), why)
                            + kept);
    }
    to.close();
    QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString selection(const TransferTable& t, const QString& kindCode, QVariantList& values, qint32 transactionno)
{
    switch (t.rows) {
    case TransferRows::Report:
        values << transactionno;
        return QStringLiteral(" WHERE %1 = ?").arg(TransferSql::quoted(t.reportColumn));
    case TransferRows::Selected:
        for (qsizetype i = 0; i < t.where.count(QLatin1Char('?')); ++i)
            values << transactionno;
        return QStringLiteral(" WHERE ") + t.where;
    case TransferRows::OfKind:
        values << kindCode;
        return QStringLiteral(" WHERE Shiftto = ?");
    case TransferRows::Whole:
        break;
    }
    return {};
}

// The table's rows of the report: the statement and its values.
struct TableCopy
{
    QString sql;
    QVariantList values;
};

TableCopy tableCopy(const TransferTable& t, const TableInfo& info, const QString& kindCode, qint32 transactionno)
{
    QStringList columns;
    for (int i = 0; i < info.columnCount(); ++i)
        columns << info.column(i).name;
    TableCopy copy;
    const QString where = selection(t, kindCode, copy.values, transactionno);
    const QString list = TransferSql::columnList(columns);
    copy.sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3%4")
                   .arg(TransferSql::inFile(t.name), list, TransferSql::inMain(t.name), where);
    return copy;
}

// Every table of the kind made in the file first, then each one's rows copied, then the
// photographs' pictures.
PhotoTransfer::Outcome writeTables(Connection& db, const TransferKind& kind, qint32 transactionno, const Progress& progress)
{
    QList<TableCopy> copies;
    QStringList creates;
    for (const TransferTable& t : kind.tables) {
        const TableInfo& info = db.tableInfo(t.name);
        creates << TransferSql::createInFile(t.name, info);
        copies << tableCopy(t, info, kind.kindCode, transactionno);
    }
    TransferSql::createOutsideMain(db, creates.join(QStringLiteral(";\n")));
    const int tables = int(copies.size());
    const int total = tables + PhotoTransfer::countOf(db, transactionno);
    int done = 0;
    const auto stepped = [&] {
        if (progress)
            progress(++done, total);
    };
    for (const TableCopy& copy : copies) {
        db.execute(copy.sql, copy.values);
        stepped();
    }
    return PhotoTransfer::write(db, transactionno, stepped);
}

// What failed while the transfer file was written, in words: its disk or folder, not the
// database. The SQL goes to the log only.
VeskError fileFailure(const VeskError& e, const QString& path, const QString& kept)
{
    const auto* failed = dynamic_cast<const DatabaseError*>(&e);
    if (!failed)
        return VeskError(e.number(), e.description() + kept);
    QString why;
    if (failed->cause() == DatabaseError::Cause::DiskFull) {
        why = QStringLiteral("the disk is full; make room on it, or export to another disk");
    } else if (failed->cause() == DatabaseError::Cause::ReadOnly) {
        why = QStringLiteral("the folder cannot be written to");
    } else {
        logError(lcDb(), e, QStringLiteral("Export"));
        why = e.description().section(QStringLiteral(" [SQL:"), 0, 0);
        if (why.startsWith(QLatin1String("disk I/O error")))
            why = QStringLiteral("the disk is full or cannot be written to");
    }
    return VeskError(e.number(), QStringLiteral("The transfer file could not be written in the folder '%1': %2.").arg(folderOf(path), why)
                                     + kept);
}

void refuseUnsaved(Connection& db, qint32 transactionno)
{
    if (db.scalar(QStringLiteral("SELECT count(*) FROM PolicyMaster WHERE Transactionno = ?"), {transactionno}).toInt() == 0)
        throw VeskError(ErrNo::NoCurrentRecord,
                        QStringLiteral("The report is not saved yet: save it, then export it."));
}

// Puts the work file in the target's place in one step: an earlier file of that name stays
// until the new one replaces it.
void replaceTarget(const QString& work, const QString& path)
{
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The transfer file could not be written as '%1': %2.")
                                .arg(QDir::toNativeSeparators(path), reasonOf(error, QString::fromLocal8Bit(std::strerror(error))))
                            + notExported(path));
    }
}

// Removes the work file however the export ends, unless it was put in the target's place.
// The export's file before it is put in place, listed while it stands (WorkFiles).
struct WorkFile
{
    explicit WorkFile(const QString& work) : path(work) { WorkFiles::begin(path); }
    ~WorkFile()
    {
        if (!path.isEmpty())
            QFile::remove(path);
        WorkFiles::end(listed);
    }
    QString path;
    const QString listed = path;
};

} // namespace

QString workPath(const QString& path)
{
    return path + QStringLiteral(".part");
}

ExportResult write(Connection& db, const TransferKind& kind, qint32 transactionno, const QString& path, const Progress& progress)
{
    refuseUnsaved(db, transactionno);
    // A file without an identity (an earlier version's, looked at) exports as that version did:
    // the report's number, its origin unknown.
    const QString installation = ReportOrigin::installation(db);
    const QVariant here = installation.isEmpty() ? QVariant() : QVariant(installation);
    const QString kept = notExported(path);
    WorkFile work{workPath(path)};
    copyTemplate(work.path, kept);
    ExportResult result;
    try {
        AttachedFile file(db, work.path, AttachedFile::Mode::ReadWrite);
        if (db.scalar(QStringLiteral("PRAGMA xfer.application_id")).toInt() != TransferFile::ApplicationId
            || db.scalar(QStringLiteral("SELECT count(*) FROM xfer.sqlite_master")).toInt() != 0)
            throw VeskError(ErrNo::UnrecognizedFormat,
                            QStringLiteral("'%1' is not the program's empty transfer file.")
                                .arg(QDir::toNativeSeparators(TransferFile::templatePath())));
        // A failed export deletes the work file, so its journal need not outlive a transaction.
        db.execute(QStringLiteral("PRAGMA xfer.journal_mode = MEMORY"));
        // The file's rows first, in a transaction of their own: with the database in WAL mode a
        // transaction over both files would not be atomic as a whole.
        Transaction copy(db);
        const PhotoTransfer::Outcome photos = writeTables(db, kind, transactionno, progress);
        result.photos = photos.carried;
        result.photosLeftOut = photos.leftOut;
        // The report as it is marked below: its own first export gives it its origin.
        db.execute(ReportOrigin::firstExportSql(QStringLiteral("xfer")), {here});
        // The schema version the file's columns are those of; the program's own number.
        db.execute(QStringLiteral("PRAGMA xfer.user_version = %1").arg(Schema::storedVersion(db)));
        copy.commit();
        file.detach();
    } catch (const VeskError& e) {
        throw fileFailure(e, path, kept);
    }

    // The mark is made ready, the file put in place, and only then the mark committed: no crash
    // leaves the report marked without its file, and the time between the two is one commit.
    std::optional<Transaction> mark;
    try {
        mark.emplace(db);
        db.execute(ReportOrigin::firstExportSql(QStringLiteral("main")) + QStringLiteral(" AND Transactionno = ?"),
                   {here, transactionno});
        db.execute(QStringLiteral("UPDATE PolicyMaster SET IsExported = 1 WHERE Transactionno = ?"), {transactionno});
    } catch (const VeskError& e) {
        throw VeskError(e.number(), e.description() + kept);
    }
    replaceTarget(work.path, path);
    work.path.clear();
    try {
        mark->commit();
    } catch (const VeskError& e) {
        throw VeskError(e.number(), QStringLiteral("The transfer file was written as '%1', but the report could not be marked "
                                                   "as exported: %2")
                                        .arg(QDir::toNativeSeparators(path), e.description()));
    }
    return result;
}

QString proposedFileName(Connection& db, const TransferKind& kind, qint32 transactionno)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT Reportno, ReportDate FROM PolicyMaster WHERE Transactionno = ?"),
                           {transactionno});
    QString name = kind.filePrefix + QStringLiteral("_Report_");
    if (!kind.namedByKey && q.next() && !q.value(0).isNull()) {
        name += QString::number(q.value(0).toLongLong());
        const QDate date = dateFromStored(q.value(1));
        if (date.isValid())
            name += QLatin1Char('_') + QString::number(date.year());
    } else {
        name += QStringLiteral("ID_") + QString::number(transactionno);
    }
    q.finish();
    return name;
}

} // namespace vesk::ReportExport
