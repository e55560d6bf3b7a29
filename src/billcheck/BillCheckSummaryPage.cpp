/*
 * Shows the computed bill-check totals in three grids and calculates no amounts itself. The
 * constructor sets up the fixed captions, colours and hidden columns; showTotals later fills in
 * the figures and ends in showAddLess, which can also run alone when just the add/less values
 * change. Grid rows carry the same numbers as the rows and lines of BillCheckTotals, so its enums
 * index both the cells and the arrays.
 */
#include "billcheck/BillCheckSummaryPage.h"

#include "billcheck/BillCheckCells.h"
#include "billcheck/BillCheckTotals.h"
#include "platform/grid/VeskGrid.h"
#include "totals/TotalsCells.h"

namespace vesk {

namespace {

constexpr int SumCaptionCol = 1, SumLastAmountCol = 7;
constexpr int TotCaptionCol = 0, TotAssessedCol = 1, TotEstimateCol = 2, TotFieldCol = 3, TotSignCol = 5;

const QColor ComputedLineBack(200, 250, 200);

using T = BillCheckTotals;

} // namespace

// The page is the parent of the three grids, so Qt deletes them with it. They are set up before
// the layout helper places them.
BillCheckSummaryPage::BillCheckSummaryPage(QWidget* parent)
    : QWidget(parent), m_sum(new VeskGrid(this)), m_total(new VeskGrid(this)),
      m_grandTotal(new VeskGrid(this))
{
    setObjectName(QStringLiteral("BillCheckSummaryPage"));
    setupSum();
    setupTotal();
    setupGrandTotal();
    layOutSummaryPage(*this, m_sum, m_total, m_grandTotal);
}

void BillCheckSummaryPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeSummaryPage(*this, *m_sum, *m_total);
}

// The captions follow the order of SumRow from row 1. Those of parts and labour last until
// showTotals replaces them according to the tax switch, and the heading "Metal" until
// setMetalRate.
void BillCheckSummaryPage::setupSum()
{
    setupClassGrid(*m_sum, QStringLiteral("fgsum2"),
                   {{},
                    QStringLiteral("Summary of billcheck"),
                    QStringLiteral("Estimate"),
                    QStringLiteral("Glass"),
                    QStringLiteral("Metal"),
                    QStringLiteral("Rubber 50%"),
                    QStringLiteral("Fiber 30%"),
                    QStringLiteral("Labour"),
                    QStringLiteral("Total")},
                   {QStringLiteral("Total Parts with tax"), QStringLiteral("Total Labour With Tax"),
                    QStringLiteral("Less Dep on parts"), QStringLiteral("Less Insured share"),
                    QStringLiteral("Total")});
    m_sum->setCell(GridCellProp::FontBold, T::TotalRow, SumCaptionCol, T::TotalRow, SumLastAmountCol, true);
}

void BillCheckSummaryPage::setupTotal()
{
    VeskGrid& g = *m_total;
    // One heading row plus the six lines, seven rows in all, which makes a line's number its row
    // number.
    setupTotalsGrid(g, QStringLiteral("fgtotal2"), 6, T::LineCount + 1, 1, 0);
    g.setColWidth(TotCaptionCol, 3000);
    setAmountColumn(g, TotAssessedCol, 1500);
    setAmountColumn(g, TotEstimateCol, 1500);
    // Hidden columns are still filled below: the estimate heading and the signs are in the cells
    // though not on screen.
    for (int col : {TotEstimateCol, TotFieldCol, 4, TotSignCol})
        g.setColHidden(col, true);
    g.setTextMatrix(0, TotCaptionCol, QStringLiteral("Summary of billcheck"));
    g.setTextMatrix(0, TotAssessedCol, QStringLiteral("Assessed Total "));
    g.setTextMatrix(0, TotEstimateCol, QStringLiteral("Estimate Total"));
    g.setTextMatrix(0, TotFieldCol, QStringLiteral("Fields name"));
    for (int line = 1; line <= T::LineCount; ++line) {
        g.setTextMatrix(line, TotCaptionCol, T::lineCaption(line));
        // The sign comes from lineAdds, the rule the grand total is netted by, so the two cannot
        // drift apart.
        g.setTextMatrix(line, TotSignCol, T::lineAdds(line) ? QStringLiteral("+") : QStringLiteral("-"));
    }
    g.setCell(GridCellProp::BackColor, T::PartsLine, TotCaptionCol, T::InsuredShareLine, TotEstimateCol,
              ComputedLineBack);
    g.setCell(GridCellProp::FontBold, T::PartsLine, TotCaptionCol, T::InsuredShareLine, TotEstimateCol, true);
}

void BillCheckSummaryPage::setupGrandTotal()
{
    setupGrandTotalGrid(*m_grandTotal, QStringLiteral("fgFbcGt"));
    m_grandTotal->setColHidden(2, true);
}

// Changes the heading of the Metal column only. The amounts depend on intDep too and need a new
// compute and showTotals.
void BillCheckSummaryPage::setMetalRate(int intDep)
{
    m_sum->setTextMatrix(0, 4, BillCheckCells::metalHeading(intDep));
}

void BillCheckSummaryPage::showTotals(const BillCheckTotals& t)
{
    // Redraw stays off while the rows are hidden and filled, and must be switched on again before
    // leaving.
    m_sum->setRedraw(false);
    m_sum->setTextMatrix(T::PartsRow, SumCaptionCol, t.partsCaption);
    m_sum->setTextMatrix(T::LabourRow, SumCaptionCol, t.labourCaption);
    for (int row = 1; row <= T::SumRows; ++row) {
        m_sum->setRowHidden(row, !t.rowShown[std::size_t(row)]);
        showClassRow(*m_sum, row, t.sum[std::size_t(row)],
                     classRowKind(row, T::DepreciationRow, T::InsuredShareRow));
    }
    m_sum->setRedraw(true);
    m_total->setRedraw(false);
    for (int line = T::PartsLine; line <= T::InsuredShareLine; ++line) {
        if (line >= T::LabourLine)
            m_total->setRowHidden(line, !t.rowShown[std::size_t(line)]);
        m_total->setTextMatrix(line, TotAssessedCol, amountText(t.line[std::size_t(line)]));
    }
    m_total->setRedraw(true);
    showAddLess(t);
}

void BillCheckSummaryPage::showAddLess(const BillCheckTotals& t)
{
    m_total->setTextMatrix(T::LessLine, TotAssessedCol, amountText(t.line[T::LessLine]));
    m_total->setTextMatrix(T::AddLine, TotAssessedCol, amountText(t.line[T::AddLine]));
    m_grandTotal->setTextMatrix(0, 1, amountText(t.grandTotal));
    // Comes last, since the column widths are fitted to the texts just written.
    fitSummaryColumns(*m_sum, *m_total, *m_grandTotal);
}

} // namespace vesk
