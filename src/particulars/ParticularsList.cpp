/*
 * Turns a definition row's query into drop-down text and checks typed text against it.
 * buildRowList picks the rows that get a list at build time and logs a failing query, while
 * rowListOf does the reading and lets the error through to its caller. listEntryOf works on the
 * text kept in row.list and runs no query.
 */
#include "particulars/ParticularsList.h"

#include "common/FirstPageDefinitions.h"
#include "common/GridProcedures.h"
#include "particulars/ParticularsPolicy.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridList.h"
#include "platform/grid/VeskGrid.h"

namespace vesk {

QString buildRowList(const GridDefinition& row, const ParticularsPolicy& policy)
{
    if (row.sqlQuery.size() <= 10 || policy.listlessFields.contains(row.fieldNameS))
        return {};
    try {
        return rowListOf(row);
    } catch (const VeskError& error) {
        logError(lcDb(), error, QStringLiteral("Build_GridRowList: %1").arg(row.fieldNameS));
        return {};
    }
}

QString rowListOf(const GridDefinition& row, const QVariantList& params)
{
    Recordset rs;
    RssetopenReadOnly(rs, row.sqlQuery, params);
    const QString entries = BuildComboList(rs, row.listFieldname, row.keyFieldName);
    if (row.rowType == QLatin1String("Combo"))
        return entries;
    return QLatin1Char('|') + entries;
}

GridCheckedText listEntryOf(const ParticularsRow& row, const QString& text)
{
    const QString name = text.trimmed();
    // Blanks alone count as no text, so a cell can be cleared whatever its list holds.
    if (name.isEmpty())
        return {false, QString(), {}};
    const GridList list = GridList::parse(row.list);
    if (const int index = list.indexOfText(name); index >= 0)
        return {false, list.shownText(index), {}};
    // Only here is the first value true, which marks the text as refused.
    return {true, {},
            QStringLiteral("\"%1\" cannot hold \"%2\": it is not in the list. Pick it from the list, or add it "
                           "with F2.")
                .arg(row.caption(), name)};
}

} // namespace vesk
