#pragma once

#include <QVariant>

namespace vesk {

class TableInfo;

// Whether writing a value into a stored row would change what the row reads.
namespace StoredValue {

// Whether two values are the same stored value: both Null, or of one type and equal.
bool same(const QVariant& held, const QVariant& value);

// Whether the column, holding `held` as it was read, reads the same after `stored` (a value
// of TableInfo::toStorage) is written into it: what the column's affinity makes of the value
// when that leaves no doubt, else the value as it is.
bool unchangedBy(const TableInfo& table, int column, const QVariant& held, const QVariant& stored);

} // namespace StoredValue
} // namespace vesk
