/*
 * Reads, writes and deletes the rows of RemarkMaster by Remarknumber. A save refuses blank text
 * before writeRow is reached, so a refused save leaves the table untouched.
 */
#include "masters/StockRemarkStore.h"
#include "masters/AssessmentRemarkStore.h"
#include "common/RowChecks.h"

#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::StockRemarkStore {

void openRemarks(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT RemarkMaster.* FROM RemarkMaster ORDER BY rowid"));
}

std::optional<QString> remarkText(qint64 remarknumber)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT Remark FROM RemarkMaster WHERE Remarknumber = ?"),
                      {remarknumber});
    // No row and an empty remark are kept apart: an unknown number gives nullopt, a stored remark
    // without text gives a string that the caller can show.
    if (rs.recordCount() == 0)
        return std::nullopt;
    return rs.text(QStringLiteral("Remark"));
}

qint64 saveRemark(qint64 remarknumber, const QString& text)
{
    // The refusal uses the same words as the assessment remarks.
    RowChecks::requireText(text, AssessmentRemarkStore::NoRemark);
    return writeRow(QStringLiteral("RemarkMaster"), QStringLiteral("Remarknumber"), remarknumber, {},
                    [&](Recordset& rs) { rs.setValue(QStringLiteral("Remark"), text); });
}

void deleteRemark(qint64 remarknumber)
{
    DbCon().execute(QStringLiteral("DELETE FROM RemarkMaster WHERE Remarknumber = ?"), {remarknumber});
}

} // namespace vesk::StockRemarkStore
