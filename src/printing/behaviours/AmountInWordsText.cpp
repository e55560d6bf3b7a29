#include "printing/behaviours/AmountInWordsText.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportObject.h"
#include "common/AmountInWords.h"
#include "printing/behaviours/FieldValues.h"

#include <cmath>
#include <limits>

namespace vesk {

void formatAmountInWords(const report::ReportObject& amountField, report::ReportObject& textObject)
{
    const double whole = std::nearbyint(amountValue(amountField.value())); // ties to even
    if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min())
        throw VeskError(ErrNo::Overflow, QStringLiteral("Overflow"));
    textObject.setText(AmountInWords(int(whole)));
}

} // namespace vesk
