#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

// One row of the motor first page's definition table (SpotFinalMaster): its page, its
// category heading, whether it is hidden, its label and its default text.
struct FirstPageDefinition
{
    qint64 idNo = 0;
    QString pgNo;
    QString catogary;
    bool ishide = false;
    QString leftColum;
    QString rightFirstColum;
};

// One row of a particulars grid's definition table (SpotFinalMaster, ReinspectionMaster,
// ...): every column the grid reads. A column the table does not have reads as empty.
struct GridDefinition
{
    qint64 idNo = 0;
    QString pgNo;
    qint64 catogaryId = 0;
    qint64 srno = 0; // Srno or SeQuance
    QString catogary;
    QString leftColum;
    QString rightFirstColum;
    QString fieldNameS;
    QString rowType;
    bool saveData = false;
    bool bold = false;
    QString sqlQuery;
    QString recordsets;
    qint32 maxlen = 0;
    QString listFieldname;
    QString keyFieldName;
    bool iscanceledit = false;
    bool ishide = false;
};

// Which definition rows a grid reads and in which order.
struct GridDefinitionQuery
{
    QString table;            // one of the definition tables
    QStringList orderColumns; // CatogaryId, Srno, SeQuance; none: the table's own order
    QStringList pages;        // PgNo values; none: every page
    QStringList alsoFields;   // with pages: rows of other pages read by their FieldNameS
    bool leaveOutHidden = false; // rows with Ishide set are not read
};

// The first-page definition rows of the final and spot pages, held once: a page SF1 row
// that both the final and the spot list show is one row here, so an edit through either
// is what both save.
class FirstPageDefinitions
{
public:
    // The pages of the two tabs.
    static QStringList finalPages() { return {QStringLiteral("FP2"), QStringLiteral("SF1")}; }
    static QStringList spotPages() { return {QStringLiteral("SP2"), QStringLiteral("SF1")}; }

    // Reads every row of pages FP2, SP2 and SF1, ordered by CatogaryId and then Srno.
    void load();
    // The rows of the pages, in that order.
    QList<FirstPageDefinition*> rowsOf(const QStringList& pages);
    FirstPageDefinition* row(qint64 idNo);

    // Writes Ishide, LeftColum and RightFirstColum of every row of the pages, in one
    // transaction: a row that can no longer be written leaves every stored row as it was.
    void save(const QStringList& pages);

    // Reads the definition rows of a particulars grid. A table or order column outside the
    // fixed lists is 3078 / 3265; a row without a category (Null Catogary) is 94.
    static QList<GridDefinition> readGrid(const GridDefinitionQuery& query);

private:
    QList<FirstPageDefinition> m_rows;
};

} // namespace vesk
