/*
 * Lays out the bill-check grids and converts between a grid row and a BillCheckLine. setUp comes
 * first, as the other functions address the columns it creates; it serves both the sheet and the
 * entry grid for a new item, which share one column order. writeLine and lineOf are counterparts,
 * with ids, codes and rates carried in hidden columns. The subgroup name is the exception: it is
 * written but not read back.
 */
#include "billcheck/BillCheckCells.h"

#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckRules.h"
#include "common/NumberCells.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"

#include <QStringList>

namespace vesk::BillCheckCells {

using namespace BillCheckColumns;

namespace {

double numberAt(const VeskGrid& g, int row, int col)
{
    return leadingNumber(g.textMatrix(row, col));
}

qint32 wholeAt(const VeskGrid& g, int row, int col)
{
    return wholeOfText(g.textMatrix(row, col));
}

// Narrows to single precision before making the text, so digits beyond that precision do not reach
// the cell or the value lineOf reads from it.
QString numberText(double v)
{
    return singleText(float(v));
}

// The cells a user types: shown and not fixed; the endorsement is ticked by a click or Space.
bool typedCell(const VeskGrid& g, int row, int col)
{
    return row >= g.fixedRows() && row < g.rows() && !g.rowHidden(row) && !g.isHeadingRow(row) &&
           col >= g.fixedCols() && col < Count && !g.colHidden(col) && col != Endorsement;
}

// Tab and Shift+Tab go from typed cell to typed cell along the rows, an editor open or not;
// the grid is left past the last (before the first).
void tabThroughTypedCells(VeskGrid& g)
{
    g.setTabBehavior(GridTabBehavior::CellsThenControls);
    g.setTabStep([&g](bool forward) {
        const int step = forward ? 1 : -1;
        // Cells are numbered row by row, so one step past the last column lands in the next row:
        // with 22 columns, row 1 column 21 is number 43, and number 44 is row 2 column 0. Going
        // back, the heading row is passed over as fixed until the number falls below 0.
        for (int at = g.row() * Count + g.col() + step; at >= 0 && at < g.rows() * Count; at += step) {
            const int row = at / Count;
            const int col = at % Count;
            if (!typedCell(g, row, col))
                continue;
            g.setCurrentCell(row, col);
            g.showCell(row, col);
            // The grid may refuse the move, so success is reported only if it really stands on the
            // cell. The search ends at this first typed cell either way.
            return g.row() == row && g.col() == col;
        }
        return false;
    });
}

} // namespace

void setUp(VeskGrid& g, bool newItem)
{
    g.setCols(Count);
    g.setRows(2);
    g.setFixedRows(1);
    // The entry grid has no fixed column, so its first column can be typed in and Tab stops there
    // too; in the sheet that column is fixed and typedCell passes over it.
    g.setFixedCols(newItem ? 0 : 1);
    // Both heading lists and both width tables follow the column order and need an entry for every
    // column, since the loop below indexes them up to Count. A new column has to be added at the
    // same place in all four.
    static const QStringList sheet{
        {},          "Sr.No",     "Particular",   "Bill No.",    "Qty",         "Glass 0%", "Metal%",
        "Rubber50%", "Fiber30%",  "Labour",       "DEL",         "Endorsment ", "Tax %",    "Tax Type",
        "IdNo",      "Groupcode", "Subgroupcode", "Description", "Tax1",        "Tax2",     "Tax Description",
        "Auttran"};
    static const QStringList entry{"Under ",    "Sr no.",       "Particular",  "Bill No.",  "Qty",
                                   "Glass 0%",  "Metal %",      "Rubber 50%",  "Fiber 30%", "Labour",
                                   "DEL",       "Endorsment",   "Tax%",        "TaxType",   "IdNo",
                                   "Groupcode", "Subgroupcode", "Description", "Tax1",      "Tax2",
                                   "TaxDesc",   "Auttrun"};
    static const int sheetWidths[Count] = {15,   615, 3930, 780, 435, 1095, 1095, 1095, 1095, 1095, 765,
                                           1185, 990, 1320, 960, 960, 960,  1140, 1140, 1140, 1140, 1140};
    static const int entryWidths[Count] = {1590, 540, 3525, 660, 450, 915, 900,  1215, 1020, 705,  765,
                                           1140, 960, 960,  960, 960, 960, 1140, 1140, 1140, 1140, 960};
    const QStringList& headings = newItem ? entry : sheet;
    for (int col = 0; col < Count; ++col) {
        g.setTextMatrix(0, col, headings[col]);
        g.setColWidth(col, newItem ? entryWidths[col] : sheetWidths[col]);
    }
    // Hidden columns still hold data: lineOf reads the id, the codes, the tax type and the rates
    // from them, so they must not be removed as unused.
    for (int col : {int(Del), int(TaxPercent), int(TaxType), int(IdNo), int(Group), int(SubGroupCode),
                    int(Description), int(Tax1), int(Tax2), int(TaxDescription), int(Auttran)})
        g.setColHidden(col, true);
    g.setColDataType(Endorsement, GridDataType::Boolean);
    tabThroughTypedCells(g);
    // In the entry grid the columns from the bill number to the tax type are aligned right, except
    // the quantity, which is kept as text, and the endorsement, which is a check box.
    if (newItem)
        for (int col = BillNo; col <= TaxType; ++col)
            if (col != Qty && col != Endorsement)
                g.setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
}

BillCheckLine lineOf(const VeskGrid& g, int row)
{
    BillCheckLine l;
    // An empty id cell gives 0, which marks a line without a stored id; writeLine turns 0 back
    // into an empty cell.
    l.idNo = g.textMatrix(row, IdNo).trimmed().toLongLong();
    l.srno = wholeAt(g, row, Srno);
    l.partLabour = g.textMatrix(row, Particular);
    l.billno = g.textMatrix(row, BillNo);
    l.aqty = g.textMatrix(row, Qty);
    // The four part columns differ in name from the fields they fill: glass goes to nilDep, metal
    // to assessedXdep, rubber to assessed50dep and fibre to assessed30dep. writeLine and
    // checkNumbers use the same pairing, so a change here has to be made in all three.
    l.nilDep = numberAt(g, row, Glass);
    l.assessedXdep = numberAt(g, row, Metal);
    l.assessed50dep = numberAt(g, row, Rubber);
    l.assessed30dep = numberAt(g, row, Fibre);
    l.labour = numberAt(g, row, Labour);
    l.endorsment = g.isChecked(row, Endorsement);
    l.taxType = wholeAt(g, row, TaxType);
    l.groupcode = wholeAt(g, row, Group);
    l.subgroupcode = wholeAt(g, row, SubGroupCode);
    l.description = g.textMatrix(row, Description);
    l.tax1 = numberAt(g, row, Tax1);
    l.tax2 = numberAt(g, row, Tax2);
    l.taxDescription = g.textMatrix(row, TaxDescription);
    return l;
}

// The row must already exist. The Del, TaxPercent and Auttran cells are not written, so a reused
// row keeps whatever they held.
void writeLine(VeskGrid& g, int row, const BillCheckLine& l)
{
    g.setTextMatrix(row, SubGroup, l.subgroupName);
    g.setTextMatrix(row, Srno, QString::number(l.srno));
    g.setTextMatrix(row, Particular, l.partLabour);
    g.setTextMatrix(row, BillNo, l.billno);
    g.setTextMatrix(row, Qty, l.aqty);
    g.setTextMatrix(row, Glass, BillCheckRules::amountText(l.nilDep));
    g.setTextMatrix(row, Metal, BillCheckRules::amountText(l.assessedXdep));
    g.setTextMatrix(row, Rubber, BillCheckRules::amountText(l.assessed50dep));
    g.setTextMatrix(row, Fibre, BillCheckRules::amountText(l.assessed30dep));
    g.setTextMatrix(row, Labour, BillCheckRules::amountText(l.labour));
    g.setChecked(row, Endorsement, l.endorsment);
    g.setTextMatrix(row, TaxType, QString::number(l.taxType));
    g.setTextMatrix(row, IdNo, l.idNo > 0 ? QString::number(l.idNo) : QString());
    g.setTextMatrix(row, Group, QString::number(l.groupcode));
    g.setTextMatrix(row, SubGroupCode, QString::number(l.subgroupcode));
    g.setTextMatrix(row, Description, l.description);
    g.setTextMatrix(row, Tax1, numberText(l.tax1));
    g.setTextMatrix(row, Tax2, numberText(l.tax2));
    g.setTextMatrix(row, TaxDescription, l.taxDescription);
}

void checkNumbers(VeskGrid& g)
{
    checkNumberCells(g, [&g](int, int col) -> std::optional<NumberCell> {
        // Indexed by the distance from FirstAmount, so offset 2 gives Assessed50dep. The names
        // must stay in column order, and a further amount column needs a further name here.
        static const char* const fields[] = {"NilDep", "AssessedXdep", "Assessed50dep", "Assessed30dep", "Labour"};
        QString field;
        if (col == Srno)
            field = QStringLiteral("srno");
        else if (col >= FirstAmount && col <= LastAmount)
            field = QLatin1String(fields[col - FirstAmount]);
        else
            return std::nullopt;
        // The heading is read when a number is checked, so the message name follows a metal
        // heading changed after setUp.
        return NumberCell{QStringLiteral("FinalBillcheck"), field, g.textMatrix(0, col).trimmed()};
    });
}

// A depreciation of 25 gives "25% Metal". setUp rewrites the whole heading row, so this text has
// to be put in after it.
QString metalHeading(int intDep)
{
    return QString::number(intDep) + QStringLiteral("% Metal");
}

} // namespace vesk::BillCheckCells
