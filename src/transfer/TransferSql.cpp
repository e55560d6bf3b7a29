/*
 * Builds the quoted names and CREATE statements used on the attached transfer file, runs such
 * statements directly on the SQLite handle, and reads the file's column layout. createInFile only
 * returns text, which createOutsideMain can run; fileColumns needs the file already attached as
 * xfer.
 */
#include "transfer/TransferSql.h"

#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/SqlErrors.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/TableInfo.h"
#include "transfer/TransferFile.h"

#include <sqlite3.h>

#include <limits>

namespace vesk::TransferSql {

QString quoted(const QString& name)
{
    // Doubling keeps an inner quote part of the name: a"b becomes "a""b".
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString inFile(const QString& table)
{
    return quoted(QLatin1String(TransferFile::SchemaName)) + QLatin1Char('.') + quoted(table);
}

QString inMain(const QString& table)
{
    return QStringLiteral("\"main\".") + quoted(table);
}

QString columnList(const QStringList& columns)
{
    QStringList q;
    q.reserve(columns.size());
    for (const QString& c : columns)
        q << quoted(c);
    return q.join(QStringLiteral(", "));
}

QString createInFile(const QString& name, const TableInfo& table)
{
    QStringList columns;
    for (int i = 0; i < table.columnCount(); ++i) {
        const ColumnInfo& c = table.column(i);
        QString type = c.declaredType;
        // The type is appended without quoting, so quote marks inside it are taken out first.
        type.remove(QLatin1Char('"'));
        columns << (quoted(c.name) + (type.isEmpty() ? QString() : QLatin1Char(' ') + type));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(inFile(name), columns.join(QStringLiteral(", ")));
}

void createOutsideMain(Connection& db, const QString& sql)
{
    // Straight to SQLite: a file's tables are made in one call, without the driver's
    // parsing of each long statement for placeholders.
    sqlite3* handle = sqliteHandleOf(db.database());
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied before SQLite's buffer is freed, and the buffer is freed before the
        // throw, which would otherwise leak it.
        const QString why = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_free(message);
        throw sqliteError(sqlite3_extended_errcode(handle), why, sql);
    }
}

FileColumns fileColumns(Connection& db)
{
    // Each column put in its place by its number: the rows need no sorting.
    FastQuery q(db, QStringLiteral("SELECT m.name, c.cid, c.name, c.hidden FROM xfer.sqlite_master AS m "
                                   "JOIN pragma_table_xinfo(m.name, 'xfer') AS c WHERE m.type = 'table'"));
    FileColumns result;
    QHash<QString, qint64> firstComputed; // the number of each table's first computed column
    QByteArray name;
    QString table;
    bool first = true;
    while (q.next()) {
        // The table name is decoded and folded only when its bytes differ from the previous row's.
        if (first || q.bytes(0) != name) {
            first = false;
            name = q.bytes(0).toByteArray();
            table = q.text(0).toCaseFolded();
        }
        const qint64 cid = q.whole(1);
        QStringList& columns = result.columns[table];
        if (cid < 0 || cid > std::numeric_limits<int>::max())
            continue;
        // Columns may come in any order: if number 2 comes first, the list grows to three entries
        // and 0 and 1 are filled later.
        if (columns.size() <= cid)
            columns.resize(cid + 1);
        columns[cid] = q.text(2);
        // hidden is not 0 for generated columns. The lowest number is kept, since a later row may
        // bring an earlier column.
        if (q.whole(3) != 0 && (!firstComputed.contains(table) || cid < firstComputed.value(table))) {
            firstComputed.insert(table, cid);
            result.computed.insert(table, q.text(2));
        }
    }
    return result;
}

} // namespace vesk::TransferSql
