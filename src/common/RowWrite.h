#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <functional>

// Writing one row through a recordset, for every subsystem's stores.
namespace vesk {

// Sets the fields of the current (or new) row through `set` and updates it. On a failure
// the pending edit is cancelled, so the recordset and the stored row stay as they were, and
// the error rises to the caller.
template <class F> void updateRow(Recordset& rs, F&& set)
{
    try {
        set();
        rs.update();
    } catch (...) {
        if (rs.isEditing())
            rs.cancelUpdate();
        throw;
    }
}

// Adds a row to the table (key 0 or below) or rewrites the row of the key, in one
// transaction: setFields sets the fields on the row. A new row takes the first column of
// nextIdSql plus one as its key, or the database's counter when nextIdSql is empty. Values
// longer than their fields are refused (3163) and a key without a row is "no current
// record" (3021), both before anything is written. Table and key field come from the code.
// Returns the row's key, whole: keys the database hands out may pass 32 bits.
qint64 writeRow(const QString& table, const QString& keyField, qint64 key, const QString& nextIdSql,
                const std::function<void(Recordset&)>& setFields);

} // namespace vesk
