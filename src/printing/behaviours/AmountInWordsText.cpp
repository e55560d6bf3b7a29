/*
 * Rounds an amount to the decimals its field prints before wording it, so words and figures agree.
 */
#include "printing/behaviours/AmountInWordsText.h"

#include "common/AmountInWords.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportObject.h"
#include "printing/behaviours/FieldValues.h"

#include <cmath>

namespace vesk {

namespace {

// The decimals the field prints: "fixed:N" N, a money figure 2.
int printedDecimals(const QString& format)
{
    // "fixed:3" gives 3; text that is no number after the colon gives 0.
    if (format.startsWith(QLatin1String("fixed:")))
        return QStringView(format).mid(6).toInt();
    return 2;
}

} // namespace

void formatAmountInWords(const report::ReportObject& amountField, report::ReportObject& textObject)
{
    const double printed = roundHalfEven(amountValue(amountField.value()), printedDecimals(amountField.format()));
    // NaN compares false with the limit, hence the separate finite test. Throwing before setText()
    // leaves the old text standing.
    if (!std::isfinite(printed) || std::fabs(printed) > AmountInWordsLimit)
        throw VeskError(ErrNo::Overflow, QStringLiteral("Overflow"));
    textObject.setText(AmountInWords(printed));
}

} // namespace vesk
