/*
 * Decides whether an attached file can be imported, and refuses it at the first thing found wrong.
 * CheckedTransferFile attaches the file read-only and runs check(), which goes from the general to
 * the particular: integrity, application id, schema version, tables, kind of report, columns, row
 * counts and at last the values. The order has to stay, because later checks build their SQL from
 * tables and columns that earlier ones have found present. What was learned on the way, the kind,
 * the columns and the row counts, is returned as TransferContents for the import to work from.
 */
#include "transfer/TransferCheck.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Schema.h"
#include "platform/db/SchemaCatalog.h"
#include "transfer/AttachedFile.h"
#include "transfer/PhotoTransfer.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferFits.h"
#include "transfer/TransferKinds.h"
#include "transfer/TransferSql.h"

#include <QHash>
#include <QMutex>
#include <memory>


namespace vesk {

namespace {

using TransferCheck::LongestText;

// Never returns, so callers need no branch after it. `why` is set into the middle of a sentence
// and should be a clause without a capital or a full stop.
[[noreturn]] void refuse(const QString& why)
{
    throw VeskError(ErrNo::UnrecognizedFormat, QStringLiteral("The file cannot be imported: %1. Nothing was copied.").arg(why));
}

// The tables of a schema version, built once per version.
const SchemaCatalog& catalogOf(int version)
{
    // The lock covers both lookup and building. The reference outlives it because the catalog is
    // held by a shared_ptr: a growing hash moves the pointer, not the catalog, and no entry is
    // removed here. check() has limited the version to 1 up to the latest before it asks.
    static QMutex mutex;
    static QHash<int, std::shared_ptr<SchemaCatalog>> catalogs;
    QMutexLocker lock(&mutex);
    auto it = catalogs.find(version);
    if (it == catalogs.end())
        it = catalogs.insert(version, std::make_shared<SchemaCatalog>(Schema::ladder(), version));
    return **it;
}

// The file's tables by their folded names, and each one's columns.
struct FileTables
{
    QHash<QString, QString> names; // folded name -> name
    TransferSql::FileColumns columns;
    // A computed column is refused only when its table is asked for, so one in a table the kind
    // does not use is not refused here. An unknown table gives an empty list.
    QStringList columnsOf(const QString& table) const
    {
        const QString folded = table.toCaseFolded();
        const auto computed = columns.computed.constFind(folded);
        if (computed != columns.computed.cend())
            refuse(QStringLiteral("its table %1 has a computed column %2").arg(table, *computed));
        return columns.columns.value(folded);
    }
};

// Only ordinary tables pass. Views, triggers and indexes fail on their type, including the
// automatic index behind a UNIQUE constraint, and a virtual table fails because its SQL starts
// with CREATE VIRTUAL TABLE.
FileTables fileTables(Connection& db)
{
    FileTables tables;
    QSqlQuery q = db.query(QStringLiteral("SELECT type, name, sql FROM xfer.sqlite_master"));
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        const QString sql = q.value(2).toString().trimmed();
        if (type != QLatin1String("table") || !sql.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
            refuse(QStringLiteral("it holds the %1 %2, which a transfer file never holds").arg(type, name));
        tables.names.insert(name.toCaseFolded(), name);
    }
    q.finish();
    // The import reads the rows in their stored order, by row id.
    // The file's own list of tables, not every schema's: the first by name (in SQLite's order) without them.
    QSqlQuery list = db.query(QStringLiteral("PRAGMA xfer.table_list"));
    QByteArray withoutRowid;
    bool found = false;
    while (list.next())
        if (list.value(4).toLongLong() == 1) {
            const QByteArray name = list.value(1).toString().toUtf8();
            if (!found || name < withoutRowid)
                withoutRowid = name;
            found = true;
        }
    list.finish();
    if (found)
        refuse(QStringLiteral("its table %1 has no row ids, which a table of a transfer file always has").arg(QString::fromUtf8(withoutRowid)));
    tables.columns = TransferSql::fileColumns(db);
    return tables;
}

// The first value of the file's table, in the order of its rows and then of the local columns,
// that its local column would not take, is refused.
void checkValues(Connection& db, const TransferTable& t, const QStringList& fileColumns)
{
    const TableInfo& local = db.tableInfo(t.name);
    // Points into `local`, so the table's info must stay as it is until the function ends.
    QList<const ColumnInfo*> checked;
    for (int i = 0; i < local.columnCount(); ++i) {
        const ColumnInfo& c = local.column(i);
        if (!fileColumns.contains(c.name, Qt::CaseInsensitive))
            continue;
        const TransferColumnLink* link = t.link(c.name);
        if (link && link->link == TransferLink::KindCode)
            continue; // checked as the report's kind, and stored as the program writes it
        checked << &c;
    }
    if (checked.isEmpty())
        return;
    // One call per row and group of values: the statement grows with the columns, not faster.
    QStringList calls;
    // The three lists grow together: group 0 has the call named m0, the condition `m0 > 0` and the
    // first plan. Both names are numbered before the call is appended, which keeps them equal.
    QStringList misfits;
    QVariantList plans;
    // If a call took 100 values, 230 columns would make groups of 100, 100 and 30.
    for (qsizetype from = 0; from < checked.size(); from += TransferFits::ValuesPerCall) {
        const QList<const ColumnInfo*> group = checked.mid(from, TransferFits::ValuesPerCall);
        QStringList values;
        for (const ColumnInfo* c : group)
            values << QStringLiteral("x.") + TransferSql::quoted(c->name);
        misfits << QStringLiteral("m%1 > 0").arg(calls.size());
        calls << QStringLiteral("xfer_misfit(?, %1) AS m%2").arg(values.join(QStringLiteral(", "))).arg(calls.size());
        plans << TransferFits::planOf(group);
    }
    // The inner SELECT names the results so that the outer WHERE can test them. One misfit is
    // enough to refuse the file, hence LIMIT 1.
    FastQuery q(db,
                QStringLiteral("SELECT * FROM (SELECT %1 FROM %2 AS x) WHERE %3 LIMIT 1")
                    .arg(calls.join(QStringLiteral(", ")), TransferSql::inFile(t.name), misfits.join(QStringLiteral(" OR "))),
                plans);
    if (!q.next())
        return;
    for (int group = 0; group < plans.size(); ++group) {
        // 0 means the whole group fits; otherwise it is the position, from 1, of the misfit in its
        // group. With 100 values to a call, place 3 in group 1 is checked.at(102). Groups are
        // tried in order, so the earliest column is the one named.
        const int place = int(q.whole(group));
        if (place > 0) {
            const ColumnInfo& c = *checked.at(group * TransferFits::ValuesPerCall + place - 1);
            refuse(QStringLiteral("its column %1.%2 holds a value that is not %3").arg(t.name, c.name, TransferFits::kindOfValue(c)));
        }
    }
}

// The rows of each table, counted in one statement.
QHash<QString, qint64> rowCounts(Connection& db, const QList<TransferTable>& tables)
{
    // Each count is a subquery of its own, which gives a single row whose columns stand in the
    // order of `tables`.
    QStringList counts;
    for (const TransferTable& t : tables)
        counts << QStringLiteral("(SELECT count(*) FROM %1)").arg(TransferSql::inFile(t.name));
    FastQuery q(db, QStringLiteral("SELECT ") + counts.join(QStringLiteral(", ")));
    QHash<QString, qint64> result;
    if (q.next())
        for (qsizetype i = 0; i < tables.size(); ++i)
            result.insert(tables.at(i).name, q.whole(int(i)));
    return result;
}

// A required column is refused empty where the import takes the file's value: the first of them,
// in the local table's order, that is empty on any row.
void checkRequired(Connection& db, const TransferTable& t, const QStringList& fileColumns)
{
    const TableInfo& local = db.tableInfo(t.name);
    QStringList checked;
    QStringList cases;
    for (int i = 0; i < local.columnCount(); ++i) {
        const ColumnInfo& c = local.column(i);
        // A column the import fills itself, such as a chosen master or a mapped key, may be empty
        // in the file, so only values taken from the file are tested.
        if (c.notNull && t.takesFileValue(c.name, c.rowidAlias) && fileColumns.contains(c.name, Qt::CaseInsensitive)) {
            // The number is the column's index in `checked`, taken before the name is appended.
            cases << QStringLiteral("WHEN %1 IS NULL THEN %2").arg(TransferSql::quoted(c.name)).arg(checked.size());
            checked << c.name;
        }
    }
    if (checked.isEmpty())
        return;
    // CASE gives a row's first empty column and min() the earliest over all rows. If one row lacks
    // column 4 and another columns 2 and 5, they give 4 and 2, and column 2 is reported. When
    // nothing is empty the result is NULL.
    FastQuery empty(db, QStringLiteral("SELECT min(CASE %1 END) FROM %2").arg(cases.join(QLatin1Char(' ')), TransferSql::inFile(t.name)));
    if (empty.next() && !empty.isNull(0))
        refuse(QStringLiteral("its column %1.%2 holds no value, where the program requires one").arg(t.name, checked.at(int(empty.whole(0)))));
}

// The lists run in parallel: the collation at an index belongs to the column at that index.
struct UniqueKey
{
    QStringList columns;
    QStringList collations;
};

// The table's unique keys on columns alone, each with its columns in order, in one statement.
QList<UniqueKey> uniqueKeys(Connection& db, const QString& table)
{
    FastQuery q(db,
                QStringLiteral("SELECT l.name, x.name, x.coll FROM pragma_index_list(?, 'main') AS l "
                               "JOIN pragma_index_xinfo(l.name, 'main') AS x "
                               "WHERE l.\"unique\" = 1 AND x.key = 1 ORDER BY l.name, x.seqno"),
                {table});
    QList<UniqueKey> keys;
    QString index;
    QList<bool> plain; // a key on an expression has a column without a name
    while (q.next()) {
        // A change of index name starts a new key, which works only because the rows come sorted
        // by that name.
        if (keys.isEmpty() || q.text(0) != index) {
            index = q.text(0);
            keys.append(UniqueKey());
            plain.append(true);
        }
        plain.last() = plain.last() && !q.isNull(1);
        keys.last().columns << q.text(1);
        keys.last().collations << q.text(2);
    }
    // Runs backwards, so that a removal does not shift the entries still to be looked at.
    for (qsizetype i = keys.size() - 1; i >= 0; --i)
        if (!plain.at(i))
            keys.removeAt(i);
    return keys;
}

// Rows of the report that a local unique key would take for the same row.
void checkUnique(Connection& db, const TransferTable& t, const QStringList& fileColumns)
{
    const TableInfo& local = db.tableInfo(t.name);
    for (const UniqueKey& key : uniqueKeys(db, t.name)) {
        QStringList taken;
        QStringList named;
        bool fresh = false;
        for (qsizetype i = 0; i < key.columns.size(); ++i) {
            const QString& name = key.columns.at(i);
            const int index = local.indexOf(name);
            // A key that contains the row number cannot clash, because the import gives every row
            // a new one.
            const bool rowKey = index >= 0 && (local.column(index).rowidAlias || name.compare(t.rowKey, Qt::CaseInsensitive) == 0);
            fresh = fresh || rowKey; // a new row number for every row
            if (index >= 0 && t.takesFileValue(name, local.column(index).rowidAlias) && fileColumns.contains(name, Qt::CaseInsensitive)) {
                // Grouping uses the index's own collation. Under NOCASE, 'ab' and 'AB' are alike,
                // just as they would be when the local index takes them.
                taken << QStringLiteral("x.%1 COLLATE %2").arg(TransferSql::quoted(name), TransferSql::quoted(key.collations.at(i)));
                named << name;
            }
        }
        if (fresh)
            continue;
        // The other columns are the same on every row: the report's number, a chosen master, a default.
        QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 AS x").arg(TransferSql::inFile(t.name));
        // A unique index treats NULLs as different from each other, so a row with NULL in a key
        // column is left out of the comparison. If no column of the key comes from the file, the
        // whole table is one group and a second row is a clash.
        if (!taken.isEmpty()) {
            QStringList notNull;
            for (const QString& name : named)
                notNull << QStringLiteral("x.%1 IS NOT NULL").arg(TransferSql::quoted(name));
            sql += QStringLiteral(" WHERE %1 GROUP BY %2").arg(notNull.join(QStringLiteral(" AND ")), taken.join(QStringLiteral(", ")));
        }
        sql += QStringLiteral(" HAVING count(*) > 1)");
        FastQuery alike(db, sql);
        if (alike.next() && alike.whole(0) != 0)
            refuse(named.isEmpty() ? QStringLiteral("its table %1 holds more than one row, where a report has one").arg(t.name)
                                   : QStringLiteral("its table %1 holds two rows alike in %2, which the program keeps apart")
                                         .arg(t.name, named.join(QStringLiteral(", "))));
    }
}

// A repeated key would give one old number two new ones in the import's map, and links to it would
// be ambiguous. The sum is 0 only when every key is present and different: for 1, 2, 2 and NULL it
// is 4 - 2 + 1 = 3. It would be NULL for an empty table, which the caller skips.
void checkKeysUnique(Connection& db, const QString& table, const QString& key)
{
    const QString k = TransferSql::quoted(key);
    const QString sql = QStringLiteral("SELECT count(*) - count(DISTINCT %1) + sum(%1 IS NULL) FROM %2").arg(k, TransferSql::inFile(table));
    FastQuery q(db, sql);
    if (q.next() && q.whole(0) != 0)
        refuse(QStringLiteral("its table %1 numbers two rows alike or one not at all in %2").arg(table, key));
}

} // namespace

namespace TransferCheck {

TransferContents check(Connection& db)
{
    // Comes before checkValues, whose statement calls the function xfer_misfit.
    TransferFits::install(db);
    QString findings;
    try {
        findings = db.scalar(QStringLiteral("PRAGMA xfer.quick_check(1)")).toString();
    } catch (const VeskError& e) {
        refuse(QStringLiteral("it is not a database file that can be read (%1)").arg(e.description().left(200)));
    }
    if (findings != QLatin1String("ok"))
        refuse(QStringLiteral("it is damaged (%1)").arg(findings.left(200)));
    const int id = db.scalar(QStringLiteral("PRAGMA xfer.application_id")).toInt();
    // Tested apart from the next condition only so that someone who picks the program's own
    // database gets a message that says so.
    if (id == Schema::ApplicationId)
        refuse(QStringLiteral("it is a database of the program, not a report's transfer file"));
    if (id != TransferFile::ApplicationId)
        refuse(QStringLiteral("it is not a transfer file of this program"));
    TransferContents contents;
    contents.version = db.scalar(QStringLiteral("PRAGMA xfer.user_version")).toInt();
    if (contents.version > Schema::latestVersion())
        refuse(QStringLiteral("it was written by a newer version of the program (schema version %1)").arg(contents.version));
    // A database whose user_version was never set reports 0 and is refused here.
    if (contents.version < 1)
        refuse(QStringLiteral("it holds no report"));

    const FileTables tables = fileTables(db);
    if (!tables.names.contains(QStringLiteral("policymaster")))
        refuse(QStringLiteral("it lacks the table PolicyMaster"));
    const QStringList policyColumns = tables.columnsOf(QStringLiteral("PolicyMaster"));
    if (!policyColumns.contains(QStringLiteral("Shiftto"), Qt::CaseInsensitive))
        refuse(QStringLiteral("its table PolicyMaster lacks the column Shiftto"));
    // Later statements read PolicyMaster without a WHERE clause and rely on there being exactly
    // one row.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM xfer.PolicyMaster")).toLongLong() != 1)
        refuse(QStringLiteral("its table PolicyMaster does not hold exactly one report"));
    const QVariant shiftto = db.scalar(QStringLiteral("SELECT Shiftto FROM xfer.PolicyMaster"));
    contents.shiftto = TransferKinds::programCode(shiftto.toString());
    // The type of the stored value is tested as well as its text, because a number or a NULL would
    // also convert to a string.
    if (shiftto.metaType().id() != QMetaType::QString || contents.shiftto.size() > 4)
        refuse(QStringLiteral("its report is of no known kind"));
    contents.kind = TransferKinds::forShiftto(contents.shiftto);
    if (contents.kind.tables.isEmpty())
        refuse(QStringLiteral("its report is of the unknown kind '%1'").arg(contents.shiftto));

    // What the file holds first: each table with its columns, then each one's count of rows,
    // then their values, against the local tables' columns, read together here.
    QStringList local;
    for (const TransferTable& t : contents.kind.tables)
        local << t.name;
    // Loads the local columns of all the kind's tables together, before the checks below ask for
    // them one table at a time.
    db.readTableInfo(local);
    const SchemaCatalog& catalog = catalogOf(contents.version);
    QHash<QString, QStringList> fileColumns;
    for (const TransferTable& t : contents.kind.tables) {
        const auto found = tables.names.constFind(t.name.toCaseFolded());
        if (found == tables.names.constEnd())
            refuse(QStringLiteral("it lacks the table %1").arg(t.name));
        const QStringList columns = tables.columnsOf(*found);
        QStringList required;
        // The columns demanded are those of the file's own schema version, so an older file is not
        // refused for lacking a column added later. Columns beyond these are not refused here.
        if (const SchemaTable* known = catalog.table(t.name))
            required = known->columns;
        else
            refuse(QStringLiteral("its table %1 is not one of its schema version %2").arg(t.name).arg(contents.version));
        for (const QString& column : required)
            if (!columns.contains(column, Qt::CaseInsensitive))
                refuse(QStringLiteral("its table %1 lacks the column %2").arg(t.name, column));
        fileColumns.insert(t.name, columns);
    }
    // Counting comes before reading values, so a table with far too many rows is turned away
    // without its contents being examined.
    const QHash<QString, qint64> rows = rowCounts(db, contents.kind.tables);
    for (const TransferTable& t : contents.kind.tables)
        if (rows.value(t.name) > t.maxRows)
            refuse(QStringLiteral("its table %1 holds %2 rows, more than a report has").arg(t.name).arg(rows.value(t.name)));
    contents.rows = rows;
    for (const TransferTable& t : contents.kind.tables) {
        if (!contents.holdsRows(t))
            continue; // every check below is of rows
        // Values are checked even in a table that is not copied itself if its keys are mapped or
        // its rows were selected. The required and unique checks concern only rows that will be
        // inserted.
        if (t.imported || t.keysMapped || t.rows == TransferRows::Selected)
            checkValues(db, t, fileColumns.value(t.name));
        if (t.keysMapped)
            checkKeysUnique(db, t.name, t.rowKey);
        if (t.imported) {
            checkRequired(db, t, fileColumns.value(t.name));
            checkUnique(db, t, fileColumns.value(t.name));
        }
    }
    // Returns the reason as text, and empty text means there is none.
    const QString photos = PhotoTransfer::refusal(db, tables.columns.of(QLatin1String(PhotoTransfer::TableName)));
    if (!photos.isEmpty())
        refuse(photos);
    contents.columns = tables.columns;
    return contents;
}

} // namespace TransferCheck

// A refusal by check() is thrown outside the try block, so it is not caught and wrapped in a
// second message. If it throws, the destructor of this class does not run, but the finished member
// `m_file` is still destroyed.
CheckedTransferFile::CheckedTransferFile(Connection& db, const QString& path)
{
    try {
        m_file = std::make_unique<AttachedFile>(db, path, AttachedFile::Mode::ReadOnly);
        // The file's shared lock taken by its first read is held until it is detached, not taken
        // and given back by every statement of the check and the copy.
        db.execute(QStringLiteral("PRAGMA %1.locking_mode = EXCLUSIVE").arg(QLatin1String(TransferFile::SchemaName)));
    } catch (const VeskError& e) {
        refuse(QStringLiteral("it is not a database file that can be read (%1)").arg(e.description().left(200)));
    }
    m_contents = TransferCheck::check(db);
}

// Defaulted here, where AttachedFile is a complete type, as the unique_ptr needs in order to
// delete it.
CheckedTransferFile::~CheckedTransferFile() = default;

// `m_contents` is untouched, so what the check found can still be read afterwards.
void CheckedTransferFile::detach()
{
    m_file->detach();
}

} // namespace vesk
