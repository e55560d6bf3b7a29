#include "masters/AssessmentGroupStore.h"

#include "masters/MasterSql.h"
#include "platform/db/Recordset.h"

namespace vesk::AssessmentGroupStore {

namespace {
constexpr int LastClosed = 2;
constexpr int LastNameOnly = 13;
} // namespace

int groupcodeOfKind(const QString& kind)
{
    return kind == Kinds.first() ? 1 : 2;
}

Protection protectionOf(int subgroupcode)
{
    if (subgroupcode <= LastClosed)
        return Protection::Closed;
    return subgroupcode <= LastNameOnly ? Protection::NameOnly : Protection::Free;
}

void openGroups(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT AssesmentGroup2.* FROM AssesmentGroup2 ORDER BY rowid"));
}

std::optional<Group> readGroup(int subgroupcode)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM AssesmentGroup2 WHERE Subgroupcode = ?"), {subgroupcode});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return Group{subgroupcode, rs.text(QStringLiteral("SubgroupName")), rs.value(QStringLiteral("Groupcode")).toInt(),
                 rs.text(QStringLiteral("Sparlab")), rs.text(QStringLiteral("SubGroup"))};
}

int saveGroup(int subgroupcode, const QString& name, const QString& kind)
{
    const int groupcode = groupcodeOfKind(kind);
    return MasterSql::writeRow(QStringLiteral("AssesmentGroup2"), QStringLiteral("Subgroupcode"), subgroupcode, {},
                               [&](Recordset& rs) {
                                   rs.setValue(QStringLiteral("SubgroupName"), name);
                                   rs.setValue(QStringLiteral("Sparlab"), MainGroups.at(groupcode - 1));
                                   rs.setValue(QStringLiteral("SubGroup"), kind);
                                   rs.setValue(QStringLiteral("Groupcode"), groupcode);
                               });
}

} // namespace vesk::AssessmentGroupStore
