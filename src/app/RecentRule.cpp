/*
 * Removes the saved recent list once PolicyMaster is empty, as its entries would then name reports
 * that no longer exist.
 */
#include "app/RecentRule.h"

#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"

#include <QFile>

namespace vesk {

void forgetRecentWhenNoReports()
{
    const bool anyReport =
        DbCon().scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM PolicyMaster)")).toInt() != 0;
    const QString recent = programPath(QStringLiteral("Recent"));
    if (!anyReport && QFile::exists(recent))
        QFile::remove(recent);
}

} // namespace vesk
