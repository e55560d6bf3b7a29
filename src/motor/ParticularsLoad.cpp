#include "motor/ParticularsLoad.h"

#include "motor/ReportRecords.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/Rtf.h"

namespace vesk::ParticularsLoad {

namespace {

constexpr int ValueCol = 3;
constexpr int FieldCol = 4;
constexpr int TypeCol = 5;
constexpr int SaveCol = 6;
constexpr int TableCol = 9;
constexpr int KeyCol = 16;
constexpr int RtfCol = 17;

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

void Load_ParticularsGrid(VeskGrid& fg, const ReportRecords& records)
{
    for (int row = 1; row < fg.rows(); ++row) {
        if (!fg.isChecked(row, SaveCol))
            continue;
        const Recordset* rs = recordOf(records, fg.textMatrix(row, TableCol));
        // A report without a row in that table keeps the built texts.
        if (!rs || !rs->isOpen() || rs->recordCount() == 0)
            continue;
        Load_GridRow(fg, *rs, row);
    }
}

void Load_GridRow(VeskGrid& fg, const Recordset& rs, int row)
{
    const QString stored = rs.text(fg.textMatrix(row, FieldCol));
    const QString type = fg.textMatrix(row, TypeCol);
    if (type == QLatin1String("Combo")) {
        fg.setTextMatrix(row, KeyCol, stored);
    } else if (type == QLatin1String("Memo")) {
        fg.setTextMatrix(row, ValueCol, rtfToPlainText(stored));
        fg.setTextMatrix(row, RtfCol, stored);
        fg.setWordWrap(true);
    } else {
        fg.setTextMatrix(row, ValueCol, stored);
    }
}

} // namespace vesk::ParticularsLoad
