/*
 * The read by name looks its column up on every call, then joins the read by number, where -1
 * gives an invalid QVariant.
 */
#include "platform/reportengine/Record.h"

#include "platform/reportengine/RecordStore.h"

namespace vesk::report {

QVariant Record::value(const QString& tableDotField) const
{
    return m_store ? value(m_store->columnOf(tableDotField)) : QVariant();
}

QVariant Record::value(int column) const
{
    return m_store && column >= 0 ? m_store->value(m_row, column) : QVariant();
}

} // namespace vesk::report
