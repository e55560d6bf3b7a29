#pragma once

#include "platform/db/Recordset.h"

#include <QVariantList>

namespace vesk {

// The zoom editor's history: the earlier values of one column, from the field's query,
// with a position that First, Back, Next and Last move. A query of 10 characters or
// fewer, or one that cannot run, means no history.
class ZoomHistory
{
public:
    enum class Step { First, Back, Next, Last };

    // Opens the history and stands on its last row.
    void open(const QString& sql, const QVariantList& params);
    void close();
    bool hasRows() const { return m_rs.isOpen() && m_rs.recordCount() > 0; }

    // Moves; Back before the first row stays on the first, Next after the last on the last.
    // False when there is no history to move in.
    bool step(Step step);
    // First column of the current row; Null when the value is Null or there is none.
    QVariant current() const;

private:
    Recordset m_rs;
};

} // namespace vesk
