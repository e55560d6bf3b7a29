#include "registers/RegisterLayouts.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/layouts/LayoutDocument.h"

namespace vesk {

RegisterLayout::RegisterLayout(const QString& file) : Report(readLayoutDocument(file))
{
}

void RegisterLayout::setHeading(const QString& heading, const QString& scopeLine)
{
    object(QStringLiteral("Heading")).setText(heading);
    object(QStringLiteral("ScopeLine")).setText(scopeLine);
}

void RegisterLayout::setSections(const QList<SectionShown>& sections)
{
    for (const SectionShown& s : sections)
        section(s.first).setSuppress(s.second);
}

SurveyRegisterReport::SurveyRegisterReport() : RegisterLayout(QStringLiteral("SurveyRegisterReport.vlay"))
{
}

Compwisesurvey::Compwisesurvey() : RegisterLayout(QStringLiteral("Compwisesurvey.vlay"))
{
}

OutstandingBillReport::OutstandingBillReport() : RegisterLayout(QStringLiteral("outstandingbillreport.vlay"))
{
    report::ReportObject& header = object(QStringLiteral("HeaderText"));
    report::ReportObject& date = object(QStringLiteral("LetterDate"));
    report::ReportObject& footer = object(QStringLiteral("FooterText"));
    onFormat(QStringLiteral("Section16"), [this, &header, &date] {
        header.setText(m_header);
        date.setText(m_date.isValid() ? QStringLiteral("Date: ") + m_date.toString(QStringLiteral("dd/MM/yyyy"))
                                      : QString());
    });
    onFormat(QStringLiteral("Section13"), [this, &footer] { footer.setText(m_footer); });
}

void OutstandingBillReport::setLetter(const QString& header, const QString& footer, const QDate& date)
{
    m_header = header;
    m_footer = footer;
    m_date = date;
}

} // namespace vesk
