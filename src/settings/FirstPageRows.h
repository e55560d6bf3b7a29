#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

// One line of the motor first page as the field settings edit it.
struct FirstPageRow
{
    int idNo = 0;
    QString pgNo;
    QString catogary;
    bool ishide = false;
    QString leftColum;
    QString rightFirstColum;
};

// The SpotFinalMaster rows of the Final and Spot tabs, held once: a page SF1 row that both
// tabs list is one row here, so an edit on either tab is what both save.
class FirstPageRows
{
public:
    // The pages of the two tabs.
    static QStringList finalPages() { return {QStringLiteral("FP2"), QStringLiteral("SF1")}; }
    static QStringList spotPages() { return {QStringLiteral("SP2"), QStringLiteral("SF1")}; }

    // Reads every row of pages FP2, SP2 and SF1, ordered by CatogaryId and then Srno.
    void load();
    // The rows of the pages, in that order.
    QList<FirstPageRow*> rowsOf(const QStringList& pages);
    FirstPageRow* row(int idNo);

    // Writes Ishide, LeftColum and RightFirstColum of every row of the pages, in one
    // transaction: a row that can no longer be written leaves every stored row as it was.
    void save(const QStringList& pages);

private:
    QList<FirstPageRow> m_rows;
};

} // namespace vesk
