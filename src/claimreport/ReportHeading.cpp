/*
 * Builds a report's number text and window captions, and gathers the values a new report starts
 * with. The caller reads the prefix with reportNoPrefix and hands it to propose, which joins it to
 * the next report number.
 */
#include "claimreport/ReportHeading.h"

#include "common/Numbering.h"
#include "platform/db/Recordset.h"

namespace vesk::ReportHeading {

QString reportNoPrefix(int policyCode)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT PolicyHeading.* FROM PolicyHeading WHERE PolicyHeading.PolicyCode = ?"),
                      {policyCode});
    return rs.text(QStringLiteral("RepNoText"));
}

QString reportText(const QString& prefix, int reportNo, const QDate& date)
{
    // The year is padded to four digits; an invalid date has year 0 and gives "0000".
    return prefix + QString::number(reportNo) + u'/' + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString caption(bool isNewReport, const QString& surveyText, const QString& reportNo)
{
    // "Edit" has no blank of its own, so the survey text must begin with one.
    return (isNewReport ? QStringLiteral("New ") : QStringLiteral("Edit")) + surveyText + reportNo;
}

QString typedCaption(const QString& reportText)
{
    return QStringLiteral(" Final Report No. ") + reportText;
}

NewReportNumbers propose(const QString& shiftto, const QString& prefix, const QDate& today)
{
    NewReportNumbers numbers;
    numbers.reportDate = today;
    numbers.reportNo = GetNextReportNo(shiftto);
    numbers.reportText = reportText(prefix, numbers.reportNo, today);
    numbers.transactionno = GetNextTransactionno();
    return numbers;
}

} // namespace vesk::ReportHeading
