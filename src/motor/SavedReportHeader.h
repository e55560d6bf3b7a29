#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace vesk {

struct ReportRecords;

// The heading values of a saved motor report as its rows hold them, Null values read as
// the window shows them: today for the date, empty texts, 0 for the metal rate.
struct SavedReportHeader
{
    QDate reportDate;
    QString reportNo;
    QString reportText;
    QString shiftto;
    std::optional<int> policyCode; // none when Null: the opener's mode stays
    QString photofolder;
    QString enclose; // RTF
    QString remark;  // RTF
    int intDep = 0;  // FinalSheet2.intdep of a final report

    // Reads the report's PolicyMaster row (a missing row raises 3021) and, for a final
    // report, its FinalSheet2 row where there is one.
    static SavedReportHeader read(const ReportRecords& records, const QDate& today);
};

} // namespace vesk
