/*
 * Shows the computed assessment totals in three grids. The constructor gives the grids their fixed
 * texts and colours and then lays them out; showTotals later writes the amounts, hides unused rows
 * and refits the column widths. Row numbers in fgsum and fgtotal double as indexes into the totals
 * arrays and as TotalLines numbers, with row 0 as heading, so those numberings must stay aligned.
 * A resize may stack the grids, which in turn changes the size hint.
 */
#include "totals/SummaryPage.h"

#include "platform/grid/VeskGrid.h"
#include "totals/TotalsCells.h"
#include "totals/AssessmentTotals.h"

#include <QColor>
#include <QResizeEvent>

namespace vesk {

namespace {

constexpr int SumCaptionCol = 1, SumLastAmountCol = 7;
constexpr int TotCaptionCol = 0, TotAssessedCol = 1, TotEstimateCol = 2, TotFieldCol = 3, TotSignCol = 4;

const QColor ComputedLineBack(200, 250, 200);
const QColor LastLineBack(255, 224, 192);

} // namespace

SummaryPage::SummaryPage(QWidget* parent)
    : QWidget(parent), m_sum(new VeskGrid(this)), m_total(new VeskGrid(this)), m_grandTotal(new VeskGrid(this))
{
    setObjectName(QStringLiteral("SummaryPage"));
    setupSum();
    setupTotal();
    setupGrandTotal();

    // Comes after the setups, because laying out measures the texts already in the grids.
    layOutSummaryPage(*this, m_sum, m_total, m_grandTotal);

    // The two grids keep their current rows in step; fgtotal's lines below fgsum's are ignored.
    connect(m_sum, &VeskGrid::rowColChange, this, [this] {
        // The inequality test ends the echo: setting the other grid's row signals back, and by
        // then both rows are equal. Row 0, the heading, is not passed on. fgsum has 7 rows and
        // fgtotal 12, so row 8 of fgtotal leaves fgsum where it is.
        if (m_sum->row() >= 1 && m_sum->row() < m_total->rows() && m_total->row() != m_sum->row())
            m_total->setRow(m_sum->row());
    });
    connect(m_total, &VeskGrid::rowColChange, this, [this] {
        if (m_total->row() >= 1 && m_total->row() < m_sum->rows() && m_sum->row() != m_total->row())
            m_sum->setRow(m_total->row());
    });
}

QSize SummaryPage::sizeHint() const
{
    // The width stays that of both grids side by side even when they are stacked; just the height
    // grows, so the page still asks for the room to return to one row.
    QSize hint = summaryPageHint(*this, *m_sum, *m_total);
    if (summaryLinesBelow(*this))
        hint.rheight() += layout()->spacing() + m_total->sizeHint().height() + m_grandTotal->height();
    return hint;
}

void SummaryPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The hint's height depends on the direction, so parent layouts are told when it flips.
    if (arrangeSummaryPage(*this, *m_sum, *m_total))
        updateGeometry();
}

void SummaryPage::setupSum()
{
    VeskGrid& g = *m_sum;
    // Headings go by position: the first is empty for the narrow column 0, and the last, Total,
    // lands in column 8, which setupClassGrid hides.
    setupClassGrid(g, QStringLiteral("fgsum"),
                   {{},
                    QStringLiteral("Summary of assessment"),
                    QStringLiteral("Estimate"),
                    QStringLiteral("Glass"),
                    QStringLiteral("Metal"),
                    QStringLiteral("Rub. 50%"),
                    QStringLiteral("Fiber 30%"),
                    QStringLiteral("Labour"),
                    QStringLiteral("Total")},
                   {QStringLiteral("Total Parts with tax"), QStringLiteral("Total Labour With Tax"),
                    QStringLiteral("Total Labour From Parts"), QStringLiteral("Less Dep on parts"),
                    QStringLiteral("Less Insured share"), QStringLiteral("Total")});
    g.setCell(GridCellProp::FontBold, AssessmentTotals::InsuredShareRow, SumCaptionCol, AssessmentTotals::TotalRow,
              SumLastAmountCol, true);
}

void SummaryPage::setupTotal()
{
    VeskGrid& g = *m_total;
    setupTotalsGrid(g, QStringLiteral("fgtotal"), 5, TotalLines::Count + 1, 1, 0);
    g.setColWidth(TotCaptionCol, 3000);
    setAmountColumn(g, TotAssessedCol, 1500);
    setAmountColumn(g, TotEstimateCol, 1500);
    g.setColHidden(TotFieldCol, true);
    g.setColHidden(TotSignCol, true);
    g.setTextMatrix(0, TotCaptionCol, QStringLiteral("Summary of assessment"));
    g.setTextMatrix(0, TotAssessedCol, QStringLiteral("Assessed"));
    g.setTextMatrix(0, TotEstimateCol, QStringLiteral("Estimate"));
    g.setTextMatrix(0, TotFieldCol, QStringLiteral("Fields name"));
    for (int line = 1; line <= TotalLines::Count; ++line) {
        const TotalLines::Definition& d = TotalLines::definition(line);
        g.setTextMatrix(line, TotCaptionCol, d.caption);
        g.setTextMatrix(line, TotFieldCol, d.fieldName);
        g.setTextMatrix(line, TotSignCol, d.adds ? QStringLiteral("+") : QStringLiteral("-"));
    }
    g.setCell(GridCellProp::BackColor, TotalLines::Parts, TotCaptionCol, TotalLines::InsuredShare, TotEstimateCol,
              ComputedLineBack);
    g.setCell(GridCellProp::FontBold, TotalLines::Parts, TotCaptionCol, TotalLines::InsuredShare, TotEstimateCol, true);
    g.setCell(GridCellProp::BackColor, TotalLines::Count, TotCaptionCol, TotalLines::Count, TotEstimateCol, LastLineBack);
}

void SummaryPage::setupGrandTotal()
{
    setupGrandTotalGrid(*m_grandTotal, QStringLiteral("FgGt"));
}

void SummaryPage::setMetalRate(int intDep)
{
    // A rate of 40 gives "Metal 40%". Column widths stay as they are until showTotals fits them
    // again.
    m_sum->setTextMatrix(0, 4, QStringLiteral("Metal ") + QString::number(intDep) + QStringLiteral("%"));
}

void SummaryPage::showTotals(const AssessmentTotals& t)
{
    m_sum->setRedraw(false);
    m_sum->setTextMatrix(AssessmentTotals::PartsRow, SumCaptionCol, t.partsCaption);
    m_sum->setTextMatrix(AssessmentTotals::LabourRow, SumCaptionCol, t.labourCaption);
    for (int row = 1; row <= AssessmentTotals::SumRows; ++row) {
        // Rows are hidden, not removed, so the fixed row numbers stay valid.
        m_sum->setRowHidden(row, !t.rowShown[std::size_t(row)]);
        if (row == AssessmentTotals::LabourFromPartsRow)
            continue; // its labour stands in row 1 and on its own line of fgtotal
        showClassRow(*m_sum, row, t.sum[std::size_t(row)],
                     classRowKind(row, AssessmentTotals::DepreciationRow, AssessmentTotals::InsuredShareRow));
    }
    m_sum->setRedraw(true);

    m_total->setRedraw(false);
    for (int line = 1; line <= TotalLines::Count; ++line) {
        if (line <= TotalLines::Depreciation && line >= TotalLines::Labour)
            m_total->setRowHidden(line, !t.rowShown[std::size_t(line)]);
        m_total->setTextMatrix(line, TotAssessedCol, amountText(t.line[std::size_t(line)].assessed));
        // Only the parts and labour lines have an estimate.
        m_total->setTextMatrix(line, TotEstimateCol,
                               line <= TotalLines::Labour ? amountText(t.line[std::size_t(line)].estimate) : QString());
    }
    m_total->setRedraw(true);

    m_grandTotal->setTextMatrix(0, 1, amountText(t.net));
    m_grandTotal->setTextMatrix(0, 2, amountText(t.estimateTotal));
    // Last, since the widths are measured from the texts just written.
    fitSummaryColumns(*m_sum, *m_total, *m_grandTotal);
}

} // namespace vesk
