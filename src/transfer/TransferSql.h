#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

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

} // namespace TransferSql
} // namespace vesk
