#pragma once

#include <QList>
#include <QString>
#include <optional>

// The receipt window's rules on plain values: the totals of the reports on a receipt, the
// checks of a save, and the amounts a bill line may receive.
namespace vesk::ReceiptRules {

// The sum of the reports' amounts, rounded to a whole number, half to even.
double wholeTotal(const QList<double>& amounts);

// A total as the page shows it: "0" for a receipt without reports, else "00.00#" of the
// whole total (1234 shows "1234.00").
QString totalText(const QList<double>& amounts);

// Whether the received amount with its TDS goes above what the bills ask, their fees with
// their service tax; every text read by its leading number ("1,500" is 1500), the sums
// compared as single-precision values.
bool receivedAboveBill(const QString& received, const QString& tds, const QString& billTotal, const QString& serviceTax);

// Whether a bill line may take the receipt amount: the line's amount is not below it.
bool lineTakes(const QString& lineAmount, const QString& receiptAmount);

// What a save refuses first, in the order the checks run.
enum class Refusal { None, ReceivedAboveBill, NoReports, NoBank, NoCheque };

struct SaveEntry
{
    QString received;
    QString tds;
    QString billTotal;
    QString serviceTax;
    int reports = 0;
    QString bank;
    QString cheque;
};

Refusal saveRefusal(const SaveEntry& entry);

} // namespace vesk::ReceiptRules

namespace vesk::ReceiptRules {

// The ReportTypeNo of a heading's kind (MOT 0, SPO 1, RIN 2, OPI 3, INV 4, MIS 7, ENG 8,
// FIR 9); none for another kind, which leaves ReportTypeNo as it was.
std::optional<int> reportTypeNo(const QString& kind);

} // namespace vesk::ReceiptRules
