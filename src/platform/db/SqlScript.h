#pragma once

#include <QStringList>

namespace vesk {

// Splits an SQL script into its statements at the semicolons that stand outside quotes
// and comments. Comments are dropped; empty statements are skipped.
QStringList splitSqlScript(const QString& script);

} // namespace vesk
