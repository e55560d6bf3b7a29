#pragma once

#include <QDate>
#include <QString>

namespace vesk {

class ParticularsModel;
struct ReportRecords;

// The values of a motor report's heading and boxes that every save stores beside its
// particulars rows.
struct ReportHeaderValues
{
    qint32 transactionno = 0;
    QDate reportDate;
    QString reportNo; // read by its leading number
    QString reportText;
    QString shiftto;
    int policyCode = 0;
    QString remark;  // RTF
    QString enclose; // RTF
    bool plverify = false;
    int intDep = 0; // a final report's metal rate
};

// Writing a motor report's rows through its records.
namespace ReportWrite {

// Sets the heading values and then every stored particulars row of a known table on the
// report's rows (a missing row is added under the transaction number), then writes
// SpotFinalRegister, the second page and PolicyMaster, whose Subject takes the vehicle's
// registration. A value a row cannot store (an overlong text 3163, a field its table lacks
// 3265, no date 13) is refused naming the row's caption before anything is written. Runs
// inside the caller's transaction.
void write(ReportRecords& records, const ReportHeaderValues& header, const ParticularsModel& rows);

} // namespace ReportWrite

} // namespace vesk
