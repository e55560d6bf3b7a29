/*
 * Ties a test layout to the shared printing behaviours. The constructor reads the layout from the
 * program's resources, looks up by name the objects and sections the handlers need, and registers
 * a handler per section. While the report is formatted, the handlers fill in texts, hide or show
 * sections and load photographs through those stored references.
 */
#include "DemoReport.h"

#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/AmountInWordsText.h"
#include "printing/behaviours/ComposedText.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/behaviours/SideBySidePair.h"

namespace vesk {

// The base class is built first, so the layout is already read when object() and section() look
// names up. An object inside the subreport is found by two names, its section by one joined name.
DemoReport::DemoReport()
    : Report(report::readLayoutFile(QStringLiteral(":/testlayouts/DemoReport.vlay")))
    , m_textPeriod(object(QStringLiteral("TextPeriod")))
    , m_periodFrom(object(QStringLiteral("PeriodFrom")))
    , m_periodTo(object(QStringLiteral("PeriodTo")))
    , m_insured(object(QStringLiteral("INSURED")))
    , m_insuredAddress(object(QStringLiteral("INSUREDADDRESS")))
    , m_recivedFrom(object(QStringLiteral("RecivedFrom")))
    , m_lossSection(section(QStringLiteral("Section20")))
    , m_netLoss(object(QStringLiteral("NetLoss")))
    , m_amountWords(object(QStringLiteral("AmountWords")))
    , m_photoAttachSection(section(QStringLiteral("Section21")))
    , m_photoSection(section(QStringLiteral("Subreport4_Section10")))
    , m_pathname(object(QStringLiteral("Subreport4"), QStringLiteral("Pathname")))
    , m_filename1(object(QStringLiteral("Subreport4"), QStringLiteral("Filename1")))
    , m_picture1(object(QStringLiteral("Subreport4"), QStringLiteral("Picture1")))
{
    // The handlers capture this, so the report must outlive its formatting.
    onFormat(QStringLiteral("Section3"), [this] { Section3_Format(); });
    onFormat(QStringLiteral("Section20"), [this] { Section20_Format(); });
    onFormat(QStringLiteral("Section21"), [this] { Section21_Format(); });
    onFormat(QStringLiteral("Subreport4_Section10"), [this] { Subreport4_Section10_Format(); });
}

void DemoReport::Section3_Format()
{
    m_textPeriod.setText(composedText({QStringLiteral("From "), m_periodFrom.value(), QStringLiteral(" To "), m_periodTo.value()}));
    formatSideBySide(m_insured, m_insuredAddress, m_recivedFrom);
}

void DemoReport::Section20_Format()
{
    // IsLossHide is read when the section is formatted, so set it before the run.
    formatLossSection(m_lossSection, IsLossHide);
    formatAmountInWords(m_netLoss, m_amountWords);
}

void DemoReport::Section21_Format()
{
    formatPhotoAttachSection(m_photoAttachSection);
}

void DemoReport::Subreport4_Section10_Format()
{
    LoadSectionPhoto(PhotoLoadVariant::NameAndFile, m_photoSection, m_pathname, m_filename1, m_picture1);
}

} // namespace vesk
