#include "printing/layouts/MotorValu.h"

#include "common/AmountInWords.h"
#include "platform/core/NumberText.h"
#include "platform/reportengine/ReportObject.h"
#include "printing/behaviours/FieldValues.h"
#include "printing/layouts/LayoutDocument.h"

#include <cmath>
#include <limits>

namespace vesk {

MotorValu::MotorValu()
    : BillLayout(readLayoutDocument(QStringLiteral("MotorValu.vlay")))
{
    addHeadingPair(QStringLiteral("Section6"), {}, QStringLiteral("DefaultValue"), QStringLiteral("DefaultValue2"),
                   QStringLiteral("ValueAlone"));
    const report::ReportObject& amount = object(QStringLiteral("Valuate"));
    report::ReportObject& words = object(QStringLiteral("AmountWords"));
    report::ReportObject& line = object(QStringLiteral("AmountLine"));
    addFormat(QStringLiteral("Section17"), [&amount, &words, &line] {
        // The stored total is whole; a value the letter cannot be read as leaves the layout's texts.
        const QVariant value = amount.value();
        if (value.isNull())
            return;
        const double total = amountValue(value);
        const std::optional<qint64> whole = wholeInRange(total, std::numeric_limits<qint32>::min(),
                                                         std::numeric_limits<qint32>::max());
        if (!whole)
            return;
        words.setText(QStringLiteral(" (") + AmountInWords(qint32(*whole)) + u')');
        if (total > 0)
            line.setText(QStringLiteral("value Rs. ") + u' ' + formatMask(total, QStringLiteral("#00.00")) + u' ' +
                         words.text());
    });
}

} // namespace vesk
