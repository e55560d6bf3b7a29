#include "transfer/TransferCheck.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/SchemaCatalog.h"
#include "platform/db/SqliteHandle.h"
#include "transfer/AttachedFile.h"
#include "transfer/PhotoTransfer.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferKinds.h"
#include "transfer/TransferSql.h"

#include <QHash>
#include <QMutex>
#include <cmath>
#include <limits>
#include <memory>

#include <sqlite3.h>

namespace vesk {

namespace {

using TransferCheck::LongestText;

[[noreturn]] void refuse(const QString& why)
{
    throw VeskError(ErrNo::UnrecognizedFormat, QStringLiteral("The file cannot be imported: %1. Nothing was copied.").arg(why));
}

// The tables of a schema version, built once per version.
const SchemaCatalog& catalogOf(int version)
{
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
    QStringList columnsOf(const QString& table) const
    {
        const QString folded = table.toCaseFolded();
        const auto computed = columns.computed.constFind(folded);
        if (computed != columns.computed.cend())
            refuse(QStringLiteral("its table %1 has a computed column %2").arg(table, *computed));
        return columns.columns.value(folded);
    }
};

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
    const QVariant withoutRowid =
        db.scalar(QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'xfer' AND wr = 1 ORDER BY name LIMIT 1"));
    if (!withoutRowid.isNull())
        refuse(QStringLiteral("its table %1 has no row ids, which a table of a transfer file always has").arg(withoutRowid.toString()));
    tables.columns = TransferSql::fileColumns(db);
    return tables;
}

// What xfer_fits(value, test, limit) asks of a value besides Null.
enum class Fits { Whole32, Whole64, YesNo, Single, Double, Date, Text, Any };

// The characters of a text as SQLite's length() counts them.
qint64 charactersOf(const unsigned char* z)
{
    qint64 n = 0;
    while (*z) {
        ++n;
        if (*(z++) >= 0xc0)
            while ((*z & 0xc0) == 0x80)
                ++z;
    }
    return n;
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

int number(const unsigned char* z, int from, int digits)
{
    int n = 0;
    for (int i = from; i < from + digits; ++i)
        n = n * 10 + (z[i] - '0');
    return n;
}

// A date of the calendar as the program stores it, "2024-03-12", and a time after it at most.
bool isStoredDate(const unsigned char* z)
{
    const qint64 length = charactersOf(z);
    if (length < 10 || length > 19)
        return false;
    for (int i = 0; i < 10; ++i)
        if (i == 4 || i == 7 ? z[i] != '-' : !isDigit(z[i]))
            return false;
    const int year = number(z, 0, 4);
    const int month = number(z, 5, 2);
    const int day = number(z, 8, 2);
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > days[month - 1] || (month == 2 && day == 29 && !leap))
        return false;
    if (length == 10)
        return true;
    if (z[10] != ' ' && z[10] != 'T')
        return false;
    for (int i = 11; i < length; ++i)
        if (!isDigit(z[i]) && z[i] != ':' && z[i] != '.')
            return false;
    return true;
}

bool fits(sqlite3_value* v, Fits test, qint64 limit)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return true;
    const bool whole = type == SQLITE_INTEGER;
    switch (test) {
    case Fits::Whole32:
        return whole && sqlite3_value_int64(v) >= std::numeric_limits<qint32>::min()
            && sqlite3_value_int64(v) <= std::numeric_limits<qint32>::max();
    case Fits::Whole64:
        return whole;
    case Fits::YesNo:
        return whole && (sqlite3_value_int64(v) == 0 || sqlite3_value_int64(v) == 1);
    case Fits::Single:
        return whole || (type == SQLITE_FLOAT && std::fabs(sqlite3_value_double(v)) <= 3.4028234e38);
    case Fits::Double:
        return whole || type == SQLITE_FLOAT;
    case Fits::Date:
        return type == SQLITE_TEXT && isStoredDate(sqlite3_value_text(v));
    case Fits::Text:
        return type == SQLITE_TEXT && charactersOf(sqlite3_value_text(v)) <= limit;
    case Fits::Any:
        if (type == SQLITE_TEXT)
            return charactersOf(sqlite3_value_text(v)) <= limit;
        return type != SQLITE_BLOB || sqlite3_value_bytes(v) <= limit;
    }
    return false;
}

void fitsFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_int(ctx, fits(argv[0], Fits(sqlite3_value_int(argv[1])), sqlite3_value_int64(argv[2])) ? 1 : 0);
}

// Makes xfer_fits() known to the connection, once: one call per value instead of SQL's
// typeof, length and comparisons keeps the check of a long report short.
void installFits(Connection& db)
{
    sqlite3* handle = sqliteHandleOf(db.database());
    sqlite3_stmt* probe = nullptr;
    const bool known = sqlite3_prepare_v2(handle, "SELECT xfer_fits(NULL, 0, 0)", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (known)
        return;
    if (sqlite3_create_function_v2(handle, "xfer_fits", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                   fitsFunction, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw VeskError(ErrNo::ProviderError, QStringLiteral("The check of a transfer file could not be prepared: %1")
                                                  .arg(QString::fromUtf8(sqlite3_errmsg(handle))));
}

// The condition a value of the local column meets.
QString valueCondition(const ColumnInfo& c)
{
    Fits test = Fits::Any;
    qint64 limit = 0;
    switch (c.kind) {
    case ColumnKind::Integer:
        test = c.rowidAlias ? Fits::Whole64 : Fits::Whole32;
        break;
    case ColumnKind::Boolean:
        test = Fits::YesNo;
        break;
    case ColumnKind::Single:
        test = Fits::Single;
        break;
    case ColumnKind::Double:
        test = Fits::Double;
        break;
    case ColumnKind::Date:
        test = Fits::Date;
        break;
    case ColumnKind::Text:
        test = Fits::Text;
        limit = c.maxLength > 0 ? c.maxLength : LongestText;
        break;
    case ColumnKind::Memo:
        test = Fits::Text;
        limit = LongestText;
        break;
    case ColumnKind::Blob:
    case ColumnKind::Other:
        limit = LongestText;
        break;
    }
    return QStringLiteral("xfer_fits(x.%1, %2, %3)").arg(TransferSql::quoted(c.name)).arg(int(test)).arg(limit);
}

QString kindOfValue(const ColumnInfo& c)
{
    switch (c.kind) {
    case ColumnKind::Integer:
        return c.rowidAlias ? QStringLiteral("a whole number") : QStringLiteral("a whole number of 32 bits");
    case ColumnKind::Boolean:
        return QStringLiteral("a yes or no");
    case ColumnKind::Single:
    case ColumnKind::Double:
        return QStringLiteral("a number");
    case ColumnKind::Date:
        return QStringLiteral("a date");
    case ColumnKind::Text:
        return QStringLiteral("a text of at most %1 characters").arg(c.maxLength > 0 ? c.maxLength : LongestText);
    default:
        return QStringLiteral("a text of at most %1 characters").arg(LongestText);
    }
}

void checkValues(Connection& db, const TransferTable& t, const QStringList& fileColumns)
{
    const QString& table = t.name;
    const TableInfo& local = db.tableInfo(table);
    QList<const ColumnInfo*> checked;
    QStringList conditions;
    for (int i = 0; i < local.columnCount(); ++i) {
        const ColumnInfo& c = local.column(i);
        if (!fileColumns.contains(c.name, Qt::CaseInsensitive))
            continue;
        const TransferColumnLink* link = t.link(c.name);
        if (link && link->link == TransferLink::KindCode)
            continue; // checked as the report's kind, and stored as the program writes it
        conditions << valueCondition(c);
        checked << &c;
    }
    if (conditions.isEmpty())
        return;
    // Whether any row fails; only then which column.
    const QString file = TransferSql::inFile(table);
    const QString anyBad = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 AS x WHERE NOT (%2))")
                               .arg(file, conditions.join(QStringLiteral(" AND ")));
    if (db.scalar(anyBad).toInt() == 0)
        return;
    QStringList cases;
    for (qsizetype i = 0; i < conditions.size(); ++i)
        cases << QStringLiteral("WHEN NOT %1 THEN %2").arg(conditions.at(i)).arg(i);
    const QString sql = QStringLiteral("SELECT bad FROM (SELECT CASE %1 END AS bad FROM %2 AS x) WHERE bad IS NOT NULL LIMIT 1")
                            .arg(cases.join(QLatin1Char(' ')), file);
    const QVariant bad = db.scalar(sql);
    if (!bad.isNull()) {
        const ColumnInfo& c = *checked.at(bad.toInt());
        refuse(QStringLiteral("its column %1.%2 holds a value that is not %3").arg(table, c.name, kindOfValue(c)));
    }
}

// The rows of each table, counted in one statement.
QHash<QString, qint64> rowCounts(Connection& db, const QList<TransferTable>& tables)
{
    QStringList counts;
    for (const TransferTable& t : tables)
        counts << QStringLiteral("(SELECT count(*) FROM %1)").arg(TransferSql::inFile(t.name));
    QSqlQuery q = db.query(QStringLiteral("SELECT ") + counts.join(QStringLiteral(", ")));
    QHash<QString, qint64> result;
    if (q.next())
        for (qsizetype i = 0; i < tables.size(); ++i)
            result.insert(tables.at(i).name, q.value(int(i)).toLongLong());
    q.finish();
    return result;
}

// The columns of a local table that hold a value on every row, and those of its unique keys.
QStringList requiredColumns(Connection& db, const QString& table)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main') WHERE \"notnull\" = 1 ORDER BY cid"), {table});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// A required column is refused empty where the import takes the file's value.
void checkRequired(Connection& db, const TransferTable& t, const QStringList& fileColumns)
{
    const TableInfo& local = db.tableInfo(t.name);
    QStringList checked;
    for (const QString& name : requiredColumns(db, t.name)) {
        const int index = local.indexOf(name);
        if (index >= 0 && t.takesFileValue(name, local.column(index).rowidAlias) && fileColumns.contains(name, Qt::CaseInsensitive))
            checked << name;
    }
    for (const QString& name : checked)
        if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2 IS NULL)").arg(TransferSql::inFile(t.name), TransferSql::quoted(name)))
                .toInt())
            refuse(QStringLiteral("its column %1.%2 holds no value, where the program requires one").arg(t.name, name));
}

struct UniqueKey
{
    QStringList columns;
    QStringList collations;
};

QList<UniqueKey> uniqueKeys(Connection& db, const QString& table)
{
    QSqlQuery list = db.query(QStringLiteral("SELECT name FROM pragma_index_list(?, 'main') WHERE \"unique\" = 1 ORDER BY name"), {table});
    QStringList indexes;
    while (list.next())
        indexes << list.value(0).toString();
    list.finish();
    QList<UniqueKey> keys;
    for (const QString& index : indexes) {
        QSqlQuery q = db.query(QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?, 'main') WHERE key = 1 ORDER BY seqno"), {index});
        UniqueKey key;
        bool plain = true;
        while (q.next()) {
            plain = plain && !q.isNull(0);
            key.columns << q.value(0).toString();
            key.collations << q.value(1).toString();
        }
        if (plain && !key.columns.isEmpty())
            keys << key;
    }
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
            const bool rowKey = index >= 0 && (local.column(index).rowidAlias || name.compare(t.rowKey, Qt::CaseInsensitive) == 0);
            fresh = fresh || rowKey; // a new row number for every row
            if (index >= 0 && t.takesFileValue(name, local.column(index).rowidAlias) && fileColumns.contains(name, Qt::CaseInsensitive)) {
                taken << QStringLiteral("x.%1 COLLATE %2").arg(TransferSql::quoted(name), TransferSql::quoted(key.collations.at(i)));
                named << name;
            }
        }
        if (fresh)
            continue;
        // The other columns are the same on every row: the report's number, a chosen master, a default.
        QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 AS x").arg(TransferSql::inFile(t.name));
        if (!taken.isEmpty()) {
            QStringList notNull;
            for (const QString& name : named)
                notNull << QStringLiteral("x.%1 IS NOT NULL").arg(TransferSql::quoted(name));
            sql += QStringLiteral(" WHERE %1 GROUP BY %2").arg(notNull.join(QStringLiteral(" AND ")), taken.join(QStringLiteral(", ")));
        }
        sql += QStringLiteral(" HAVING count(*) > 1)");
        if (db.scalar(sql).toInt())
            refuse(named.isEmpty() ? QStringLiteral("its table %1 holds more than one row, where a report has one").arg(t.name)
                                   : QStringLiteral("its table %1 holds two rows alike in %2, which the program keeps apart")
                                         .arg(t.name, named.join(QStringLiteral(", "))));
    }
}

void checkKeysUnique(Connection& db, const QString& table, const QString& key)
{
    const QString k = TransferSql::quoted(key);
    const QString sql = QStringLiteral("SELECT count(*) - count(DISTINCT %1) + sum(%1 IS NULL) FROM %2").arg(k, TransferSql::inFile(table));
    if (db.scalar(sql).toLongLong() != 0)
        refuse(QStringLiteral("its table %1 numbers two rows alike or one not at all in %2").arg(table, key));
}

} // namespace

namespace TransferCheck {

TransferContents check(Connection& db)
{
    installFits(db);
    QString findings;
    try {
        findings = db.scalar(QStringLiteral("PRAGMA xfer.quick_check(1)")).toString();
    } catch (const VeskError& e) {
        refuse(QStringLiteral("it is not a database file that can be read (%1)").arg(e.description().left(200)));
    }
    if (findings != QLatin1String("ok"))
        refuse(QStringLiteral("it is damaged (%1)").arg(findings.left(200)));
    const int id = db.scalar(QStringLiteral("PRAGMA xfer.application_id")).toInt();
    if (id == Schema::ApplicationId)
        refuse(QStringLiteral("it is a database of the program, not a report's transfer file"));
    if (id != TransferFile::ApplicationId)
        refuse(QStringLiteral("it is not a transfer file of this program"));
    TransferContents contents;
    contents.version = db.scalar(QStringLiteral("PRAGMA xfer.user_version")).toInt();
    if (contents.version > Schema::latestVersion())
        refuse(QStringLiteral("it was written by a newer version of the program (schema version %1)").arg(contents.version));
    if (contents.version < 1)
        refuse(QStringLiteral("it holds no report"));

    const FileTables tables = fileTables(db);
    if (!tables.names.contains(QStringLiteral("policymaster")))
        refuse(QStringLiteral("it lacks the table PolicyMaster"));
    const QStringList policyColumns = tables.columnsOf(QStringLiteral("PolicyMaster"));
    if (!policyColumns.contains(QStringLiteral("Shiftto"), Qt::CaseInsensitive))
        refuse(QStringLiteral("its table PolicyMaster lacks the column Shiftto"));
    if (db.scalar(QStringLiteral("SELECT count(*) FROM xfer.PolicyMaster")).toLongLong() != 1)
        refuse(QStringLiteral("its table PolicyMaster does not hold exactly one report"));
    const QVariant shiftto = db.scalar(QStringLiteral("SELECT Shiftto FROM xfer.PolicyMaster"));
    contents.shiftto = TransferKinds::programCode(shiftto.toString());
    if (shiftto.metaType().id() != QMetaType::QString || contents.shiftto.size() > 4)
        refuse(QStringLiteral("its report is of no known kind"));
    contents.kind = TransferKinds::forShiftto(contents.shiftto);
    if (contents.kind.tables.isEmpty())
        refuse(QStringLiteral("its report is of the unknown kind '%1'").arg(contents.shiftto));

    // What the file holds first: each table with its columns, then each one's count of rows,
    // then their values.
    const SchemaCatalog& catalog = catalogOf(contents.version);
    QHash<QString, QStringList> fileColumns;
    for (const TransferTable& t : contents.kind.tables) {
        const auto found = tables.names.constFind(t.name.toCaseFolded());
        if (found == tables.names.constEnd())
            refuse(QStringLiteral("it lacks the table %1").arg(t.name));
        const QStringList columns = tables.columnsOf(*found);
        QStringList required;
        if (const SchemaTable* known = catalog.table(t.name))
            required = known->columns;
        else
            refuse(QStringLiteral("its table %1 is not one of its schema version %2").arg(t.name).arg(contents.version));
        for (const QString& column : required)
            if (!columns.contains(column, Qt::CaseInsensitive))
                refuse(QStringLiteral("its table %1 lacks the column %2").arg(t.name, column));
        fileColumns.insert(t.name, columns);
    }
    const QHash<QString, qint64> rows = rowCounts(db, contents.kind.tables);
    for (const TransferTable& t : contents.kind.tables)
        if (rows.value(t.name) > t.maxRows)
            refuse(QStringLiteral("its table %1 holds %2 rows, more than a report has").arg(t.name).arg(rows.value(t.name)));
    for (const TransferTable& t : contents.kind.tables) {
        if (t.imported || t.keysMapped || t.rows == TransferRows::Selected)
            checkValues(db, t, fileColumns.value(t.name));
        if (t.keysMapped)
            checkKeysUnique(db, t.name, t.rowKey);
        if (t.imported) {
            checkRequired(db, t, fileColumns.value(t.name));
            checkUnique(db, t, fileColumns.value(t.name));
        }
    }
    const QString photos = PhotoTransfer::refusal(db);
    if (!photos.isEmpty())
        refuse(photos);
    return contents;
}

} // namespace TransferCheck

CheckedTransferFile::CheckedTransferFile(Connection& db, const QString& path)
{
    try {
        m_file = std::make_unique<AttachedFile>(db, path, AttachedFile::Mode::ReadOnly);
    } catch (const VeskError& e) {
        refuse(QStringLiteral("it is not a database file that can be read (%1)").arg(e.description().left(200)));
    }
    m_contents = TransferCheck::check(db);
}

CheckedTransferFile::~CheckedTransferFile() = default;

void CheckedTransferFile::detach()
{
    m_file->detach();
}

} // namespace vesk
