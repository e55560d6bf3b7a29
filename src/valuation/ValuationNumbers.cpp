/*
 * Builds the number texts of the valuation letters and turns typed numbers into values for
 * whole-number columns.
 */
#include "valuation/ValuationNumbers.h"

#include "common/Numbering.h"
#include "platform/core/NumberText.h"

namespace vesk::ValuationNumbers {

QString numberText(const QString& prefix, const QString& reportNo, const QDate& date)
{
    return prefix + reportNo + u'/' + QString::number(date.year()).rightJustified(4, u'0');
}

int nextNumber(const QString& table, const QString& field)
{
    return GetNextId(QStringLiteral("SELECT Max(") + field + QStringLiteral(") FROM ") + table);
}

QVariant storedWhole(const QString& text)
{
    // Spaces alone count as blank and give Null, so a typed "0" stays distinct from nothing typed.
    return text.trimmed().isEmpty() ? QVariant() : QVariant(wholeOfText(text));
}

} // namespace vesk::ValuationNumbers
