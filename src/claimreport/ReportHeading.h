#pragma once

#include <QDate>
#include <QString>

namespace vesk {

// The identifying values of a report (report number, report text, report date and
// the transaction number) and the window caption that shows them.
namespace ReportHeading {

// RepNoText of the mode's PolicyHeading row, the report number's prefix (Null reads as
// empty). A mode without a heading row raises 3021.
QString reportNoPrefix(int policyCode);

// The prefix, the number, "/" and the date's four-digit year, with no blanks: "MF-12/2026".
QString reportText(const QString& prefix, int reportNo, const QDate& date);

// "New " or "Edit", the survey text and the report number: "New  Final Survey 1".
QString caption(bool isNewReport, const QString& surveyText, const QString& reportNo);

// The caption while the user types the report text, in both modes.
QString typedCaption(const QString& reportText);

struct NewReportNumbers
{
    QDate reportDate;
    int reportNo = 0;
    QString reportText;
    qint32 transactionno = 0;
};

// What a new report of the kind (PolicyMaster.Shiftto) proposes on the date: the kind's
// next report number, its text with the prefix and the date's year, and the next
// transaction number. Two windows opened before either is saved propose the same; the
// first save takes the numbers again.
NewReportNumbers propose(const QString& shiftto, const QString& prefix, const QDate& today);

} // namespace ReportHeading

} // namespace vesk
