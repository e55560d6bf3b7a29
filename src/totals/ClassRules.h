#pragma once

#include "totals/ClassAmounts.h"

namespace vesk {

// The rules by depreciation class that the assessment totals and the bill check share.
namespace ClassRules {

// Every amount rounded to two decimals.
ClassAmounts rounded(const ClassAmounts& amounts);

// a less b, class by class.
ClassAmounts minus(const ClassAmounts& a, const ClassAmounts& b);

// The estimate and every assessed class together.
double rowSum(const ClassAmounts& amounts);

// The insured's half of the endorsement items after their depreciation (metal at the
// metal rate, rubber 50 %, fibre 30 %); a class not above 0 gives 0. No estimate.
ClassAmounts insuredShare(const ClassAmounts& endorsed, int intDep);

// The depreciation of the parts and labour rows' metal, rubber and fibre amounts.
ClassAmounts depreciation(const ClassAmounts& partsRow, const ClassAmounts& labourRow, int intDep);

} // namespace ClassRules
} // namespace vesk
