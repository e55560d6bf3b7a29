/*
 * Reads and writes the AssesmentGroup2 records and tells by code how far each may be changed. The
 * protection is only an answer: saveGroup does not ask for it, so the caller must.
 */
#include "masters/AssessmentGroupStore.h"

#include "common/RowWrite.h"
#include "platform/db/Recordset.h"

namespace vesk::AssessmentGroupStore {

namespace {
constexpr int LastClosed = 2;
constexpr int LastNameOnly = 13;
} // namespace

// Any kind other than the first counts as 2.
int groupcodeOfKind(const QString& kind)
{
    return kind == Kinds.first() ? 1 : 2;
}

// The limits are inclusive: 2 is closed, 3 to 13 allow the name only, and 14 upwards is free. Zero
// and negative codes come out as closed.
Protection protectionOf(qint64 subgroupcode)
{
    if (subgroupcode <= LastClosed)
        return Protection::Closed;
    return subgroupcode <= LastNameOnly ? Protection::NameOnly : Protection::Free;
}

void openGroups(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT AssesmentGroup2.* FROM AssesmentGroup2 ORDER BY rowid"));
}

std::optional<Group> readGroup(qint64 subgroupcode)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM AssesmentGroup2 WHERE Subgroupcode = ?"),
                      {subgroupcode});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return Group{subgroupcode, rs.text(QStringLiteral("SubgroupName")),
                 rs.value(QStringLiteral("Groupcode")).toInt(), rs.text(QStringLiteral("Sparlab")),
                 rs.text(QStringLiteral("SubGroup"))};
}

qint64 saveGroup(qint64 subgroupcode, const QString& name, const QString& kind)
{
    const int groupcode = groupcodeOfKind(kind);
    return writeRow(QStringLiteral("AssesmentGroup2"), QStringLiteral("Subgroupcode"), subgroupcode, {},
                    [&](Recordset& rs) {
                        rs.setValue(QStringLiteral("SubgroupName"), name);
                        // Group codes start at 1 and list positions at 0, so code 2 takes the
                        // entry at position 1.
                        rs.setValue(QStringLiteral("Sparlab"), MainGroups.at(groupcode - 1));
                        rs.setValue(QStringLiteral("SubGroup"), kind);
                        rs.setValue(QStringLiteral("Groupcode"), groupcode);
                    });
}

} // namespace vesk::AssessmentGroupStore
