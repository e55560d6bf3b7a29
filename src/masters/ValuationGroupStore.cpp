#include "masters/ValuationGroupStore.h"

#include "masters/MasterSql.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::ValuationGroupStore {

namespace {

// The valuation tables come with the valuation letters; before they exist nothing uses a group.
bool usedIn(const QString& table, int groupId)
{
    return DbCon().tableExists(table)
           && DbCon()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE GrouPiD = ?"),
                              {groupId})
                      .toInt()
                  > 0;
}

} // namespace

void openGroups(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT GroupMaster.* FROM GroupMaster ORDER BY rowid"));
}

bool Group_InUse(int groupId, bool withLetters)
{
    if (groupId <= 0)
        return false;
    return usedIn(QStringLiteral("ValuationFormat"), groupId)
           || (withLetters && usedIn(QStringLiteral("ValuationTransaction"), groupId));
}

int saveGroup(int groupId, const QString& name)
{
    return MasterSql::writeRow(QStringLiteral("GroupMaster"), QStringLiteral("GroupID"), groupId,
                               QStringLiteral("SELECT Max(GroupMaster.GroupID) AS MaxOfGroupID FROM GroupMaster"),
                               [&](Recordset& rs) { rs.setValue(QStringLiteral("Groupnm"), name); });
}

void deleteGroup(int groupId)
{
    DbCon().execute(QStringLiteral("DELETE FROM GroupMaster WHERE GroupID = ?"), {groupId});
}

} // namespace vesk::ValuationGroupStore
