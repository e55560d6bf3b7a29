#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The groups of the motor valuation letter (GroupMaster) and their uses.
namespace ValuationGroupStore {

inline constexpr int NameSize = 50;

// Every group in stored order, every column as stored (GroupID, Groupnm).
void openGroups(Recordset& rs);
// Whether a template row (ValuationFormat) carries the group; with letters also the rows
// of written letters (ValuationTransaction). A group number of 0 or below is no group
// and never in use.
bool Group_InUse(int groupId, bool withLetters);
// Adds a group (id 0: the highest GroupID plus one, 1 for the first) or renames the group
// of the id; returns its id.
int saveGroup(int groupId, const QString& name);
void deleteGroup(int groupId);

} // namespace ValuationGroupStore
} // namespace vesk
