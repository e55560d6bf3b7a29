#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace vesk {

class ParticularsModel;
class ReportRecords;

// The values of a report's heading and boxes that every save stores on its main
// (PolicyMaster) row beside its particulars rows.
struct ReportHeaderValues
{
    qint32 transactionno = 0;
    QDate reportDate;
    QString reportNo; // read by its leading number
    QString reportText;
    QString shiftto;
    int policyCode = 0;
    std::optional<QString> remark;  // RTF; none where the window keeps no such box
    std::optional<QString> enclose; // RTF
};

// What a window writes of its own beside the heading values and the particulars rows.
struct ReportWriteSteps
{
    // After the heading values, before the particulars rows.
    std::function<void(ReportRecords&)> ownValues;
    // After the particulars rows, before the main row is written.
    std::function<void(ReportRecords&)> beforeMainRow;
};

// Writing a report's rows through its records.
namespace ReportWrite {

// Sets the heading values on the main row and then every stored particulars row whose tag
// names an open record of the window (a missing row is added under the transaction number),
// then writes the other open records in their order and the main row last. A value a row
// cannot store (an overlong text 3163, a field its table lacks 3265, no date 13) is refused
// naming the row's caption before anything is written. Runs inside the caller's transaction.
void write(ReportRecords& records, const ReportHeaderValues& header, const ParticularsModel& rows,
           const ReportWriteSteps& steps = {});

} // namespace ReportWrite

} // namespace vesk
