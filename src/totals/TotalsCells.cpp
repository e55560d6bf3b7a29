#include "totals/TotalsCells.h"

#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "totals/ClassAmounts.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

QString amountText(double amount)
{
    const double r = roundHalfEven(amount, 2);
    QString text = QString::number(r, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void setupTotalsGrid(VeskGrid& grid, const QString& name, int cols, int rows, int fixedRows, int fixedCols, bool editable)
{
    grid.setObjectName(name);
    grid.setEditable(editable);
    grid.setCols(cols);
    grid.setRows(rows);
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
}

void setAmountColumn(VeskGrid& grid, int col, int twips, const QString& format)
{
    grid.setColWidth(col, twips);
    grid.setColDataType(col, GridDataType::Number);
    grid.setColFormat(col, format);
    grid.setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
}

double classAmountAt(const ClassAmounts& a, int col)
{
    switch (col) {
    case 2:
        return a.estimate;
    case 3:
        return a.glass;
    case 4:
        return a.metal;
    case 5:
        return a.rubber;
    case 6:
        return a.fibre;
    default:
        return a.labour;
    }
}

ClassRowKind classRowKind(int row, int depreciationRow, int insuredShareRow)
{
    if (row == depreciationRow)
        return ClassRowKind::Depreciation;
    return row == insuredShareRow ? ClassRowKind::InsuredShare : ClassRowKind::Sums;
}

void showClassRow(VeskGrid& grid, int row, const ClassAmounts& amounts, ClassRowKind kind)
{
    for (int col = 2; col <= 7; ++col) {
        const bool holds = kind == ClassRowKind::Sums ||
                           (kind == ClassRowKind::Depreciation ? col >= 4 && col <= 6 : col != 2);
        grid.setTextMatrix(row, col, holds ? amountText(classAmountAt(amounts, col)) : QString());
    }
}

void setupClassGrid(VeskGrid& g, const QString& name, const QStringList& headings,
                    const QStringList& captions)
{
    setupTotalsGrid(g, name, 9, int(captions.size()) + 1, 1, 0);
    g.setColWidth(0, 150);
    g.setColWidth(1, 2800);
    for (int col = 2; col <= 7; ++col)
        setAmountColumn(g, col, 1350);
    g.setColHidden(8, true);
    for (int col = 0; col < headings.size() && col < 9; ++col)
        g.setTextMatrix(0, col, headings[col]);
    for (int row = 1; row <= captions.size(); ++row)
        g.setTextMatrix(row, 1, captions[row - 1]);
}

void setupGrandTotalGrid(VeskGrid& g, const QString& name)
{
    setupTotalsGrid(g, name, 5, 1, 0, 0);
    g.setColWidth(0, 3000);
    setAmountColumn(g, 1, 1500);
    setAmountColumn(g, 2, 1500);
    g.setColHidden(3, true);
    g.setColHidden(4, true);
    g.setTextMatrix(0, 0, QStringLiteral("Grand Total"));
    g.setCell(GridCellProp::FontBold, 0, 0, 0, 2, true);
    // Room for the line under a sideways scroll bar, which a narrow pane shows.
    g.setFixedHeight(twipsToPixels(g.rowHeight(0)) + 6 + g.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void layOutSummaryPage(QWidget& page, VeskGrid* byClass, VeskGrid* lines, VeskGrid* grandTotal)
{
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(lines, 1);
    right->addWidget(grandTotal);
    auto* layout = new QHBoxLayout(&page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    layout->addWidget(byClass, 3);
    layout->addLayout(right, 2);
}

} // namespace vesk
