/*
 * Reads this database's identity and compares or combines it with a report's export fields.
 */
#include "transfer/ReportOrigin.h"

#include "platform/db/Connection.h"

namespace vesk::ReportOrigin {

QString installation(Connection& db)
{
    return db.scalar(QStringLiteral("SELECT InstallationId FROM main.Installation LIMIT 1")).toString();
}

// A NULL ExportId counts as 0, and a second run changes nothing because ExportOrigin is then set.
QString firstExportSql(const QString& schema)
{
    return QStringLiteral("UPDATE %1.PolicyMaster SET ExportId = Transactionno, ExportOrigin = ? "
                          "WHERE ExportOrigin IS NULL AND coalesce(ExportId, 0) = 0")
        .arg(schema);
}

// Without an Installation row the comparison is with NULL, so the answer is false.
bool isOwnOrigin(Connection& db, qint32 transactionno)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM main.PolicyMaster WHERE Transactionno = ? AND ExportId = Transactionno "
                                    "AND ExportOrigin = (SELECT InstallationId FROM main.Installation LIMIT 1)"),
                     {transactionno})
               .toInt()
        > 0;
}

} // namespace vesk::ReportOrigin
