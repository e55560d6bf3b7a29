#include "common/FirstPageDefinitions.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk {

void FirstPageDefinitions::load()
{
    m_rows.clear();
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT IDno, PgNo, Catogary, Ishide, LeftColum, RightFirstColum "
                                         "FROM SpotFinalMaster WHERE PgNo IN ('FP2', 'SP2', 'SF1') "
                                         "ORDER BY CatogaryId, Srno, IDno"));
    if (rs.recordCount() == 0)
        return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        FirstPageDefinition r;
        r.idNo = rs.value(QStringLiteral("IDno")).toLongLong();
        r.pgNo = rs.text(QStringLiteral("PgNo"));
        r.catogary = rs.text(QStringLiteral("Catogary"));
        r.ishide = rs.value(QStringLiteral("Ishide")).toBool();
        r.leftColum = rs.text(QStringLiteral("LeftColum"));
        r.rightFirstColum = rs.text(QStringLiteral("RightFirstColum"));
        m_rows.append(r);
    }
}

QList<FirstPageDefinition*> FirstPageDefinitions::rowsOf(const QStringList& pages)
{
    QList<FirstPageDefinition*> rows;
    for (FirstPageDefinition& r : m_rows)
        if (pages.contains(r.pgNo, Qt::CaseInsensitive))
            rows.append(&r);
    return rows;
}

FirstPageDefinition* FirstPageDefinitions::row(qint64 idNo)
{
    for (FirstPageDefinition& r : m_rows)
        if (r.idNo == idNo)
            return &r;
    return nullptr;
}

void FirstPageDefinitions::save(const QStringList& pages)
{
    Transaction tx;
    Recordset rs;
    for (const FirstPageDefinition* r : rowsOf(pages)) {
        Rssetopen(rs,
                  QStringLiteral(
                      "SELECT IDno, Ishide, LeftColum, RightFirstColum FROM SpotFinalMaster WHERE IDno = ?"),
                  {r->idNo});
        rs.setValue(QStringLiteral("Ishide"), r->ishide); // 3021 when the row is gone
        rs.setValue(QStringLiteral("LeftColum"), r->leftColum);
        rs.setValue(QStringLiteral("RightFirstColum"), r->rightFirstColum);
        rs.update();
        rs.close();
    }
    tx.commit();
}

} // namespace vesk
