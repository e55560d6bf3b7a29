/*
 * Turns the expense grids' cell texts into row amounts and column sums.
 */
#include "feebill/ExpenseRules.h"

#include "platform/core/NumberText.h"

namespace vesk {

QString ExpenseRules::travelAmount(const QString& km, const QString& rate, const QString& visits, bool hasContent)
{
    // 12 km at 5 for 2 visits gives 120; 0 km makes the product 0, and a row with content then
    // gets 150.
    const double amount = leadingNumber(km) * leadingNumber(rate) * leadingNumber(visits);
    if (amount != 0)
        return doubleText(amount);
    return hasContent ? doubleText(ShortTripCharge) : QString();
}

double ExpenseRules::columnSum(const QStringList& cells)
{
    double sum = 0;
    for (const QString& cell : cells)
        sum += leadingNumber(cell);
    return sum;
}

bool ExpenseRules::subTotalApplies(const QString& firstRowAmount)
{
    return leadingNumber(firstRowAmount) != 0;
}

} // namespace vesk
