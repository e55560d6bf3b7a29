/*
 * Keeps two tables tied by HeadingNumber: a row of SpotMaster1 is a heading, and the SpotMaster2
 * rows with its number are the sentences under it. The open functions fill a recordset the caller
 * owns, while the saves check their input first and then hand the row to writeRow. Deleting a
 * heading touches SpotMaster1 alone, so Heading_InUse has to be asked beforehand or its sentences
 * would be left without a heading.
 */
#include "masters/SpotHeadingStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::SpotHeadingStore {

void openHeadings(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT SpotMaster1.* FROM SpotMaster1 ORDER BY rowid"));
}

void openSentences(Recordset& rs, qint64 headingNumber)
{
    RssetopenReadOnly(
        rs, QStringLiteral("SELECT SpotMaster2.* FROM SpotMaster2 WHERE HeadingNumber = ? ORDER BY rowid"),
        {headingNumber});
}

qint64 saveHeading(qint64 headingNumber, const QString& heading)
{
    RowChecks::requireText(heading, NoHeadingText);
    return writeRow(QStringLiteral("SpotMaster1"), QStringLiteral("HeadingNumber"), headingNumber, {},
                    [&](Recordset& rs) { rs.setValue(QStringLiteral("Heading"), heading); });
}

bool Heading_InUse(qint64 headingNumber)
{
    return DbCon()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM SpotMaster2 WHERE HeadingNumber = ?"),
                       {headingNumber})
               .toInt() > 0;
}

void deleteHeading(qint64 headingNumber)
{
    DbCon().execute(QStringLiteral("DELETE FROM SpotMaster1 WHERE HeadingNumber = ?"), {headingNumber});
}

qint64 saveSentence(qint64 subHedNo, qint64 headingNumber, const QString& text)
{
    if (subHedNo <= 0)
        RowChecks::requireText(text, NoSentence);
    // Checked for a stored sentence too, because the write below sets HeadingNumber again: saving
    // sentence 12 with another heading's number moves it there.
    RowChecks::requireRow(QStringLiteral("SpotMaster1"), QStringLiteral("HeadingNumber"), headingNumber,
                          NoHeading);
    return writeRow(QStringLiteral("SpotMaster2"), QStringLiteral("SubHedNo"), subHedNo, {},
                    [&](Recordset& rs) {
                        rs.setValue(QStringLiteral("particuler"), text);
                        rs.setValue(QStringLiteral("HeadingNumber"), headingNumber);
                    });
}

void deleteSentence(qint64 subHedNo)
{
    DbCon().execute(QStringLiteral("DELETE FROM SpotMaster2 WHERE SubHedNo = ?"), {subHedNo});
}

} // namespace vesk::SpotHeadingStore
