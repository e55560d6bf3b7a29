#pragma once

#include "platform/core/VeskError.h"

#include <QSqlError>

namespace vesk {

// A database error as a numbered error: Jet's number where one fits, the driver's
// message, and the SQL that failed so that a user's report can be diagnosed.
VeskError sqlError(const QSqlError& error, const QString& sql);

// The same from SQLite's own extended result code and message, for readers that use
// SQLite directly.
VeskError sqliteError(int extendedCode, const QString& message, const QString& sql);

// SQLite's primary result code of a driver error, or 0 when it carries none.
int sqliteResultCode(const QSqlError& error);

} // namespace vesk
