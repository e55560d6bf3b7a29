/*
 * Stores the valuation letter's groups in GroupMaster and tells whether other tables refer to one.
 * Deleting does not look at those uses, so a caller that must keep used groups has to ask
 * Group_InUse first.
 */
#include "masters/ValuationGroupStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::ValuationGroupStore {

namespace {

// The valuation tables come with the valuation letters; before they exist nothing uses a group.
bool usedIn(const QString& table, qint64 groupId)
{
    // The existence test must stand first: it keeps the count from running on a missing table. A
    // table name cannot be a bound parameter, so it is joined into the text; the callers here pass
    // fixed names only.
    return DbCon().tableExists(table) && DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                                                            QStringLiteral(" WHERE GrouPiD = ?"),
                                                        {groupId})
                                                 .toInt() > 0;
}

} // namespace

void openGroups(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT GroupMaster.* FROM GroupMaster ORDER BY rowid"));
}

bool Group_InUse(qint64 groupId, bool withLetters)
{
    if (groupId <= 0)
        return false;
    // A group found only in ValuationTransaction counts as used when withLetters is true and as
    // unused when it is false.
    return usedIn(QStringLiteral("ValuationFormat"), groupId) ||
           (withLetters && (usedIn(QStringLiteral("ValuationTransaction"), groupId) ||
                            usedIn(QStringLiteral("ValuationMachinTran"), groupId)));
}

qint64 saveGroup(qint64 groupId, const QString& name)
{
    RowChecks::requireText(name, NoGroupName);
    // The query supplies the highest number for a new row. If group 8 was the highest and is
    // deleted, leaving 7, the next new group is 8 again.
    return writeRow(QStringLiteral("GroupMaster"), QStringLiteral("GroupID"), groupId,
                    QStringLiteral("SELECT Max(GroupMaster.GroupID) AS MaxOfGroupID FROM GroupMaster"),
                    [&](Recordset& rs) { rs.setValue(QStringLiteral("Groupnm"), name); });
}

void deleteGroup(qint64 groupId)
{
    DbCon().execute(QStringLiteral("DELETE FROM GroupMaster WHERE GroupID = ?"), {groupId});
}

} // namespace vesk::ValuationGroupStore
