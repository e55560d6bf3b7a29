#pragma once

#include "platform/db/TableInfo.h"

#include <QString>
#include <QVariant>

namespace vesk {

// What a number typed into a window stores in its column, and the text the stored value
// shows as, so that a cell shows what was stored.
struct TypedNumber
{
    QVariant stored; // null for a blank text
    QString shown;   // empty for a blank text
};

// What a typed figure is, for its rule and the words of its refusal: a count, rate or
// percentage; rupees; rupees of a line that adds or takes off, the only figure below 0.
enum class TypedFigure { Number, Rupees, AddOrLess };

// The number a text typed for `field` stores in the column: the whole text one figure as
// readTypedNumber reads it (grouping commas or blanks, no exponent), finite, not negative
// unless it is an AddOrLess figure, and held exactly by the column: a whole number from
// -2147483648 to 2147483647 in an INTEGER column, within a paisa and as its shown text in a
// FLOAT column (whole amounts up to 9999999, with paise up to 99999.99). Anything else
// throws 13 (no number) or 6 (a number the field cannot hold), the message naming the
// field, the typed text and why. A column of another kind takes the text.
TypedNumber typedNumber(const QString& text, const ColumnInfo& column, const QString& field,
                        TypedFigure figure = TypedFigure::Number);

} // namespace vesk
