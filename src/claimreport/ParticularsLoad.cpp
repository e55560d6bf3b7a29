#include "claimreport/ParticularsLoad.h"

#include "claimreport/DateTexts.h"
#include "claimreport/ReportRecords.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/VeskGrid.h"

namespace vesk::ParticularsLoad {

void Load_ParticularsGrid(ParticularsGrid& fg, const ReportRecords& records)
{
    // The grid shows the stored values once they are all written.
    const GridRedrawPause showValuesTogether(*fg.grid());
    ParticularsModel& rows = fg.model();
    for (int i = 0; i < rows.count(); ++i) {
        const ParticularsRow& row = rows.at(i);
        if (!row.definition.saveData)
            continue;
        const Recordset* rs = records.byTag(row.definition.recordsets);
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
    if (row.is("Combo")) {
        fg.setKey(field, stored);
    } else if (row.is("Memo")) {
        fg.setRtf(field, stored);
        fg.grid()->setWordWrap(true);
    } else if (row.is("Dtp")) {
        // Shown as typed, "dd/mm/yyyy"; a text that is no stored date stays as it is.
        const QString date = DateTexts::shown(rs.value(field));
        fg.setValue(field, date.isEmpty() ? stored : date);
    } else {
        fg.setValue(field, stored);
    }
}

} // namespace vesk::ParticularsLoad
