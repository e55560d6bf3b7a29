/*
 * Gathers the figures of an assessment as name and text pairs for the loss-basis lines linked to
 * them. The names must match the fieldnm of a line exactly, since LossCalc::setValue compares them
 * letter for letter.
 */
#include "lossbasis/LossInputs.h"

#include "totals/AssessmentTotals.h"
#include "totals/TotalLines.h"
#include "totals/TotalsCells.h"

namespace vesk::LossInputs {

std::vector<Value> values(const AssessmentTotals& totals, const SumInsuredParts& s)
{
    namespace L = TotalLines;
    const auto assessed = [&](int line) { return totals.line[std::size_t(line)].assessed; };
    std::vector<Value> out{
        {QStringLiteral("AllowedSpareParts"), amountText(assessed(L::Parts)), false},
        {QStringLiteral("Labour"), amountText(assessed(L::Labour) + assessed(L::LabourFromParts)), false},
        {QStringLiteral("DepTot"), amountText(assessed(L::Depreciation)), false},
        {QStringLiteral("TotalAssess"), amountText(totals.totalAssessed()), false},
        {QStringLiteral("SumInsured"), amountText(s.sumInsured + s.nonElectrical + s.cngLpg + s.electrical), false},
    };
    // The excess names come from the total line definitions, and their true flag marks them as
    // following while the computation is on.
    for (int line : {L::LessExcess, L::ImposedExcess, L::ValontryExcess})
        out.push_back({L::definition(line).fieldName, amountText(assessed(line)), true});
    return out;
}

// The field name is matched in any letter case, but the result has one fixed spelling, so
// "addtwingchrg" also gives "Toying".
QString linkOfAddLessField(const QString& fieldName)
{
    if (fieldName.compare(QLatin1String("LessSalvage"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LessSalvage");
    if (fieldName.compare(QLatin1String("AddTwingchrg"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Toying");
    if (fieldName.compare(QLatin1String("SpotRepairCharges"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Spot Charges");
    return {};
}

} // namespace vesk::LossInputs
