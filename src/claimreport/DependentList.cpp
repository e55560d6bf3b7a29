/*
 * Loads a dependent row's drop-down by running its list query with the parent's key bound.
 */
#include "claimreport/DependentList.h"

#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsList.h"
#include "particulars/ParticularsRow.h"

namespace vesk::DependentList {

QVariant boundKey(const QString& keyText)
{
    bool ok = false;
    const qint32 key = keyText.trimmed().toInt(&ok);
    return ok ? QVariant(key) : QVariant();
}

void set(ParticularsGrid& fg, const ParticularsRow& row, const QString& parentKey)
{
    QString list = rowListOf(row.definition, {boundKey(parentKey)});
    // Just one bar is dropped, and the row's list is replaced after the query has succeeded.
    if (list.startsWith(u'|'))
        list.remove(0, 1);
    fg.setRowList(row.fieldName(), list);
}

} // namespace vesk::DependentList
