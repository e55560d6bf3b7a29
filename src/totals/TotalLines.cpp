/*
 * Holds the fixed table of total lines and looks it up by line number or by stored field name. The
 * static table is built on the first call and shared, so callers get a reference that stays valid.
 */
#include "totals/TotalLines.h"

#include "platform/core/VeskError.h"

#include <array>

namespace vesk::TotalLines {

namespace {
constexpr int SubscriptOutOfRange = 9;
}

const Definition& definition(int line)
{
    // Entry order must match the enum Line, since line n is read at index n - 1.
    static const std::array<Definition, Count> lines{{
        {QStringLiteral("Total Parts with tax"), {}, true},
        {QStringLiteral("Total Labour With Tax"), {}, true},
        {QStringLiteral("Total Labour From Parts"), {}, true},
        {QStringLiteral("Less Dep on parts"), {}, false},
        {QStringLiteral("Less Insured share"), {}, false},
        {QStringLiteral("Less Excess"), QStringLiteral("LessExcess"), false},
        {QStringLiteral("Less impose Excess"), QStringLiteral("ImposedExcess"), false},
        {QStringLiteral("Less Voluntory Excess"), QStringLiteral("ValontryExcess"), false},
        {QStringLiteral("Less Salvage"), QStringLiteral("LessSalvage"), false},
        {QStringLiteral("Add TowingCharges"), QStringLiteral("addTwingchrg"), true},
        {QStringLiteral("Add spot Repair Charges"), QStringLiteral("SpotRepairCharges"), true},
    }};
    // 0 and 12 both throw; lines run from 1 to 11.
    if (line < 1 || line > Count)
        throw VeskError(SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return lines[std::size_t(line - 1)];
}

int lineOfField(const QString& fieldName)
{
    if (fieldName.isEmpty())
        return 0;
    for (int line = LessExcess; line <= Count; ++line)
        if (definition(line).fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return line;
    return 0;
}

} // namespace vesk::TotalLines
