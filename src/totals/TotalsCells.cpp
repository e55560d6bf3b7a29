/*
 * Formats amounts and sets up, fills, measures and arranges the grids of a totals summary page. A
 * page first sets up its grids, then calls layOutSummaryPage, which fits the columns and installs
 * the box layout; after writing new figures it calls fitSummaryColumns again. arrangeSummaryPage
 * switches that layout between side by side and stacked, and summaryPageHint and summaryLinesBelow
 * read it. Without such a box layout these three fall back to zero margins or false.
 */
#include "totals/TotalsCells.h"

#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "totals/ClassAmounts.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace vesk {

namespace {

// Room on either side of a cell's text.
constexpr int CellTextPadding = 10;
// An amount column is at least as wide as a usual large amount; a larger one widens it.
const QString LargeAmountText = QStringLiteral("99,999.99");

// Each shown column's width in pixels that shows its every text whole.
std::vector<int> textWidths(const VeskGrid& grid)
{
    // Measured in bold so that bold cells fit; plain text merely gets some spare room.
    QFont bold = grid.view()->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Hidden columns keep 0, and applyWidths passes over them.
    std::vector<int> widths(std::size_t(grid.cols()), 0);
    for (int col = 0; col < grid.cols(); ++col) {
        if (grid.colHidden(col))
            continue;
        int width = grid.colDataType(col) == GridDataType::Number ? metrics.horizontalAdvance(LargeAmountText) : 0;
        for (int row = 0; row < grid.rows(); ++row)
            width = std::max(width, metrics.horizontalAdvance(grid.displayText(row, col)));
        widths[std::size_t(col)] = width + CellTextPadding;
    }
    return widths;
}

// Widths come in pixels but the grid counts twips; a column that already has the width is not set
// again.
void applyWidths(VeskGrid& grid, const std::vector<int>& widths)
{
    for (int col = 0; col < grid.cols() && col < int(widths.size()); ++col)
        if (!grid.colHidden(col) && pixelsToTwips(widths[std::size_t(col)]) != grid.colWidth(col))
            grid.setColWidth(col, pixelsToTwips(widths[std::size_t(col)]));
}

} // namespace

QString amountText(double amount)
{
    const double r = roundHalfEven(amount, 2);
    QString text = QString::number(r, 'f', 2);
    // 1234.50 becomes 1234.5 and 100.00 becomes 100: the point stops the loop before the zeros of
    // the whole part.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.001 can print as -0.00 and arrive here as -0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void setupTotalsGrid(VeskGrid& grid, const QString& name, int cols, int rows, int fixedRows, int fixedCols, bool editable)
{
    grid.setObjectName(name);
    grid.setEditable(editable);
    // A grid that only shows figures takes no key: Tab passes it, a click still reaches it.
    if (!editable)
        grid.view()->setFocusPolicy(Qt::ClickFocus);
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
    // Column 7, but also any other number, yields the labour.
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
        // A depreciation row fills columns 4 to 6, an insured share row 3 to 7 and a sums row 2 to
        // 7. The other cells are emptied, which also removes an earlier amount.
        const bool holds = kind == ClassRowKind::Sums ||
                           (kind == ClassRowKind::Depreciation ? col >= 4 && col <= 6 : col != 2);
        grid.setTextMatrix(row, col, holds ? amountText(classAmountAt(amounts, col)) : QString());
    }
}

void setupClassGrid(VeskGrid& g, const QString& name, const QStringList& headings,
                    const QStringList& captions)
{
    // One heading row stands above the captions, so the first caption is in row 1.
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
    // Same five columns as fgtotal, the last two hidden, so both grids can share widths.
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

void fitSummaryColumns(VeskGrid& byClass, VeskGrid& lines, VeskGrid& grandTotal)
{
    applyWidths(byClass, textWidths(byClass));
    std::vector<int> widths = textWidths(lines);
    const std::vector<int> grand = textWidths(grandTotal);
    // Both grids take the wider of the two, so the grand total stands under the amounts: 60 and 75
    // pixels give 75 in both.
    for (std::size_t col = 0; col < widths.size() && col < grand.size(); ++col)
        widths[col] = std::max(widths[col], grand[col]);
    applyWidths(lines, widths);
    applyWidths(grandTotal, widths);
    // Read after the widths are applied, as wholeWidth depends on them.
    lines.setFixedWidth(lines.wholeWidth());
    grandTotal.setFixedWidth(lines.wholeWidth());
}

QSize summaryPageHint(const QWidget& page, const VeskGrid& byClass, const VeskGrid& lines)
{
    const auto* layout = qobject_cast<const QBoxLayout*>(page.layout());
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    const int spacing = layout ? layout->spacing() : 0;
    // Counts the width side by side whatever the direction is now; otherwise the stacked page
    // would report a smaller need and could flip back and forth.
    return {margins.left() + byClass.wholeWidth() + spacing + lines.wholeWidth() + margins.right(),
            margins.top() + byClass.sizeHint().height() + margins.bottom()};
}

bool arrangeSummaryPage(QWidget& page, const VeskGrid& byClass, const VeskGrid& lines)
{
    auto* box = qobject_cast<QBoxLayout*>(page.layout());
    if (!box)
        return false;
    // With a hint of 900 pixels, a page 900 wide goes side by side and one of 899 stacks.
    const QBoxLayout::Direction direction = page.width() >= summaryPageHint(page, byClass, lines).width()
                                                ? QBoxLayout::LeftToRight
                                                : QBoxLayout::TopToBottom;
    // An unchanged direction reports false, so a resize that alters nothing triggers no further
    // layout.
    if (direction == box->direction())
        return false;
    box->setDirection(direction);
    return true;
}

bool summaryLinesBelow(const QWidget& page)
{
    const auto* box = qobject_cast<const QBoxLayout*>(page.layout());
    return box && box->direction() == QBoxLayout::TopToBottom;
}

void layOutSummaryPage(QWidget& page, VeskGrid* byClass, VeskGrid* lines, VeskGrid* grandTotal)
{
    fitSummaryColumns(*byClass, *lines, *grandTotal);
    byClass->view()->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(lines, 1);
    right->addWidget(grandTotal);
    // Installed on the page, which then owns it; being a QBoxLayout, its direction can be turned
    // later by arrangeSummaryPage.
    auto* layout = new QHBoxLayout(&page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    // The lines take the width of their columns, the grid by class the rest.
    layout->addWidget(byClass, 1);
    layout->addLayout(right, 0);
}

} // namespace vesk
