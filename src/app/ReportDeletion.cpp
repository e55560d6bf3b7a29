/*
 * Finds a report's rows by the structure of the database: deleteReport goes through every table
 * that reportTables finds with a Transactionno column, so a new table with that column is covered
 * without a change here. It does not ask tableInUse, so a caller that wants those four tables to
 * block a deletion has to ask first.
 */
#include "app/ReportDeletion.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>

namespace vesk::ReportDeletion {

namespace {
// A table name cannot be bound like a value, so it goes in as a quoted identifier with inner
// quotes doubled: a"b becomes "a""b".
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}
} // namespace

QString tableInUse(qint32 transactionno)
{
    Connection& db = DbCon();
    for (const char* name : {"Assessment", "Reinspection", "MachEleTran", "TheftOpinion"}) {
        const QString table = QString::fromLatin1(name);
        if (!db.tableExists(table))
            continue;
        const QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE Transactionno = ?)").arg(table);
        if (db.scalar(sql, {transactionno}).toInt() != 0)
            return table;
    }
    return {};
}

QStringList reportTables()
{
    Connection& db = DbCon();
    QStringList tables;
    // The escaped \_ is a real underscore; a bare _ matches any character and would also leave out
    // a table named sqlitedata.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    while (q.next())
        tables << q.value(0).toString();
    QStringList out;
    for (const QString& table : tables)
        if (db.tableInfo(table).indexOf(QStringLiteral("Transactionno")) >= 0)
            out << table;
    return out;
}

int deleteReport(qint32 transactionno)
{
    Connection& db = DbCon();
    const QStringList tables = reportTables();
    Transaction tx(db);
    int deleted = 0;
    for (const QString& table : tables)
        deleted += db.execute(QStringLiteral("DELETE FROM %1 WHERE Transactionno = ?").arg(quoted(table)), {transactionno});
    tx.commit();
    return deleted;
}

} // namespace vesk::ReportDeletion
