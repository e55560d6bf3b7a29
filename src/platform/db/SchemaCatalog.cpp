/*
 * Describes the tables of a schema version by running the ladder's steps in an in-memory database
 * and reading back what they made. The result serves as the pattern against which a real database
 * is compared, table by table. Names are compared through Collation, not by exact spelling.
 */
#include "platform/db/SchemaCatalog.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/TableInfo.h"

#include <QSqlQuery>

namespace vesk {

namespace {

// The primary key comes as column indexes; their order is kept, because it is part of the key.
QStringList keyOf(const TableInfo& t)
{
    QStringList key;
    for (int k : t.primaryKey())
        key << t.column(k).name;
    return key;
}

// Position matters: a key on (A, B) is not the same as one on (B, A).
bool sameNames(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!Collation::equal(a.at(i), b.at(i)))
            return false;
    return true;
}

} // namespace

SchemaCatalog::SchemaCatalog(const SchemaLadder& ladder, int version)
{
    Connection memory;
    memory.openInMemory();
    ladder.runSteps(memory, 0, version);
    // The underscore is a wildcard in LIKE; escaped, it leaves out only SQLite's own "sqlite_"
    // tables.
    QSqlQuery q = memory.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT "
                                              "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (q.next())
        m_tables.append({q.value(0).toString(), q.value(1).toString(), {}, {}, {}});
    q.finish();
    for (SchemaTable& t : m_tables) {
        // Indexes that SQLite makes itself for PRIMARY KEY and UNIQUE constraints have no SQL text
        // and are left out.
        QSqlQuery ix = memory.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                                   "AND sql IS NOT NULL ORDER BY rowid"),
                                    {t.name});
        while (ix.next())
            t.indexSql << ix.value(0).toString();
        ix.finish();
        const TableInfo& info = memory.tableInfo(t.name);
        for (int c = 0; c < info.columnCount(); ++c)
            t.columns << info.column(c).name;
        t.key = keyOf(info);
    }
}

const SchemaTable* SchemaCatalog::table(const QString& name) const
{
    for (const SchemaTable& t : m_tables)
        if (Collation::equal(t.name, name))
            return &t;
    return nullptr;
}

// Further tables or columns in the database are no mismatch, and column types and indexes are not
// compared.
QString SchemaCatalog::firstMismatch(Connection& connection) const
{
    for (const SchemaTable& t : m_tables) {
        if (!connection.tableExists(t.name))
            return t.name;
        const TableInfo& info = connection.tableInfo(t.name);
        for (const QString& column : t.columns)
            if (info.indexOf(column) < 0)
                return t.name;
        if (!sameNames(keyOf(info), t.key))
            return t.name;
    }
    return {};
}

} // namespace vesk
