#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// The expense grids' arithmetic on cell texts.
struct ExpenseRules
{
    static constexpr double ShortTripCharge = 150;

    // The amount of a travelling row: km x rate x visits; a row with content whose product
    // is 0 is charged 150, an empty row keeps no amount.
    static QString travelAmount(const QString& km, const QString& rate, const QString& visits, bool hasContent);
    // Sum of the cells that hold a number.
    static double columnSum(const QStringList& cells);
    // A sub-total goes into its bill line only while the grid's first row has an amount.
    static bool subTotalApplies(const QString& firstRowAmount);
};

} // namespace vesk
