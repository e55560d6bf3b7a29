#include "estimateimport/SplitTable.h"

#include "platform/grid/GridModel.h"

namespace vesk {

bool isTickedCell(const QString& text)
{
    return GridModel::isTickedText(text);
}

QString SplitTable::cell(int row, int col) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return rows.at(row).value(col);
}

void SplitTable::widen(int cols)
{
    for (QStringList& row : rows)
        if (row.size() < cols)
            row.resize(cols);
}

void SplitTable::deleteTickedRows()
{
    for (int row = rowCount() - 1; row >= 1; --row)
        if (isTickedCell(cell(row, 0)))
            rows.removeAt(row);
}

void SplitTable::deleteTickedColumns()
{
    for (int col = colCount() - 1; col >= 1; --col) {
        if (!isTickedCell(cell(0, col)))
            continue;
        for (QStringList& row : rows)
            if (col < row.size())
                row.removeAt(col);
    }
}

SplitTable SplitTable::headerOnly(const QString& title)
{
    SplitTable table;
    table.rows.append({title, QStringLiteral("Description")});
    return table;
}

} // namespace vesk
