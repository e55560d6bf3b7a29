#include "masters/AssessmentRemarkStore.h"

#include "masters/MasterSql.h"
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
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT * FROM AssessmentRemark WHERE AsmtRemark = ? COLLATE BINARY "
                                     "ORDER BY rowid LIMIT 1"),
                      {text});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return Remark{rs.value(QStringLiteral("IDno")).toInt(), rs.text(QStringLiteral("AsmtRemark")),
                  rs.value(QStringLiteral("DELITM")).toBool()};
}

int saveRemark(int idno, const QString& text, bool delitm)
{
    return MasterSql::writeRow(QStringLiteral("AssessmentRemark"), QStringLiteral("IDno"), idno, {},
                               [&](Recordset& rs) {
                                   rs.setValue(QStringLiteral("AsmtRemark"), text);
                                   rs.setValue(QStringLiteral("DELITM"), delitm);
                               });
}

void deleteRemark(int idno)
{
    DbCon().execute(QStringLiteral("DELETE FROM AssessmentRemark WHERE IDno = ?"), {idno});
}

} // namespace vesk::AssessmentRemarkStore
