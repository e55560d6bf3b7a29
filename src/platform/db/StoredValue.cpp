/*
 * Compares the value read from a column with what a value about to be written would read as.
 */
#include "platform/db/StoredValue.h"

#include "platform/db/TableInfo.h"

#include <optional>

namespace vesk::StoredValue {

bool same(const QVariant& held, const QVariant& value)
{
    if (held.isNull() || value.isNull())
        return held.isNull() && value.isNull();
    // Types are compared too, because QVariant finds 1 and 1.0 equal.
    return held.typeId() == value.typeId() && held == value;
}

bool unchangedBy(const TableInfo& table, int column, const QVariant& held, const QVariant& stored)
{
    const std::optional<QVariant> readBack = table.readBackOf(column, stored);
    return same(held, readBack ? *readBack : stored);
}

} // namespace vesk::StoredValue
