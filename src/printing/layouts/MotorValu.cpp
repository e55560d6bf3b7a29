/*
 * Fits the valuation letter to its data as it is formatted: blank item lines and headings are
 * suppressed, an item's two values are placed as a pair, and the total is written out in figures
 * and words. The constructor looks up the objects and registers one handler after another through
 * BillLayout. The handlers hold references into this report and read the current values each time
 * they run.
 */
#include "printing/layouts/MotorValu.h"

#include "common/AmountInWords.h"
#include "platform/core/NumberText.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/FieldValues.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/layouts/LayoutDocument.h"

#include <cmath>
#include <limits>

namespace vesk {

MotorValu::MotorValu()
    : BillLayout(readLayoutDocument(QStringLiteral("MotorValu.vlay")))
{
    // A letter without items prints no empty item line, an item without a known group no empty heading.
    const report::ReportObject& heading = object(QStringLiteral("LeftHeading"));
    const report::ReportObject& first = object(QStringLiteral("DefaultValue"));
    const report::ReportObject& second = object(QStringLiteral("DefaultValue2"));
    const report::ReportObject& serial = object(QStringLiteral("Srno"));
    report::ReportSection& item = section(QStringLiteral("Section6"));
    addFormat(QStringLiteral("Section6"), [&item, &heading, &first, &second, &serial] {
        // All four must be blank: a line with nothing but a serial number still prints. The flag
        // is set either way, so a suppressed blank line does not hide the item after it.
        item.setSuppress(isBlankValue(heading) && isBlankValue(first) && isBlankValue(second) && isBlankValue(serial));
    });
    report::ReportSection& group = section(QStringLiteral("Section5"));
    const report::ReportObject& groupName = object(QStringLiteral("Groupnm"));
    addFormat(QStringLiteral("Section5"), [&group, &groupName] { formatSectionWithText(group, groupName); });
    addHeadingPair(QStringLiteral("Section6"), {}, QStringLiteral("DefaultValue"), QStringLiteral("DefaultValue2"),
                   QStringLiteral("ValueAlone"));
    const report::ReportObject& amount = object(QStringLiteral("Valuate"));
    report::ReportObject& words = object(QStringLiteral("AmountWords"));
    report::ReportObject& line = object(QStringLiteral("AmountLine"));
    addFormat(QStringLiteral("Section17"), [&amount, &words, &line] {
        // A value the letter cannot be read as leaves the layout's texts.
        const QVariant value = amount.value();
        if (value.isNull())
            return;
        const double total = amountValue(value);
        // NaN needs the isfinite test, because comparing it with the limit is false and would let
        // it through.
        if (!std::isfinite(total) || std::fabs(total) > AmountInWordsLimit)
            return;
        // The words are set first because the line below reads them back through words.text(). A
        // total of zero or less still gets its words, while AmountLine keeps the layout's text.
        // Two spaces follow "value Rs.", one from the literal and one added.
        words.setText(QStringLiteral(" (") + AmountInWords(total) + u')');
        if (total > 0)
            line.setText(QStringLiteral("value Rs. ") + u' ' + formatMask(total, QStringLiteral("#00.00")) + u' ' +
                         words.text());
    });
}

} // namespace vesk
