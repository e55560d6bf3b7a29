/*
 * Takes the size of a text field from the shared connection's table information and applies it to
 * line edits, so that an entry box follows the schema.
 */
#include "common/FieldSize.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/ui/FullBoxSign.h"

#include <QLineEdit>

namespace vesk {

int fieldSize(const QString& table, const QString& field)
{
    const TableInfo& info = DbCon().tableInfo(table);
    const int index = info.indexOf(field);
    // The index is checked before it is used, since a negative one names no column.
    if (index < 0)
        throw VeskError(
            ErrNo::FieldNotFound,
            QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                           "or ordinal: field '%1' of '%2'.")
                .arg(field, table));
    return info.column(index).maxLength;
}

void limitToField(QLineEdit& box, const QString& table, const QString& field)
{
    // A size of 0 means no declared limit and must not reach setMaxLength, which would then let
    // nothing be typed.
    if (const int size = fieldSize(table, field); size > 0) {
        box.setMaxLength(size);
        FullBoxSign::attach(box);
    }
}

} // namespace vesk
