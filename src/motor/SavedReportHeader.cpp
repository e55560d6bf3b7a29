/*
 * Collects the heading values of a saved motor report from its already open recordsets into one
 * plain struct. The policy row is read first, since its PolicyCode decides whether the final page
 * is looked at.
 */
#include "motor/SavedReportHeader.h"

#include "motor/MotorMode.h"
#include "claimreport/ReportRecords.h"
#include "platform/db/DbValue.h"

namespace vesk {

SavedReportHeader SavedReportHeader::read(const ReportRecords& records, const QDate& today)
{
    const Recordset& policy = records.Rspolicymaster;
    SavedReportHeader header;
    const QDate stored = dateFromStored(policy.value(QStringLiteral("ReportDate")));
    header.reportDate = stored.isValid() ? stored : today;
    header.reportNo = policy.text(QStringLiteral("Reportno"));
    header.reportText = policy.text(QStringLiteral("Reporttext"));
    header.shiftto = policy.text(QStringLiteral("Shiftto"));
    // A Null code leaves the optional empty instead of turning into 0, and the test for the final
    // page below then fails, so intDep keeps its 0.
    if (!policy.isNull(QStringLiteral("PolicyCode")))
        header.policyCode = policy.value(QStringLiteral("PolicyCode")).toInt();
    header.photofolder = policy.text(QStringLiteral("Photofolder"));
    header.enclose = policy.text(QStringLiteral("Enclose"));
    header.remark = policy.text(QStringLiteral("Remark"));
    const Recordset& page2 = records.RsFinalPage2;
    if (header.policyCode && MotorMode::isFinal(*header.policyCode) && page2.isOpen() && page2.recordCount() > 0)
        header.intDep = page2.value(QStringLiteral("intdep")).toInt();
    const Recordset& vehicle = records.RsSpotFinal;
    // Without a vehicle row, model stays empty, which differs from a model of 0 read from a row.
    if (vehicle.isOpen() && vehicle.recordCount() > 0) {
        header.model = vehicle.value(QStringLiteral("Modlno")).toInt();
        header.plverify = boolFromStored(vehicle.value(QStringLiteral("Plverify")));
    }
    return header;
}

} // namespace vesk
