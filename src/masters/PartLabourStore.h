#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The part and labour items (AssSpairpartLabour) and their standard rates per vehicle
// model (Assessmentschedule): the queries and writes of the part-labour schedule.
namespace PartLabourStore {

// What a refused save says; the window shows the same words where it has them.
inline const QString NoItemName = QStringLiteral(" Please Enter Part/Labour Name ! ");
inline const QString NoItemType = QStringLiteral(" Please Select Type ! ");
inline const QString NoModel = QStringLiteral(" Please select Model of vehicle");
inline const QString NoItem = QStringLiteral("The part or labour item of the rate does not exist.");
// The item types, in list order: the initials of the assessment's amount classes.
inline const QString TypeList = QStringLiteral("M|G|R|F|L");

// Every item in stored order, every column as stored (name, description, key, type).
void openItems(Recordset& rs);
// Every item's name and key, in name order.
void openItemNames(Recordset& rs);
// Every make, and the models of one make, in stored order.
void openMakes(Recordset& rs);
void openMakeModels(Recordset& rs, qint64 makeno);

// The key of the first item other than exceptId whose name is the name, letter case
// ignored in every script; 0 when there is none.
qint64 otherItemNamed(const QString& name, qint64 exceptId);
// Adds an item (key 0: the database gives the key) or rewrites the item of the key;
// returns its key. A name or type of blanks only is refused (3314).
qint64 saveItem(qint64 partLabourId, const QString& name, const QString& description, const QString& type);
// Deletes the item with its rates, in one transaction.
void deleteItem(qint64 partLabourId);
// The item's type letter; empty for no item.
QString itemType(qint64 partLabourId);

// The rates of the item for the models of the make, in rateid order: rateid, modlno,
// estimaters, assessedrs and the item's Type.
void openRates(Recordset& rs, qint64 partLabourId, qint64 makeno);
// Adds a rate (rateid 0) or rewrites the rate of the key with all four values; returns
// its rateid. An item or a model that does not exist is refused (3201).
qint64 saveRate(qint64 rateid, qint64 partLabourId, qint64 modlno, double estimate, double assessed);
void deleteRate(qint64 rateid);

} // namespace PartLabourStore
} // namespace vesk
