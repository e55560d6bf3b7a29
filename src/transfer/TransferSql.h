#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vesk {

class Connection;
class TableInfo;

// Pieces of the transfer statements. Table and column names come from the schema and the kinds'
// declarations, never from a file; they are quoted all the same.
namespace TransferSql {

QString quoted(const QString& name);
// "xfer"."T"
QString inFile(const QString& table);
// "main"."T"
QString inMain(const QString& table);
// "a", "b", "c"
QString columnList(const QStringList& columns);
// The table's columns with their declared types, no keys or constraints.
QString createInFile(const QString& name, const TableInfo& table);

// Runs a CREATE of a table or index outside the main database (in the transfer file or the temp
// schema), or several of them separated by semicolons. It changes no table the connection has read, so the connection keeps the columns it
// read and its prepared statements, which execute() would let go after any CREATE.
void createOutsideMain(Connection& db, const QString& sql);

// The columns of every table of the attached transfer file, read in one statement.
struct FileColumns
{
    QHash<QString, QStringList> columns; // by the table's case-folded name
    QHash<QString, QString> computed;    // a table's first computed column, by its folded name

    QStringList of(const QString& table) const { return columns.value(table.toCaseFolded()); }
};
FileColumns fileColumns(Connection& db);

} // namespace TransferSql
} // namespace vesk
