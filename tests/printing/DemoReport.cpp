#include "DemoReport.h"

#include "platform/reportengine/LayoutReader.h"
#include "printing/behaviours/AmountInWordsText.h"
#include "printing/behaviours/ComposedText.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/behaviours/SideBySidePair.h"

namespace vesk {

DemoReport::DemoReport()
    : Report(report::readLayoutFile(QStringLiteral(":/testlayouts/DemoReport.vlay")))
{
    onFormat(QStringLiteral("Section3"), [this] { Section3_Format(); });
    onFormat(QStringLiteral("Section20"), [this] { Section20_Format(); });
    onFormat(QStringLiteral("Section21"), [this] { Section21_Format(); });
    onFormat(QStringLiteral("Subreport4_Section10"), [this] { Subreport4_Section10_Format(); });
}

void DemoReport::Section3_Format()
{
    object(QStringLiteral("TextPeriod"))
        .setText(composedText({QStringLiteral("From "), object(QStringLiteral("PeriodFrom")).value(), QStringLiteral(" To "),
                               object(QStringLiteral("PeriodTo")).value()}));
    formatSideBySide(object(QStringLiteral("INSURED")), object(QStringLiteral("INSUREDADDRESS")),
                     object(QStringLiteral("RecivedFrom")));
}

void DemoReport::Section20_Format()
{
    formatLossSection(section(QStringLiteral("Section20")), IsLossHide);
    formatAmountInWords(object(QStringLiteral("NetLoss")), object(QStringLiteral("AmountWords")));
}

void DemoReport::Section21_Format()
{
    formatPhotoAttachSection(section(QStringLiteral("Section21")));
}

void DemoReport::Subreport4_Section10_Format()
{
    LoadSectionPhoto(PhotoLoadVariant::NameAndFile, section(QStringLiteral("Subreport4_Section10")),
                     object(QStringLiteral("Pathname")), object(QStringLiteral("Filename1")), object(QStringLiteral("Picture1")));
}

} // namespace vesk
