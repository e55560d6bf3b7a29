#pragma once

#include "platform/db/DatabaseError.h"

#include <QSqlError>

namespace vesk {

// A database error as a numbered error: Jet's number where one fits, the driver's
// message, and the SQL that failed so that a user's report can be diagnosed. A database that
// cannot be written to and a full disk are said in words (DatabaseError), their driver's
// message and SQL written to the log.
DatabaseError sqlError(const QSqlError& error, const QString& sql);

// The same from SQLite's own extended result code and message, for readers that use
// SQLite directly.
DatabaseError sqliteError(int extendedCode, const QString& message, const QString& sql);

// SQLite's primary result code of a driver error, or 0 when it carries none.
int sqliteResultCode(const QSqlError& error);

} // namespace vesk
