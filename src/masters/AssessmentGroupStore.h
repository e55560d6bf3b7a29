#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vesk {

class Recordset;

// The assessment sub-groups (AssesmentGroup2): what the group editor may change of each,
// and its writes.
namespace AssessmentGroupStore {

// The main groups, in list order: position plus one is the Groupcode.
inline const QStringList MainGroups = {QStringLiteral("(SPARE PART)"), QStringLiteral("(LABOUR)")};
// The kinds of work, in list order.
inline const QStringList Kinds = {QStringLiteral("Parts"), QStringLiteral("Fiting"),
                                  QStringLiteral("Painting"), QStringLiteral("Dentaing")};

// The main group of a kind of work: 1 for "Parts", 2 for any other.
int groupcodeOfKind(const QString& kind);

// What the editor allows on a sub-group.
enum class Protection {
    Closed,   // 1 and 2 (and no sub-group at all): cannot be opened
    NameOnly, // 3 to 13: main group and kind are locked
    Free      // 14 and above
};
Protection protectionOf(qint64 subgroupcode);

struct Group
{
    qint64 subgroupcode = 0;
    QString name;
    int groupcode = 1;
    QString sparlab;
    QString kind;
};

// Every sub-group in stored order, every column as stored.
void openGroups(Recordset& rs);
std::optional<Group> readGroup(qint64 subgroupcode);
// Adds a sub-group (code 0: the database gives the number) or rewrites the one of the
// code; the main group follows the kind. Returns its number.
qint64 saveGroup(qint64 subgroupcode, const QString& name, const QString& kind);

} // namespace AssessmentGroupStore
} // namespace vesk
