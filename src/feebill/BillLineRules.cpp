/*
 * Works out the fee bill's amounts from texts and gives them back as texts. serviceTax comes
 * before totals, which takes the tax as the text it produced, so the grand total adds the rounded
 * tax and not the raw product.
 */
#include "feebill/BillLineRules.h"

#include "common/AmountInWords.h"
#include "feebill/ExpenseRules.h"
#include "platform/core/NumberText.h"

namespace vesk {

QString BillLineRules::photoCaption(const QString& count, const QString& rate)
{
    return QStringLiteral("Digital Photo Charges  ") + count + QStringLiteral("  No's @ INR  ") + rate;
}

BillLineRules::PhotoLine BillLineRules::photoCharges(const QString& count, const QString& rate)
{
    return {doubleText(leadingNumber(count) * leadingNumber(rate)), photoCaption(count, rate)};
}

double BillLineRules::linesSum(const QStringList& amounts)
{
    return ExpenseRules::columnSum(amounts);
}

QString BillLineRules::serviceTax(bool onTotal, const QStringList& amounts, const QString& rate)
{
    // Without onTotal only the first line is taxed, and an empty list gives a base of 0.
    const float base = onTotal ? float(linesSum(amounts)) : float(amounts.isEmpty() ? 0 : leadingNumber(amounts.first()));
    // Lines of 1000 and 500 at "12.36" on the total: 1500 / 100 * 12.36 = "185.4".
    const float tax = base / 100 * float(leadingNumber(rate));
    // The bill states its tax to the paisa: that is the amount shown, stored and summed.
    return singleText(float(roundHalfEven(double(tax), 2)));
}

BillLineRules::Totals BillLineRules::totals(const QStringList& amounts, const QString& serviceTax)
{
    const double lines = linesSum(amounts);
    // Continuing with that tax, grand is 1500 + 185.4 = 1685.4, while totalFees stays 1500.
    const double grand = lines + leadingNumber(serviceTax);
    return {doubleText(grand), doubleText(lines), AmountInWords(grand)};
}

QString BillLineRules::serviceTaxCaption(bool onTotal)
{
    return onTotal ? QStringLiteral("Service Tax on Total  Bill") : QStringLiteral("Service Tax on professional fees ");
}

} // namespace vesk
