#include "totals/TotalsCells.h"

#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"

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

} // namespace vesk
