#pragma once

#include <QString>

namespace vesk {

// What a query reads, as far as writing through it goes. A query is updatable when it
// plainly reads one table: SELECT of columns, * or T.* FROM one table (optionally with
// an alias), then only WHERE, ORDER BY and LIMIT; no join, no second table, no
// sub-query, no compound, no DISTINCT, GROUP BY or aggregate.
class SingleTableQuery
{
public:
    explicit SingleTableQuery(const QString& sql);

    bool isUpdatable() const { return m_updatable; }
    // The table as named in the query, without quotes.
    const QString& table() const { return m_table; }
    // The query with more columns of the table read after its own ones: each of
    // `columns` is an already quoted column name, read as column `aliasPrefix`N.
    QString withColumns(const QStringList& columns, const QString& aliasPrefix) const;

private:
    QString m_sql;
    bool m_updatable = false;
    QString m_table;
    QString m_qualifier; // the alias, or the table as written
    qsizetype m_fromAt = -1; // where FROM starts
};

} // namespace vesk
