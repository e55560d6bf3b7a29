#pragma once

#include "platform/db/TypedNumber.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace vesk {

class VeskGrid;

// A grid cell or box that stores a typed number: the table and column it is stored in, and
// the field's name as messages give it, and what the figure is (rupees, a line that adds or
// takes off). A cell of no table holds any one finite number.
struct NumberCell
{
    QString table;
    QString column;
    QString field;
    TypedFigure figure = TypedFigure::Number;
};
using NumberCellOf = std::function<std::optional<NumberCell>(int row, int col)>;
// A further rule a checked number must meet: throws a VeskError to refuse it.
using NumberCellRule = std::function<void(int row, int col, const QVariant& stored)>;

// Checks every text typed into a cell that cellOf names against its column (typedNumber):
// the cell keeps the text of the value it will store, or, refused, its old text, and the
// refusal is shown once the edit has closed, the typed text then back in the cell's
// editor, selected. Other cells, and cells of a column the table
// lacks, are left to the grid. A number the column holds must meet the rule too, when
// there is one.
void checkNumberCells(VeskGrid& grid, NumberCellOf cellOf, NumberCellRule rule = {});

// What a text typed for the field stores (typedNumber against its column); none when the
// table lacks the column. Throws the refusal naming the field.
std::optional<TypedNumber> typedNumberFor(const NumberCell& cell, const QString& text);

// Shows the refusal of a typed number over the window of the widget.
void sayRefusal(QWidget& from, const QString& reason);
// The same once the event at hand is done: a message box while an editor commits or loses
// the focus would take the focus from where the user is going. A save started before it is
// said says it at once and is refused. Once said, putBack gives the field its typed text
// again, selected (none: the focus goes back to from).
void sayRefusalLater(QWidget& from, const QString& reason, std::function<void()> putBack = {});

} // namespace vesk
