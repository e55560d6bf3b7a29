/*
 * Reads the columns of many tables with at most two statements, using a cache shared by the whole
 * process and guarded by a mutex. The first statement fetches each table's definition text and
 * takes the columns of known ones from the cache. The second reads the columns of the rest, which
 * are then added to the cache under their definitions. The result holds the cached tables first
 * and the newly read ones after them, so callers must match tables by name, not by position.
 */
#include "platform/db/TableDefinitions.h"

#include "platform/db/SqlErrors.h"
#include "platform/db/SqliteHandle.h"

#include <QHash>
#include <QMutex>

#include <sqlite3.h>

namespace vesk {

namespace {

// The columns of each definition read, by its text.
struct Kept
{
    QMutex mutex;
    QHash<QByteArray, TableInfo> byDefinition;
};

Kept& kept()
{
    static Kept k;
    return k;
}

// Past this many definitions (a schema changed again and again) the kept ones are let go.
constexpr qsizetype KeptLimit = 4096;

// One statement straight on SQLite, its values bound as texts, finalized when it goes.
class Statement
{
public:
    Statement(sqlite3* db, const QByteArray& sql, const QList<QByteArray>& values) : m_db(db), m_sql(sql)
    {
        if (sqlite3_prepare_v2(m_db, m_sql.constData(), int(m_sql.size()), &m_statement, nullptr) != SQLITE_OK)
            fail();
        // SQLITE_STATIC makes SQLite use the bytes in place, so the list of values must outlive
        // the statement.
        for (qsizetype i = 0; i < values.size(); ++i)
            if (sqlite3_bind_text(m_statement, int(i + 1), values.at(i).constData(), int(values.at(i).size()), SQLITE_STATIC)
                != SQLITE_OK)
                fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool next()
    {
        const int step = sqlite3_step(m_statement);
        if (step != SQLITE_ROW && step != SQLITE_DONE)
            fail();
        return step == SQLITE_ROW;
    }
    sqlite3_stmt* handle() const { return m_statement; }
    // Copies the bytes, because SQLite's own pointer is good only until the next step.
    QByteArray bytes(int column) const
    {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_blob(m_statement, column)), sqlite3_column_bytes(m_statement, column));
    }

private:
    [[noreturn]] void fail() const
    {
        throw sqliteError(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)), QString::fromUtf8(m_sql));
    }

    sqlite3* m_db;
    QByteArray m_sql;
    sqlite3_stmt* m_statement = nullptr;
};

// Gives numbered parameters, ?1, ?2, ?3 for a count of 3, matching the order in which Statement
// binds its values.
QByteArray places(qsizetype count)
{
    QByteArray list;
    for (qsizetype i = 0; i < count; ++i)
        list += (i == 0 ? "?" : ", ?") + QByteArray::number(i + 1);
    return list;
}

} // namespace

QList<TableInfo> TableDefinitions::read(const QSqlDatabase& db, const QStringList& tables)
{
    QList<TableInfo> found;
    if (tables.isEmpty())
        return found;
    sqlite3* handle = sqliteHandleOf(db);
    QList<QByteArray> names;
    for (const QString& table : tables)
        names << table.toUtf8();
    // A virtual table's own tables are told apart by its module, which only SQLite's list of
    // tables knows: with one in the database every table is left to TableInfo::read.
    QList<QByteArray> unknown;
    {
        Statement definitions(handle,
                              "SELECT name, type, sql, (SELECT count(*) FROM main.sqlite_master WHERE type = 'table' "
                              "AND sql LIKE 'CREATE VIRTUAL TABLE%') FROM main.sqlite_master "
                              "WHERE type IN ('table','view') AND name COLLATE NOCASE IN ("
                                  + places(names.size()) + ")",
                              names);
        // Held until the block ends. The mutex is not recursive, so the lock taken after the
        // second statement would deadlock if this one were still held.
        QMutexLocker lock(&kept().mutex);
        while (definitions.next()) {
            // The count is the same in every row, so the first row already decides. The empty
            // result tells the caller to read each table by itself.
            if (sqlite3_column_int(definitions.handle(), 3) != 0)
                return {};
            const QByteArray type = definitions.bytes(1);
            // Views never match: their columns come from the tables they select from, which can
            // change while the view's own text stays the same.
            const auto known = type == "table" ? kept().byDefinition.constFind(definitions.bytes(2)) : kept().byDefinition.cend();
            if (known == kept().byDefinition.cend()) {
                unknown << definitions.bytes(0);
                continue;
            }
            found << *known;
            found.last().m_name = QString::fromUtf8(definitions.bytes(0));
        }
    }
    if (unknown.isEmpty())
        return found;
    // The columns and the definition in one statement, so that they are of the same schema.
    Statement columns(handle,
                      "SELECT m.name, m.type, p.name, p.type, p.\"notnull\", p.pk, m.sql FROM main.sqlite_master AS m "
                      "JOIN pragma_table_info(m.name, 'main') AS p WHERE m.type IN ('table','view') AND m.name IN ("
                          + places(unknown.size()) + ") ORDER BY m.name, p.cid",
                      unknown);
    // State of the table being read: its key columns so far and its name. The definitions run
    // parallel to the tables appended from position first on, so that the two can be paired at the
    // end.
    QList<QPair<int, int>> keyOrder;
    QList<QByteArray> definitions;
    QByteArray table;
    qsizetype first = found.size();
    while (columns.next()) {
        const QByteArray name = columns.bytes(0);
        // The rows come sorted by table name, so a new name means the previous table is complete
        // and its key can be worked out. The test on the size catches the first row, which has no
        // table before it.
        if (found.size() == first || name != table) {
            if (found.size() > first)
                found.last().finishKey(keyOrder);
            keyOrder.clear();
            table = name;
            found.append(TableInfo());
            // An empty definition marks a view, which is not put into the cache below.
            definitions << (columns.bytes(1) == "table" ? columns.bytes(6) : QByteArray());
        }
        // addColumn reads the result columns 0 to 5 by position, so this statement must keep them
        // in the order of those in TableInfo.cpp; the definition comes after them.
        found.last().addColumn(columns.handle(), keyOrder);
    }
    if (found.size() > first)
        found.last().finishKey(keyOrder);
    QMutexLocker lock(&kept().mutex);
    // With 4000 kept and 97 new the sum is 4097, so the cache is emptied and then holds just the
    // new ones.
    if (kept().byDefinition.size() + definitions.size() > KeptLimit)
        kept().byDefinition.clear();
    for (qsizetype i = 0; i < definitions.size(); ++i)
        if (!definitions.at(i).isEmpty())
            kept().byDefinition.insert(definitions.at(i), found.at(first + i));
    return found;
}

} // namespace vesk
