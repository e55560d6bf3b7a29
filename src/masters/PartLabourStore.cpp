#include "masters/PartLabourStore.h"

#include "masters/MasterSql.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk::PartLabourStore {

void openItems(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT AssSpairpartLabour.* FROM AssSpairpartLabour ORDER BY rowid"));
}

void openItemNames(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT PartLabour, PartLabourID FROM AssSpairpartLabour "
                                         "ORDER BY PartLabour COLLATE NOCASE, PartLabourID"));
}

void openMakes(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Make, Makeno FROM Make ORDER BY rowid"));
}

void openMakeModels(Recordset& rs, int makeno)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Model, Modlno FROM Model WHERE Makeno = ? ORDER BY rowid"), {makeno});
}

int otherItemNamed(const QString& name, int exceptId)
{
    return DbCon()
        .scalar(QStringLiteral("SELECT PartLabourID FROM AssSpairpartLabour WHERE PartLabour = ? COLLATE NOCASE "
                               "AND PartLabourID <> ? ORDER BY rowid LIMIT 1"),
                {name, exceptId})
        .toInt();
}

int saveItem(int partLabourId, const QString& name, const QString& description, const QString& type)
{
    return MasterSql::writeRow(QStringLiteral("AssSpairpartLabour"), QStringLiteral("PartLabourID"), partLabourId, {},
                               [&](Recordset& rs) {
                                   rs.setValue(QStringLiteral("PartLabour"), name);
                                   rs.setValue(QStringLiteral("Description"), description);
                                   rs.setValue(QStringLiteral("Type"), type);
                               });
}

void deleteItem(int partLabourId)
{
    Transaction tx;
    DbCon().execute(QStringLiteral("DELETE FROM Assessmentschedule WHERE partlabourid = ?"), {partLabourId});
    DbCon().execute(QStringLiteral("DELETE FROM AssSpairpartLabour WHERE PartLabourID = ?"), {partLabourId});
    tx.commit();
}

QString itemType(int partLabourId)
{
    return DbCon()
        .scalar(QStringLiteral("SELECT Type FROM AssSpairpartLabour WHERE PartLabourID = ?"), {partLabourId})
        .toString();
}

void openRates(Recordset& rs, int partLabourId, int makeno)
{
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

int saveRate(int rateid, int partLabourId, int modlno, double estimate, double assessed)
{
    return MasterSql::writeRow(QStringLiteral("Assessmentschedule"), QStringLiteral("rateid"), rateid, {},
                               [&](Recordset& rs) {
                                   rs.setValue(QStringLiteral("partlabourid"), partLabourId);
                                   rs.setValue(QStringLiteral("modlno"), modlno);
                                   rs.setValue(QStringLiteral("estimaters"), estimate);
                                   rs.setValue(QStringLiteral("assessedrs"), assessed);
                               });
}

void deleteRate(int rateid)
{
    DbCon().execute(QStringLiteral("DELETE FROM Assessmentschedule WHERE rateid = ?"), {rateid});
}

} // namespace vesk::PartLabourStore
