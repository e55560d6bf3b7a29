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
    std::optional<qint32> model; // SpotFinalRegister.Modlno (Null 0); none without that row
    bool plverify = false;       // SpotFinalRegister.Plverify

    // Reads the report's PolicyMaster row (a missing row raises 3021), its SpotFinalRegister
    // row and, for a final report, its FinalSheet2 row, where there are.
    static SavedReportHeader read(const ReportRecords& records, const QDate& today);
};

} // namespace vesk
