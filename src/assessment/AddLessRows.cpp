/*
 * Holds the table of the add/less rows, from which the grid takes its captions and the store the
 * record and field of each amount. Position alone ties an entry to its grid row, so the entries
 * must stay in the order of the Row enum. The table is built at the first call, and references
 * into it stay valid afterwards.
 */
#include "assessment/AddLessRows.h"

#include <array>

namespace vesk::AddLessRows {

const Definition& definition(int row)
{
    static const std::array<Definition, Count> rows{{
        {QStringLiteral("LESS"), QStringLiteral("Compulsory Excess"), QStringLiteral("LessExcess"), QStringLiteral("Pol"), true,
         QStringLiteral("LessExcess"), false},
        {QStringLiteral("LESS"), QStringLiteral("Imposed Excess"), QStringLiteral("ImposedExcess"), QStringLiteral("FIR"), false,
         QStringLiteral("ImposedExcess"), true},
        {QStringLiteral("LESS"), QStringLiteral("Voluntary Excess"), QStringLiteral("ValontryExcess"), QStringLiteral("FIR"),
         false, QStringLiteral("ValontryExcess"), true},
        {QStringLiteral("LESS"), QStringLiteral("Salvage Value"), QStringLiteral("LessSalvage"), QStringLiteral("FIR"), true,
         QStringLiteral("LessSalvage"), false},
        {QStringLiteral("ADD"), QStringLiteral("Add Towing Charges"), QStringLiteral("addTwingchrg"), QStringLiteral("FIR"), false,
         QStringLiteral("AddTwingchrg"), false},
        {QStringLiteral("ADD"), QStringLiteral("Spot Repair Charges"), QStringLiteral("SpotRepairCharges"), QStringLiteral("FIR"),
         false, QStringLiteral("SpotRepairCharges"), true},
    }};
    // Row 1 is entry 0. A row of 0 or 7 makes at() throw std::out_of_range.
    return rows.at(std::size_t(row - 1));
}

} // namespace vesk::AddLessRows
