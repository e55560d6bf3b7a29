#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

class Connection;
class SchemaLadder;

// One table as the schema steps make it: its statements and the names of its columns.
struct SchemaTable
{
    QString name;
    QString createSql;
    QStringList indexSql;
    QStringList columns;
    QStringList key; // primary key columns, in key order
};

// The tables a database holds at a version of the ladder, read from a copy made in
// memory by the ladder's own steps: the one source of the schema's statements.
class SchemaCatalog
{
public:
    SchemaCatalog(const SchemaLadder& ladder, int version);

    const QList<SchemaTable>& tables() const { return m_tables; }
    // The table of that name (letter case as VESK_NOCASE), or null.
    const SchemaTable* table(const QString& name) const;

    // The first table of the catalog that the database lacks, or has without one of its
    // columns or with another key; empty when the database holds every table.
    QString firstMismatch(Connection& connection) const;

private:
    QList<SchemaTable> m_tables;
};

} // namespace vesk
