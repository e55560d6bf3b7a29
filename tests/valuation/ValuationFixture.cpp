#include "ValuationFixture.h"

#include "platform/db/Connection.h"

namespace vesk::test {

ValuationFolder::ValuationFolder()
{
    m_folder.connect();
    DbCon().execute(QStringLiteral("UPDATE TitelMaster SET Companyname = ?, HeaderLeft = ?, Licence = ?"),
                    {QStringLiteral("SAMPLE SURVEYORS & VALUERS"), QStringLiteral("12, Station Road, Pune 411001"),
                     QStringLiteral("SLA-4521")});
}

int ValuationFolder::addGroup(const QString& name)
{
    const int id = DbCon().scalar(QStringLiteral("SELECT IFNULL(MAX(GroupID), 0) + 1 FROM GroupMaster")).toInt();
    DbCon().execute(QStringLiteral("INSERT INTO GroupMaster (GroupID, Groupnm) VALUES (?, ?)"), {id, name});
    return id;
}

qint64 ValuationFolder::count(const QString& table)
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

} // namespace vesk::test
