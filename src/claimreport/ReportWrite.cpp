#include "claimreport/ReportWrite.h"

#include "claimreport/GridRowValue.h"
#include "motor/MotorMode.h"
#include "claimreport/ReportRecords.h"
#include "particulars/ParticularsModel.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"

namespace vesk::ReportWrite {

namespace {

void setHeader(ReportRecords& records, const ReportHeaderValues& header)
{
    Recordset& policy = records.Rspolicymaster;
    policy.setValue(QStringLiteral("ReportDate"), header.reportDate);
    policy.setValue(QStringLiteral("Reportno"), leadingNumber(header.reportNo));
    policy.setValue(QStringLiteral("Reporttext"), header.reportText);
    policy.setValue(QStringLiteral("Shiftto"), header.shiftto);
    policy.setValue(QStringLiteral("CompID"), 1);
    policy.setValue(QStringLiteral("PolicyCode"), header.policyCode);
    policy.setValue(QStringLiteral("Remark"), header.remark);
    policy.setValue(QStringLiteral("Enclose"), header.enclose);
    records.RsSpotFinal.setValue(QStringLiteral("Plverify"), header.plverify);
    if (MotorMode::isFinal(header.policyCode) && records.RsFinalPage2.isOpen())
        records.RsFinalPage2.setValue(QStringLiteral("intdep"), header.intDep);
}

void setRows(ReportRecords& records, const ParticularsModel& rows)
{
    for (int i = 0; i < rows.count(); ++i) {
        const ParticularsRow& row = rows.at(i);
        if (!row.definition.saveData)
            continue;
        Recordset* rs = records.byTag(row.definition.recordsets);
        if (!rs || !rs->isOpen())
            continue;
        const QVariant value = GridRowValue::Get_GridRowValue(row);
        try {
            rs->setValue(row.fieldName(), value);
        } catch (const VeskError& e) {
            GridRowValue::refuseRow(row, e.number(), e.description());
        }
    }
}

} // namespace

void write(ReportRecords& records, const ReportHeaderValues& header, const ParticularsModel& rows)
{
    records.addMissingRows(header.transactionno);
    setHeader(records, header);
    setRows(records, rows);
    for (Recordset* rs : {&records.RsSpotFinal, &records.RsFinalPage2, &records.RsSpotpage2})
        if (rs->isOpen())
            rs->update();
    Recordset& policy = records.Rspolicymaster;
    policy.setValue(QStringLiteral("Subject"), records.RsSpotFinal.value(QStringLiteral("RegistereNo")));
    policy.update();
}

} // namespace vesk::ReportWrite
