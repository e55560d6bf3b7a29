/*
 * Fills the particulars grid from the records of a saved report. For each row marked for saving,
 * the table tag picks the record, the field name picks the value and the row's type decides which
 * setter receives it.
 */
#include "motor/ParticularsLoad.h"

#include "motor/ReportRecords.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/grid/VeskGrid.h"

namespace vesk::ParticularsLoad {

namespace {

// The record of a table tag, compared exactly; none for another tag.
const Recordset* recordOf(const ReportRecords& records, const QString& tag)
{
    if (tag == QLatin1String("Pol"))
        return &records.Rspolicymaster;
    if (tag == QLatin1String("SFR"))
        return &records.RsSpotFinal;
    if (tag == QLatin1String("FIR"))
        return &records.RsFinalPage2;
    if (tag == QLatin1String("SPR"))
        return &records.RsSpotpage2;
    return nullptr;
}

} // namespace

void Load_ParticularsGrid(ParticularsGrid& fg, const ReportRecords& records)
{
    ParticularsModel& rows = fg.model();
    for (int i = 0; i < rows.count(); ++i) {
        const ParticularsRow& row = rows.at(i);
        if (!row.definition.saveData)
            continue;
        // A tag in other letter case, such as "pol", matches nothing, and its row is passed over
        // without an error.
        const Recordset* rs = recordOf(records, row.definition.recordsets);
        // A report without a row in that table keeps the built texts.
        if (!rs || !rs->isOpen() || rs->recordCount() == 0)
            continue;
        Load_GridRow(fg, *rs, row);
    }
}

void Load_GridRow(ParticularsGrid& fg, const Recordset& rs, const ParticularsRow& row)
{
    const QString& field = row.fieldName();
    const QString stored = rs.text(field);
    // A Combo row stores its key and a Memo row its rich text, so each needs its own setter; other
    // types take the text as their value.
    if (row.is("Combo")) {
        fg.setKey(field, stored);
    } else if (row.is("Memo")) {
        fg.setRtf(field, stored);
        fg.grid()->setWordWrap(true);
    } else {
        fg.setValue(field, stored);
    }
}

} // namespace vesk::ParticularsLoad
