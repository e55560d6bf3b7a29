/*
 * Loads the first-page rows into memory, hands out pointers for editing them in place, and writes
 * a chosen set of pages back. load() must run first, since the lookups and save() work on the rows
 * held in memory. An edit made through a pointer reaches the table only when save() is called for
 * a page that includes the row.
 */
#include "settings/FirstPageRows.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk {

void FirstPageRows::load()
{
    m_rows.clear();
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT IDno, PgNo, Catogary, Ishide, LeftColum, RightFirstColum "
                                         "FROM SpotFinalMaster WHERE PgNo IN ('FP2', 'SP2', 'SF1') "
                                         "ORDER BY CatogaryId, Srno, IDno"));
    if (rs.recordCount() == 0)
        return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        FirstPageRow r;
        r.idNo = rs.value(QStringLiteral("IDno")).toInt();
        r.pgNo = rs.text(QStringLiteral("PgNo"));
        r.catogary = rs.text(QStringLiteral("Catogary"));
        r.ishide = rs.value(QStringLiteral("Ishide")).toBool();
        r.leftColum = rs.text(QStringLiteral("LeftColum"));
        r.rightFirstColum = rs.text(QStringLiteral("RightFirstColum"));
        m_rows.append(r);
    }
}

QList<FirstPageRow*> FirstPageRows::rowsOf(const QStringList& pages)
{
    QList<FirstPageRow*> rows;
    // The pointers lead into m_rows, so the next load() makes them invalid. Page names match
    // without regard to case: "sf1" counts as "SF1".
    for (FirstPageRow& r : m_rows)
        if (pages.contains(r.pgNo, Qt::CaseInsensitive))
            rows.append(&r);
    return rows;
}

FirstPageRow* FirstPageRows::row(int idNo)
{
    for (FirstPageRow& r : m_rows)
        if (r.idNo == idNo)
            return &r;
    return nullptr;
}

void FirstPageRows::save(const QStringList& pages)
{
    Transaction tx;
    Recordset rs;
    // Saving the Final pages writes the FP2 and SF1 rows, including SF1 edits made on the Spot
    // tab, but no SP2 rows.
    for (const FirstPageRow* r : rowsOf(pages)) {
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
    // Reached only when each row was written; an error in the loop skips it.
    tx.commit();
}

} // namespace vesk
