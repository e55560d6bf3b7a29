#include "transfer/ReportExport.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "transfer/AttachedFile.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferSql.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vesk::ReportExport {

namespace {

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// The template's bytes as a new work file the program may write.
void copyTemplate(const QString& work)
{
    const QString source = TransferFile::templatePath();
    QFile from(source);
    if (!QFileInfo(source).isFile() || !from.open(QIODevice::ReadOnly))
        throw VeskError(ErrNo::FileNotFound,
                        QStringLiteral("The empty transfer file '%1' is missing; it ships with the program.")
                            .arg(QDir::toNativeSeparators(source)));
    const QByteArray bytes = from.readAll();
    QFile::remove(work);
    QFile to(work);
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly) || to.write(bytes) != bytes.size() || !to.flush())
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The transfer file could not be made in the folder '%1': %2")
                            .arg(folderOf(work), to.errorString()));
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

// Every table of the kind made in the file first, then each one's rows copied.
void writeTables(Connection& db, const TransferKind& kind, qint32 transactionno, const Progress& progress)
{
    QList<TableCopy> copies;
    for (const TransferTable& t : kind.tables) {
        const TableInfo& info = db.tableInfo(t.name);
        TransferSql::createOutsideMain(db, TransferSql::createInFile(t.name, info));
        copies << tableCopy(t, info, kind.kindCode, transactionno);
    }
    const int total = int(copies.size());
    for (int i = 0; i < total; ++i) {
        db.execute(copies.at(i).sql, copies.at(i).values);
        if (progress)
            progress(i + 1, total);
    }
}

struct Flags
{
    QVariant isExported;
    QVariant exportId;
};

Flags readFlags(Connection& db, qint32 transactionno)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT IsExported, ExportId FROM PolicyMaster WHERE Transactionno = ?"),
                           {transactionno});
    if (!q.next())
        throw VeskError(ErrNo::NoCurrentRecord,
                        QStringLiteral("The report is not saved yet: save it, then export it."));
    Flags f{q.value(0), q.value(1)};
    q.finish();
    return f;
}

// Removes the work file however the export ends, unless it was put in the target's place.
struct WorkFile
{
    QString path;
    ~WorkFile()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

} // namespace

QString workPath(const QString& path)
{
    return path + QStringLiteral(".part");
}

void write(Connection& db, const TransferKind& kind, qint32 transactionno, const QString& path, const Progress& progress)
{
    const Flags before = readFlags(db, transactionno);
    WorkFile work{workPath(path)};
    copyTemplate(work.path);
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
        writeTables(db, kind, transactionno, progress);
        // The report as it is marked below: a first export gives it its ExportId.
        db.execute(QStringLiteral("UPDATE xfer.PolicyMaster SET ExportId = Transactionno WHERE IsExported = 0"));
        // The schema version the file's columns are those of; the program's own number.
        db.execute(QStringLiteral("PRAGMA xfer.user_version = %1").arg(Schema::storedVersion(db)));
        copy.commit();
        file.detach();

        Transaction mark(db);
        db.execute(QStringLiteral("UPDATE PolicyMaster SET ExportId = Transactionno WHERE Transactionno = ? AND IsExported = 0"),
                   {transactionno});
        db.execute(QStringLiteral("UPDATE PolicyMaster SET IsExported = 1 WHERE Transactionno = ?"), {transactionno});
        mark.commit();
    } catch (const VeskError& e) {
        throw VeskError(e.number(), e.description() + QStringLiteral(" The report was not exported; no transfer file was made."));
    }

    QFile::remove(path);
    if (!QFile::rename(work.path, path)) {
        // The file could not take its place: the report is not exported after all.
        Transaction undo(db);
        db.execute(QStringLiteral("UPDATE PolicyMaster SET IsExported = ?, ExportId = ? WHERE Transactionno = ?"),
                   {before.isExported, before.exportId, transactionno});
        undo.commit();
        throw VeskError(ErrNo::PathFileAccessError,
                        QStringLiteral("The transfer file could not be written as '%1'. The report was not exported.")
                            .arg(QDir::toNativeSeparators(path)));
    }
    work.path.clear();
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
