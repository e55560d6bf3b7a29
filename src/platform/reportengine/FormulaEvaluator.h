#pragma once

#include "platform/reportengine/Formula.h"

#include <QVariant>
#include <functional>

namespace vesk::report {

// Computes a formula's value for one record. Fields and other formulas are read through
// the two look-ups. Null reads as 0 in arithmetic and as empty text in "&". Functions:
// Date(y,m,d), ToText(x[,decimals]), Round(x[,digits]), Trim, UpperCase, LowerCase,
// IsNull, Length. An unknown function or a type clash raises error 5 or 13.
class FormulaEvaluator
{
public:
    using Lookup = std::function<QVariant(const QString& name)>;

    FormulaEvaluator(Lookup field, Lookup formula);

    QVariant evaluate(const FormulaNode& node) const;

private:
    QVariant binary(const FormulaNode& node) const;
    QVariant call(const FormulaNode& node) const;

    Lookup m_field;
    Lookup m_formula;
};

} // namespace vesk::report
