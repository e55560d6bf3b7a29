#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The part and labour items (AssSpairpartLabour) and their standard rates per vehicle
// model (Assessmentschedule): the queries and writes of the part-labour schedule.
namespace PartLabourStore {

inline constexpr int NameSize = 100;
inline constexpr int TypeSize = 50;
// The item types, in list order: the initials of the assessment's amount classes.
inline const QString TypeList = QStringLiteral("M|G|R|F|L");

// Every item in stored order, every column as stored (name, description, key, type).
void openItems(Recordset& rs);
// Every item's name and key, in name order.
void openItemNames(Recordset& rs);
// Every make, and the models of one make, in stored order.
void openMakes(Recordset& rs);
void openMakeModels(Recordset& rs, int makeno);

// The key of the first item other than exceptId whose name is the name, letter case
// ignored; 0 when there is none.
int otherItemNamed(const QString& name, int exceptId);
// Adds an item (key 0: the database gives the key) or rewrites the item of the key;
// returns its key.
int saveItem(int partLabourId, const QString& name, const QString& description, const QString& type);
// Deletes the item with its rates, in one transaction.
void deleteItem(int partLabourId);
// The item's type letter; empty for no item.
QString itemType(int partLabourId);

// The rates of the item for the models of the make, in rateid order: rateid, modlno,
// estimaters, assessedrs and the item's Type.
void openRates(Recordset& rs, int partLabourId, int makeno);
// Adds a rate (rateid 0) or rewrites the rate of the key with all four values; returns
// its rateid.
int saveRate(int rateid, int partLabourId, int modlno, double estimate, double assessed);
void deleteRate(int rateid);

} // namespace PartLabourStore
} // namespace vesk
