/*
 * Decides whether sections print by setting their Suppress from a flag, a row count or a field's
 * text. The conditional formatters write it on every call, so a section hidden for one record can
 * print again for the next.
 */
#include "printing/behaviours/SectionBehaviours.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "common/AppState.h"
#include "platform/richtext/Rtf.h"

namespace vesk {

void formatLossSection(report::ReportSection& section, bool isLossHide)
{
    section.setSuppress(isLossHide);
}

void formatPhotoAttachSection(report::ReportSection& section)
{
    section.setSuppress(!PhotoAttachOn);
}

void formatSectionToPrint(report::ReportSection& section)
{
    section.setSuppress(false);
}

void formatSectionWithRows(report::ReportSection& section, const report::ReportObject& rowCount)
{
    // A Null count converts to 0 and suppresses the section as well.
    section.setSuppress(rowCount.value().toDouble() <= 0);
}

bool isBlankValue(const report::ReportObject& field)
{
    const QVariant value = field.value();
    return value.isNull() || rtfToPlainText(value.toString()).trimmed().isEmpty();
}

void formatSectionWithText(report::ReportSection& section, const report::ReportObject& field)
{
    section.setSuppress(isBlankValue(field));
}

} // namespace vesk
