/*
 * Reads, writes and deletes the remark rows. The list and the lookup by text both go in rowid
 * order, so of several equal texts the lookup returns the one that stands first in the list.
 */
#include "masters/AssessmentRemarkStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::AssessmentRemarkStore {

void openRemarks(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT AssessmentRemark.* FROM AssessmentRemark ORDER BY rowid"));
}

std::optional<Remark> firstWithText(const QString& text)
{
    Recordset rs;
    // COLLATE BINARY makes letter case count whatever the column declares: "Dent" does not find
    // "dent".
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT * FROM AssessmentRemark WHERE AsmtRemark = ? COLLATE BINARY "
                                     "ORDER BY rowid LIMIT 1"),
                      {text});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return Remark{rs.value(QStringLiteral("IDno")).toLongLong(), rs.text(QStringLiteral("AsmtRemark")),
                  rs.value(QStringLiteral("DELITM")).toBool()};
}

qint64 saveRemark(qint64 idno, const QString& text, bool delitm)
{
    // Refused before writeRow is reached, so a blank text neither adds a row nor changes one.
    RowChecks::requireText(text, NoRemark);
    return writeRow(QStringLiteral("AssessmentRemark"), QStringLiteral("IDno"), idno, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("AsmtRemark"), text);
        rs.setValue(QStringLiteral("DELITM"), delitm);
    });
}

void deleteRemark(qint64 idno)
{
    DbCon().execute(QStringLiteral("DELETE FROM AssessmentRemark WHERE IDno = ?"), {idno});
}

} // namespace vesk::AssessmentRemarkStore
