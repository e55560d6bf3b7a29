#pragma once

#include "platform/reportengine/Formula.h"

#include <QVariant>
#include <functional>

namespace vesk::report {

// Computes a formula's value for one record. Fields and other formulas are read through
// the two look-ups. Null reads as 0 in arithmetic and as empty text in "&". Functions:
// Date(y,m,d), ToText(x[,decimals]), Round(x[,digits]), Trim, UpperCase, LowerCase,
// IsNull, Length, Chr(code); "&" and the text functions read RTF as its plain text. The
// summaries (Sum, RunningSum, ... see SummaryFunction.h) are read through the third look-up;
// without one they raise error 5. An unknown function or a type clash raises error 5 or 13.
class FormulaEvaluator
{
public:
    using Lookup = std::function<QVariant(const QString& name)>;
    using SummaryLookup = std::function<QVariant(const FormulaNode& call)>;

    FormulaEvaluator(Lookup field, Lookup formula, SummaryLookup summary = {});

    QVariant evaluate(const FormulaNode& node) const;

private:
    QVariant binary(const FormulaNode& node) const;
    QVariant call(const FormulaNode& node) const;

    Lookup m_field;
    Lookup m_formula;
    SummaryLookup m_summary;
};

} // namespace vesk::report
