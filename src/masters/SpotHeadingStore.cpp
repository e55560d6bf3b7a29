#include "masters/SpotHeadingStore.h"

#include "masters/MasterSql.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::SpotHeadingStore {

void openHeadings(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT SpotMaster1.* FROM SpotMaster1 ORDER BY rowid"));
}

void openSentences(Recordset& rs, int headingNumber)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT SpotMaster2.* FROM SpotMaster2 WHERE HeadingNumber = ? ORDER BY rowid"),
                      {headingNumber});
}

int saveHeading(int headingNumber, const QString& heading)
{
    return MasterSql::writeRow(QStringLiteral("SpotMaster1"), QStringLiteral("HeadingNumber"), headingNumber, {},
                               [&](Recordset& rs) { rs.setValue(QStringLiteral("Heading"), heading); });
}

bool Heading_InUse(int headingNumber)
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM SpotMaster2 WHERE HeadingNumber = ?"), {headingNumber})
               .toInt()
           > 0;
}

void deleteHeading(int headingNumber)
{
    DbCon().execute(QStringLiteral("DELETE FROM SpotMaster1 WHERE HeadingNumber = ?"), {headingNumber});
}

int saveSentence(int subHedNo, int headingNumber, const QString& text)
{
    return MasterSql::writeRow(QStringLiteral("SpotMaster2"), QStringLiteral("SubHedNo"), subHedNo, {},
                               [&](Recordset& rs) {
                                   rs.setValue(QStringLiteral("particuler"), text);
                                   rs.setValue(QStringLiteral("HeadingNumber"), headingNumber);
                               });
}

void deleteSentence(int subHedNo)
{
    DbCon().execute(QStringLiteral("DELETE FROM SpotMaster2 WHERE SubHedNo = ?"), {subHedNo});
}

} // namespace vesk::SpotHeadingStore
