#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace vesk {

class Recordset;

// Writes rows through an open recordset, one for each key in order: a key found by keyField
// rewrites its row, a key of 0 or one whose row has gone adds one. set(i, added) sets the
// fields of the i-th row. Returns each row's key, for the caller to keep once its
// transaction commits.
std::vector<qint64> writeKeyedRows(Recordset& rs, const QString& keyField, const std::vector<qint64>& keys,
                                   const std::function<void(std::size_t i, bool added)>& set);

} // namespace vesk
