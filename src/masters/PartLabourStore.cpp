/*
 * Runs the SQL behind the item list, the make and model lists, and the rates of one item for one
 * make. The open functions fill the caller's recordset read-only; the save functions check their
 * input and then give writeRow a callback that sets the columns. No state is kept between calls:
 * rows are tied together only by the keys passed in, so an item must exist before a rate can be
 * saved for it, and deleting an item takes its rates along.
 */
#include "masters/PartLabourStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "common/TextMatch.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk::PartLabourStore {

void openItems(Recordset& rs)
{
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT AssSpairpartLabour.* FROM AssSpairpartLabour ORDER BY rowid"));
}

void openItemNames(Recordset& rs)
{
    // The key as second sort term keeps items of the same name in a fixed order from one opening
    // to the next.
    RssetopenReadOnly(rs, QStringLiteral("SELECT PartLabour, PartLabourID FROM AssSpairpartLabour "
                                         "ORDER BY PartLabour COLLATE NOCASE, PartLabourID"));
}

void openMakes(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Make, Makeno FROM Make ORDER BY rowid"));
}

void openMakeModels(Recordset& rs, qint64 makeno)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Model, Modlno FROM Model WHERE Makeno = ? ORDER BY rowid"),
                      {makeno});
}

qint64 otherItemNamed(const QString& name, qint64 exceptId)
{
    // Leaving out exceptId lets an item keep its own name when it is saved again. With "Bumper"
    // stored first as item 4 and "bumper" as item 9, exceptId 9 gives 4; with item 4 alone,
    // exceptId 4 finds no row and the empty result becomes 0.
    return DbCon()
        .scalar(QStringLiteral("SELECT PartLabourID FROM AssSpairpartLabour WHERE ") +
                    TextMatch::equalsClause(QStringLiteral("PartLabour")) +
                    QStringLiteral(" AND PartLabourID <> ? ORDER BY rowid LIMIT 1"),
                {name, exceptId})
        .toLongLong();
}

qint64 saveItem(qint64 partLabourId, const QString& name, const QString& description, const QString& type)
{
    // Both checks come before writeRow, so a refused item changes no row.
    RowChecks::requireText(name, NoItemName);
    RowChecks::requireText(type, NoItemType);
    return writeRow(QStringLiteral("AssSpairpartLabour"), QStringLiteral("PartLabourID"), partLabourId, {},
                    [&](Recordset& rs) {
                        rs.setValue(QStringLiteral("PartLabour"), name);
                        rs.setValue(QStringLiteral("Description"), description);
                        rs.setValue(QStringLiteral("Type"), type);
                    });
}

void deleteItem(qint64 partLabourId)
{
    Transaction tx;
    // The rates go first, while their item still exists, and the commit is reached only if neither
    // delete throws.
    DbCon().execute(QStringLiteral("DELETE FROM Assessmentschedule WHERE partlabourid = ?"), {partLabourId});
    DbCon().execute(QStringLiteral("DELETE FROM AssSpairpartLabour WHERE PartLabourID = ?"), {partLabourId});
    tx.commit();
}

QString itemType(qint64 partLabourId)
{
    return DbCon()
        .scalar(QStringLiteral("SELECT Type FROM AssSpairpartLabour WHERE PartLabourID = ?"), {partLabourId})
        .toString();
}

void openRates(Recordset& rs, qint64 partLabourId, qint64 makeno)
{
    // These are inner joins: a rate whose model or make row is gone is left out, not shown with
    // empty columns.
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT Assessmentschedule.rateid, Assessmentschedule.modlno, "
                                     "Assessmentschedule.estimaters, Assessmentschedule.assessedrs, "
                                     "AssSpairpartLabour.Type FROM Assessmentschedule "
                                     "JOIN AssSpairpartLabour ON AssSpairpartLabour.PartLabourID = "
                                     "Assessmentschedule.partlabourid "
                                     "JOIN Model ON Model.Modlno = Assessmentschedule.modlno "
                                     "JOIN Make ON Make.Makeno = Model.Makeno "
                                     "WHERE Assessmentschedule.partlabourid = ? AND Make.Makeno = ? "
                                     "ORDER BY Assessmentschedule.rateid"),
                      {partLabourId, makeno});
}

qint64 saveRate(qint64 rateid, qint64 partLabourId, qint64 modlno, double estimate, double assessed)
{
    // Both keys are looked up before the write, so no rate is stored for a missing item or model;
    // the item's message comes first when both are missing.
    RowChecks::requireRow(QStringLiteral("AssSpairpartLabour"), QStringLiteral("PartLabourID"), partLabourId,
                          NoItem);
    RowChecks::requireRow(QStringLiteral("Model"), QStringLiteral("Modlno"), modlno, NoModel);
    return writeRow(QStringLiteral("Assessmentschedule"), QStringLiteral("rateid"), rateid, {},
                    [&](Recordset& rs) {
                        rs.setValue(QStringLiteral("partlabourid"), partLabourId);
                        rs.setValue(QStringLiteral("modlno"), modlno);
                        rs.setValue(QStringLiteral("estimaters"), estimate);
                        rs.setValue(QStringLiteral("assessedrs"), assessed);
                    });
}

void deleteRate(qint64 rateid)
{
    DbCon().execute(QStringLiteral("DELETE FROM Assessmentschedule WHERE rateid = ?"), {rateid});
}

} // namespace vesk::PartLabourStore
