#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The groups of the motor valuation letter (GroupMaster) and their uses.
namespace ValuationGroupStore {

// What a refused save says; the window shows the same words.
inline const QString NoGroupName = QStringLiteral(" Please Enter Group Name ! ");

// Every group in stored order, every column as stored (GroupID, Groupnm).
void openGroups(Recordset& rs);
// Whether a template row (ValuationFormat) carries the group; with letters also the rows
// of written letters (ValuationTransaction, and the machinery letters' ValuationMachinTran).
// A group number of 0 or below is no group and never in use.
bool Group_InUse(qint64 groupId, bool withLetters);
// Adds a group (id 0: the highest GroupID plus one, 1 for the first) or renames the group
// of the id; returns its id. A name of blanks only is refused (3314).
qint64 saveGroup(qint64 groupId, const QString& name);
void deleteGroup(qint64 groupId);

} // namespace ValuationGroupStore
} // namespace vesk
