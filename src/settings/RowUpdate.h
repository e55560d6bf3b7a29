#pragma once

#include "platform/db/Recordset.h"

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

} // namespace vesk
