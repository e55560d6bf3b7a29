#include "common/AmountFormat.h"

#include "common/ControlText.h"
#include "platform/core/NumberText.h"

namespace vesk {

QString formatAmountText(const QString& text)
{
    return formatMask(leadingNumber(text), QStringLiteral("#00.00"));
}

void FormatAmount(QWidget* control)
{
    setControlText(control, formatAmountText(controlText(control)));
}

} // namespace vesk
