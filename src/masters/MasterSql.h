#pragma once

#include <QString>
#include <functional>

// Small pieces the master tables' queries share.
namespace vesk {
class Recordset;
}

namespace vesk::MasterSql {

// The bound LIKE pattern of a "contains" search (with ESCAPE '\'): the word's own % and _
// are plain characters.
QString containsPattern(const QString& word);
// The LIKE clause that goes with containsPattern.
inline QString containsClause() { return QStringLiteral(" LIKE ? ESCAPE '\\'"); }

// Adds a row to the table (key 0 or below) or rewrites the row of the key, in one
// transaction: setFields sets the fields on the row. A new row takes the first column of
// nextIdSql plus one as its key, or the database's counter when nextIdSql is empty. Values
// longer than their fields are refused (3163) and a key without a row is "no current
// record" (3021), both before anything is written. Table and key field come from the code.
// Returns the row's key.
int writeRow(const QString& table, const QString& keyField, int key, const QString& nextIdSql,
             const std::function<void(Recordset&)>& setFields);

} // namespace vesk::MasterSql
