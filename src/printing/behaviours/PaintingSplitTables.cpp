/*
 * Looks up the paint percentages stored for the report's transaction and gives the split tables
 * and the plain table opposite Suppress states, so the two kinds are not printed together.
 */
#include "printing/behaviours/PaintingSplitTables.h"

#include "platform/reportengine/ReportObject.h"
#include "printing/behaviours/FieldValues.h"
#include "totals/PaintStore.h"

namespace vesk {

void formatPaintingSplitTables(const report::ReportObject& transactionno,
                               const std::vector<report::ReportObject*>& splitTables, report::ReportObject& plainTable)
{
    // A Null number skips the load, and a transaction with no stored percentages is judged by a
    // default PaintPercentages.
    const bool split = !transactionno.value().isNull()
                       && PaintStore::loadPercentages(PaintSheet::Assessment, qint32(amountValue(transactionno.value())))
                              .value_or(PaintPercentages{})
                              .splitOn();
    for (report::ReportObject* table : splitTables)
        table->setSuppress(!split);
    plainTable.setSuppress(split);
}

} // namespace vesk
