/*
 * Checks typed numbers against the column that will store them and reports the ones refused.
 * checkNumberCells hooks this into a grid: the text check calls typedNumberFor and turns its
 * VeskError into a refused result, and the grid's signals then lead to sayRefusalLater. The
 * message and the return of the typed text are left to OpenEdit, after the check itself has ended.
 */
#include "common/NumberCells.h"

#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/TypedNumber.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace vesk {

namespace {

// The column of a table of the shared connection; nullptr when the table has none.
const ColumnInfo* typedColumn(const QString& table, const QString& column)
{
    const TableInfo& info = DbCon().tableInfo(table);
    const int index = info.indexOf(column);
    return index < 0 ? nullptr : &info.column(index);
}

} // namespace

std::optional<TypedNumber> typedNumberFor(const NumberCell& cell, const QString& text)
{
    if (cell.table.isEmpty()) {
        // Without a table there is nothing to look up, so a made-up Double column stands for the
        // stored one.
        ColumnInfo anyNumber;
        anyNumber.kind = ColumnKind::Double;
        return typedNumber(text, anyNumber, cell.field, cell.figure);
    }
    const ColumnInfo* column = typedColumn(cell.table, cell.column);
    if (!column)
        return std::nullopt;
    return typedNumber(text, *column, cell.field, cell.figure);
}

void sayRefusal(QWidget& from, const QString& reason)
{
    messageBox(reason, QStringLiteral("VESK"), MsgIcon::Exclamation, MsgButtons::OkOnly, from.window());
}

void sayRefusalLater(QWidget& from, const QString& reason, std::function<void()> putBack)
{
    // The widget may be destroyed before the deferred calls run, so both test this pointer first.
    QPointer<QWidget> box(&from);
    if (!putBack)
        putBack = [box] {
            if (box)
                box->setFocus(Qt::OtherFocusReason);
        };
    OpenEdit::refuseLater(
        from,
        [box, reason] {
            if (box)
                sayRefusal(*box, reason);
        },
        std::move(putBack));
}

void checkNumberCells(VeskGrid& grid, NumberCellOf cellOf, NumberCellRule rule)
{
    grid.setTextCheck([cellOf = std::move(cellOf), rule = std::move(rule)](int row, int col, const QString& text) {
        const std::optional<NumberCell> cell = cellOf(row, col);
        if (!cell)
            return GridCheckedText{false, text, {}};
        try {
            const std::optional<TypedNumber> typed = typedNumberFor(*cell, text);
            if (!typed)
                return GridCheckedText{false, text, {}};
            // The rule sees the stored value, not the typed text, and only after the column has
            // taken it. What it throws is caught below and refuses the cell in the same way.
            if (rule)
                rule(row, col, typed->stored);
            return GridCheckedText{false, typed->shown, {}};
        } catch (const VeskError& e) {
            return GridCheckedText{true, {}, e.description()};
        }
    });
    // The text refused, for the cell's editor when a save takes the refusal over.
    auto refused = std::make_shared<QString>();
    // The reason arrives without the typed text, so this handler keeps it for the next one. It has
    // to run first, or the editor would get the text of an earlier refusal.
    QObject::connect(&grid, &VeskGrid::editRefused, &grid,
                     [refused](int, int, const QString& text) { *refused = text; });
    QObject::connect(&grid, &VeskGrid::textRefused, &grid, [&grid, refused](int row, int col, const QString& reason) {
        QPointer<VeskGrid> g(&grid);
        // The text is copied now, since another refusal could overwrite the shared string before
        // the callback runs.
        sayRefusalLater(grid, reason, [g, row, col, typed = *refused] {
            if (g)
                g->editCellWith(row, col, typed);
        });
    });
}

} // namespace vesk
