/*
 * Formats amounts through number masks: a text goes by its leading number, a double directly, and
 * a widget's text is read, formatted and written back.
 */
#include "common/AmountFormat.h"

#include "common/ControlText.h"
#include "platform/core/NumberText.h"

namespace vesk {

QString formatAmountText(const QString& text)
{
    return formatMask(leadingNumber(text), QStringLiteral("#00.00"));
}

QString paisaText(double amount)
{
    return formatMask(amount, PaisaMask);
}

void FormatAmount(QWidget* control)
{
    setControlText(control, formatAmountText(controlText(control)));
}

} // namespace vesk
