/*
 * Copies the heading columns of one report row into a value object that no longer needs the
 * recordset; the caller passes in the date that stands in for an unusable one.
 */
#include "claimreport/SavedReportHeader.h"

#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"

namespace vesk {

SavedReportHeader SavedReportHeader::read(const Recordset& policy, const QDate& today)
{
    SavedReportHeader header;
    const QDate stored = dateFromStored(policy.value(QStringLiteral("ReportDate")));
    header.reportDate = stored.isValid() ? stored : today;
    header.reportNo = policy.text(QStringLiteral("Reportno"));
    header.reportText = policy.text(QStringLiteral("Reporttext"));
    header.shiftto = policy.text(QStringLiteral("Shiftto"));
    // Null is tested first because toInt would give 0 for it, and then a missing code could not be
    // told from a stored 0.
    if (!policy.isNull(QStringLiteral("PolicyCode")))
        header.policyCode = policy.value(QStringLiteral("PolicyCode")).toInt();
    header.photofolder = policy.text(QStringLiteral("Photofolder"));
    header.enclose = policy.text(QStringLiteral("Enclose"));
    header.remark = policy.text(QStringLiteral("Remark"));
    header.officeKey = policy.value(QStringLiteral("Branchautocode")).toInt();
    return header;
}

} // namespace vesk
