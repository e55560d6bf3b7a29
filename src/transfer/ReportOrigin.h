#pragma once

#include <QString>
#include <QVariant>

namespace vesk {

class Connection;

// Where a report comes from: the installation that first exported it (PolicyMaster.ExportOrigin,
// this database's identity for a report of its own) and its number there (ExportId). Only a
// report's own first export sets them; a copy added from a transfer file keeps the file's.
namespace ReportOrigin {

// This database's identity, made once when its schema was built (the database the build lays
// out gets its own at the program's first open of it).
QString installation(Connection& db);

// The SQL that gives a report of `schema` ("main", "xfer") its origin at its first export; a
// report that has one, or a copy of unknown origin (an ExportId without ExportOrigin), keeps it.
// Binds the installation.
QString firstExportSql(const QString& schema);

// Whether the local report is its own origin: exported from here under its own number.
bool isOwnOrigin(Connection& db, qint32 transactionno);

} // namespace ReportOrigin
} // namespace vesk
