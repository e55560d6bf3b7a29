/*
 * Decides on plain values whether a receipt may be saved and how its totals read, with no access
 * to the window or the database. The texts are turned into numbers here, so callers pass them as
 * typed.
 */
#include "receipts/ReceiptRules.h"

#include "platform/core/NumberText.h"

namespace vesk::ReceiptRules {

double wholeTotal(const QList<double>& amounts)
{
    double sum = 0;
    for (double amount : amounts)
        sum += amount;
    // Only the sum is rounded: 0.4 three times gives 1, where rounding each amount would give 0.
    return roundHalfEven(sum);
}

QString totalText(const QList<double>& amounts)
{
    if (amounts.isEmpty())
        return QStringLiteral("0");
    return formatMask(wholeTotal(amounts), QStringLiteral("00.00#"));
}

bool receivedAboveBill(const QString& received, const QString& tds, const QString& billTotal, const QString& serviceTax)
{
    // Single precision hides the tail of a double sum: 0.1 with TDS 0.2 against a bill of 0.3
    // counts as equal and is not refused.
    return float(leadingNumber(received) + leadingNumber(tds)) > float(leadingNumber(billTotal) + leadingNumber(serviceTax));
}

bool lineTakes(const QString& lineAmount, const QString& receiptAmount)
{
    return !(leadingNumber(lineAmount) < leadingNumber(receiptAmount));
}

Refusal saveRefusal(const SaveEntry& entry)
{
    if (receivedAboveBill(entry.received, entry.tds, entry.billTotal, entry.serviceTax))
        return Refusal::ReceivedAboveBill;
    if (entry.reports < 1)
        return Refusal::NoReports;
    if (entry.bank.trimmed().isEmpty())
        return Refusal::NoBank;
    if (entry.cheque.trimmed().isEmpty())
        return Refusal::NoCheque;
    return Refusal::None;
}

} // namespace vesk::ReceiptRules

namespace vesk::ReceiptRules {

std::optional<int> reportTypeNo(const QString& kind)
{
    // The position in the list is the number returned, so the blanks hold places 5 and 6 and keep
    // MIS at 7.
    static const QStringList kinds{"MOT", "SPO", "RIN", "OPI", "INV", "", "", "MIS", "ENG", "FIR"};
    const int at = kind.isEmpty() ? -1 : int(kinds.indexOf(kind.trimmed().toUpper()));
    if (at < 0)
        return std::nullopt;
    return at;
}

} // namespace vesk::ReceiptRules
