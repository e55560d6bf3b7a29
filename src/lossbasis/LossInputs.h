#pragma once

#include <QString>
#include <vector>

namespace vesk {

struct AssessmentTotals;

// The values of a report that reach the loss basis by link name when its tab is shown.
namespace LossInputs {

struct Value
{
    QString name;
    QString text;
    bool onlyWhenAutomatic; // the excess values follow only while the computation is on
};

// The report's stored sum insured and accessory values; an empty one counts 0.
struct SumInsuredParts
{
    double sumInsured = 0;
    double nonElectrical = 0;
    double cngLpg = 0;
    double electrical = 0;
};

// In the order they are handed in: the allowed parts, the labour, the depreciation, the
// total assessed and the sum insured, then the three excess values.
std::vector<Value> values(const AssessmentTotals& totals, const SumInsuredParts& sumInsured);

// The link name of an add/less field ("LessSalvage", "Toying", "Spot Charges"); empty for
// the fields that reach the sheet only with the tab.
QString linkOfAddLessField(const QString& fieldName);

} // namespace LossInputs
} // namespace vesk
