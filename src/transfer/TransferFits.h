#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

class Connection;
struct ColumnInfo;

// Whether the values of a transfer file's row fit the local columns, in SQL: one call of
// xfer_misfit(plan, v1, v2, ...) per row gives 0, or the place (from 1) of the first value
// that the local column would not take. `plan` names each value's test and is built here,
// never from a file.
namespace TransferFits {

// At most this many values go to one call, within SQLite's limit on a function's arguments.
inline constexpr int ValuesPerCall = 100;

// Makes xfer_misfit() known to the connection, once.
void install(Connection& db);

// The plan of the columns' tests, for values of the columns in that order.
QString planOf(const QList<const ColumnInfo*>& columns);

// The kind of value a column takes, in words: "a whole number of 32 bits".
QString kindOfValue(const ColumnInfo& c);

} // namespace TransferFits
} // namespace vesk
