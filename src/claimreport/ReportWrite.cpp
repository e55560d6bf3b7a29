/*
 * Copies a report's heading values and grid rows into its open records and then updates those
 * records. Setting comes entirely before updating, so a value that is refused stops the save
 * before the first update. The records must already be open on the report's transaction number.
 * The main row is updated last, which lets the caller's last step still change it.
 */
#include "claimreport/ReportWrite.h"

#include "claimreport/GridRowValue.h"
#include "claimreport/ReportRecords.h"
#include "particulars/ParticularsModel.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"

namespace vesk::ReportWrite {

namespace {

void setHeader(Recordset& policy, const ReportHeaderValues& header)
{
    policy.setValue(QStringLiteral("ReportDate"), header.reportDate);
    policy.setValue(QStringLiteral("Reportno"), leadingNumber(header.reportNo));
    policy.setValue(QStringLiteral("Reporttext"), header.reportText);
    policy.setValue(QStringLiteral("Shiftto"), header.shiftto);
    policy.setValue(QStringLiteral("CompID"), 1);
    policy.setValue(QStringLiteral("PolicyCode"), header.policyCode);
    // Without a value the stored column keeps its content; an empty text is a value and overwrites
    // it.
    if (header.remark)
        policy.setValue(QStringLiteral("Remark"), *header.remark);
    if (header.enclose)
        policy.setValue(QStringLiteral("Enclose"), *header.enclose);
}

// One particulars row's value into its field on the recordset it belongs to; the row is
// written with the others at the update that follows.
void Save_GridRow(ReportRecords& records, const ParticularsRow& row)
{
    if (!row.definition.saveData)
        return;
    Recordset* rs = records.byTag(row.definition.recordsets);
    // A row whose table is undeclared or closed in this mode is passed over without an error.
    if (!rs || !rs->isOpen())
        return;
    // Read outside the try block, so an error raised here rises as it is; the handler below covers
    // only the storing of the value.
    const QVariant value = GridRowValue::Get_GridRowValue(row);
    try {
        rs->setValue(row.fieldName(), value);
    } catch (const VeskError& e) {
        GridRowValue::refuseRow(row, e.number(), e.description());
    }
}

void setRows(ReportRecords& records, const ParticularsModel& rows)
{
    for (int i = 0; i < rows.count(); ++i)
        Save_GridRow(records, rows.at(i));
}

} // namespace

void write(ReportRecords& records, const ReportHeaderValues& header, const ParticularsModel& rows,
           const ReportWriteSteps& steps)
{
    // Comes first, as the values below need a current row in each open record.
    records.addMissingRows(header.transactionno);
    Recordset& policy = records.main();
    setHeader(policy, header);
    // Runs before the grid rows, so where both set the same field the grid row's value stands.
    if (steps.ownValues)
        steps.ownValues(records);
    setRows(records, rows);
    for (Recordset* rs : records.openRecords())
        if (rs != &policy)
            rs->update();
    // The other records have had their update by now; fields set here on the main row still go out
    // with the update below.
    if (steps.beforeMainRow)
        steps.beforeMainRow(records);
    policy.update();
}

} // namespace vesk::ReportWrite
