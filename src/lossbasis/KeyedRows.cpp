/*
 * Matches a list of keys against an open recordset and writes one row for each, keeping the order
 * of the keys.
 */
#include "lossbasis/KeyedRows.h"

#include "common/RowWrite.h"
#include "platform/db/Recordset.h"

namespace vesk {

std::vector<qint64> writeKeyedRows(Recordset& rs, const QString& keyField, const std::vector<qint64>& keys,
                                   const std::function<void(std::size_t i, bool added)>& set)
{
    std::vector<qint64> out;
    out.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool found = false;
        if (keys[i] > 0 && rs.recordCount() > 0) {
            // The row before has moved the position, so each search starts again at the top.
            rs.moveFirst();
            found = rs.find(keyField, keys[i]);
        }
        if (!found)
            rs.addNew();
        updateRow(rs, [&] { set(i, !found); });
        // Read after the update so that an added row's own key is returned, not the 0 passed in.
        out.push_back(rs.value(keyField).toLongLong());
    }
    return out;
}

} // namespace vesk
