#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace vesk {

// SQLite's own handle under an open connection of the Qt driver; refuses any other driver
// (-2147467259) and a closed connection (3704).
sqlite3* sqliteHandleOf(const QSqlDatabase& db);

} // namespace vesk
