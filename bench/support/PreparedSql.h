#pragma once

#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace vesk::bench {

// SQLite's own statement for a query, prepared and its values bound by their types (whole
// numbers and truth values as integers, reals as reals, the rest as text); the benchmark
// ends with a message when SQLite refuses the query. The caller finalizes it.
sqlite3_stmt* preparedSql(sqlite3* db, const QString& sql, const QVariantList& params);

} // namespace vesk::bench
