#pragma once

#include "platform/db/TableInfo.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace vesk {

// The columns of many of a database's tables read together. A table's columns follow from its
// definition alone (its CREATE statement in the schema), so the columns of a definition read
// once are kept for the process and taken again, on any connection, while the table's
// definition is the same text; the others are read in one statement. Views are always read.
class TableDefinitions
{
public:
    // The tables of the names that SQLite's own lookup finds in the main database (letters A to
    // Z whatever their case), as TableInfo::read reads them; a name it does not find is left
    // out, and so is every name where the database holds a virtual table.
    static QList<TableInfo> read(const QSqlDatabase& db, const QStringList& tables);
};

} // namespace vesk
