/*
 * Fills column drop-downs from recordsets and does small row, column and height chores on a grid
 * passed in by reference. BuldCList runs BuildComboList as a guarded step, so a failed read
 * becomes a message; called directly, BuildComboList lets the exception through. No state is kept
 * between calls.
 */
#include "common/GridProcedures.h"

#include "common/GuardedStep.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridList.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

namespace vesk {

bool GridRowHasValue(const VeskGrid& grid, const QString& item, int searchCol, int valueCol)
{
    // The search starts below the fixed rows, so a heading with the same text is not matched.
    const int row = grid.findRow(item, grid.fixedRows(), searchCol, false, true);
    if (row < 0)
        return false;
    return leadingNumber(grid.textMatrix(row, valueCol)) > 0;
}

QString BuildComboList(Recordset& rs, const QString& fieldList, const QString& keyField)
{
    QStringList fields;
    for (int i = 0; i < rs.fieldCount(); ++i)
        fields.append(rs.fieldName(i));
    QList<QVariantList> rows;
    if (rs.recordCount() > 0) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QVariantList values;
            values.reserve(fields.size());
            for (int i = 0; i < rs.fieldCount(); ++i)
                values.append(rs.value(i));
            rows.append(values);
        }
        // The loop ends past the last row; the caller gets the recordset back at its first row,
        // not where it stood before.
        rs.moveFirst();
    }
    return GridList::build(fields, rows, fieldList, keyField);
}

void BuldCList(VeskGrid& grid, Recordset& rs, const QString& fieldList, const QString& keyField, int col)
{
    QString list;
    runGuarded(QStringLiteral("Error list buld"), nullptr,
               [&] { list = BuildComboList(rs, fieldList, keyField); });
    list.prepend(u'|');
    // The size counts the bar put in front: "A|B" becomes "|A|B", four characters, and is not set.
    // A failed build leaves just "|".
    if (list != QLatin1String("|") && list.size() > 5)
        grid.setColComboList(col, list);
}

void GridNextCol(VeskGrid& grid)
{
    if (grid.col() < grid.cols() - 1)
        grid.setCol(grid.col() + 1);
}

void GridAddRow(VeskGrid& grid)
{
    if (grid.row() != grid.rows() - 1)
        return;
    // The count grows first, so that rows() - 1 then names the new row.
    grid.setRows(grid.rows() + 1);
    grid.setRowHeight(grid.rows() - 1, AddedRowHeight);
}

void SetGridRowHeight(VeskGrid& grid, int twips)
{
    const ErrorSink shown = ErrorSink::shown(QStringLiteral("Record Height Error"), nullptr,
                                             QStringLiteral(" "), MsgIcon::Information);
    // The guard sits inside the loop, so one failing row does not keep the later ones from being
    // set.
    for (int row = 0; row < grid.rows(); ++row)
        runGuarded(shown, [&] { grid.setRowHeight(row, twips); });
}

} // namespace vesk
