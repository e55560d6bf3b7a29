#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace vesk {

class Recordset;

// The heading values of a saved report as its PolicyMaster row holds them, Null values read
// as the window shows them: today for the date, empty texts.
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
    qint32 officeKey = 0; // Branchautocode (Null 0), the insurer's office the rows show

    // Reads the report's PolicyMaster row; a missing row raises 3021.
    static SavedReportHeader read(const Recordset& policy, const QDate& today);
};

} // namespace vesk
