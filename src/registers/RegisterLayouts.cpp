/*
 * These layouts are read from .vlay files and wired up in their constructors, which look up
 * sections and objects by name and register handlers that run as a section is formatted. The
 * setters only store or set values, so they belong before the print they should shape. A choice
 * stored by setChoice reaches the page later, when a handler calls fillStandIn.
 */
#include "registers/RegisterLayouts.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/layouts/LayoutDocument.h"
#include "registers/OutstandingSelection.h"

namespace vesk {

RegisterLayout::RegisterLayout(const QString& file, const QStringList& standInSections)
    : Report(readLayoutDocument(file))
{
    // The handler holds a reference to the section, not a copy, so the section must outlive it.
    for (const QString& name : standInSections) {
        report::ReportSection& filled = section(name);
        onFormat(name, [this, &filled] { fillStandIn(filled); });
    }
    // The count is read when the section is formatted: a NoneCount of 3 hides the section, while 0
    // or a value that converts to no number shows it.
    report::ReportSection& none = section(QStringLiteral("SectionNone"));
    const report::ReportObject& count = object(QStringLiteral("NoneCount"));
    onFormat(none.name(), [&none, &count] { none.setSuppress(count.value().toInt() > 0); });
}

void RegisterLayout::setChoice(RegisterScope scope, qint32 companyCode, qint32 officeCode)
{
    m_standIn.choose(scope, companyCode, officeCode);
}

void RegisterLayout::fillStandIn(report::ReportSection& section)
{
    m_standIn.fill(section, connectionFor(document()));
}

void RegisterLayout::setHeading(const QString& heading, const QString& scopeLine)
{
    object(QStringLiteral("Heading")).setText(heading);
    object(QStringLiteral("ScopeLine")).setText(scopeLine);
}

// Sections missing from the list keep their present state, so an empty list changes nothing.
void RegisterLayout::setSections(const QList<SectionShown>& sections)
{
    for (const SectionShown& s : sections)
        section(s.first).setSuppress(s.second);
}

SurveyRegisterReport::SurveyRegisterReport()
    : RegisterLayout(QStringLiteral("SurveyRegisterReport.vlay"), {QStringLiteral("Section1")})
{
}

Compwisesurvey::Compwisesurvey() : RegisterLayout(QStringLiteral("Compwisesurvey.vlay"), {QStringLiteral("Section1")})
{
}

OutstandingBillReport::OutstandingBillReport()
    : RegisterLayout(QStringLiteral("outstandingbillreport.vlay"), {QStringLiteral("Section20"), QStringLiteral("Section1")})
{
    report::ReportObject& header = object(QStringLiteral("HeaderText"));
    report::ReportObject& date = object(QStringLiteral("LetterDate"));
    report::ReportObject& footer = object(QStringLiteral("FooterText"));
    report::ReportObject& faithfully = object(QStringLiteral("LblFaithfully"));
    std::vector<report::ReportObject*> addressee;
    for (const char* name : {"LblTo", "AddresseeName", "AddresseeOffice", "AddresseeAddress"})
        addressee.push_back(&object(QString::fromLatin1(name)));
    report::ReportSection& opening = section(QStringLiteral("Section16"));
    // Measured once, before a handler moves anything, so that each format starts from the layout's
    // own positions and not from those of the last letter.
    const int headerTop = header.top(), openingHeight = opening.height(), toTop = addressee.front()->top();
    onFormat(QStringLiteral("Section16"), [this, &header, &date, &opening, addressee, headerTop, openingHeight, toTop] {
        fillStandIn(opening);
        header.setText(m_header);
        date.setText(m_date.isValid() ? QStringLiteral("Date: ") + m_date.toString(QStringLiteral("dd/MM/yyyy"))
                                      : QString());
        // The office is addressed once: not again when the opening text holds its address.
        const QString company = addressee[1]->value().toString().trimmed();
        // The empty check matters: a text contains the empty string, so a blank name would
        // otherwise hide the addressee.
        const bool addressed = !company.isEmpty() && m_header.contains(company, Qt::CaseInsensitive);
        for (report::ReportObject* o : addressee)
            o->setSuppress(addressed);
        // The header takes the addressee's place and the section loses the gap. With headerTop
        // 1200 and toTop 400, the header moves to 400 and the height drops by 800; the other
        // branch undoes both.
        header.setTop(addressed ? toTop : headerTop);
        opening.setHeight(addressed ? openingHeight - (headerTop - toTop) : openingHeight);
    });
    // A closing typed in the footer is the letter's closing.
    report::ReportSection& closing = section(QStringLiteral("Section13"));
    onFormat(QStringLiteral("Section13"), [this, &footer, &faithfully, &closing] {
        fillStandIn(closing);
        footer.setText(m_footer);
        faithfully.setSuppress(m_footer.contains(QLatin1String("faithfully"), Qt::CaseInsensitive)
                               || m_footer.contains(QLatin1String("sincerely"), Qt::CaseInsensitive));
    });
}

void OutstandingBillReport::setSelection(const OutstandingSelection& selection)
{
    setSections(selection.sections());
    setRecordSelectionFormula(selection.formula());
    setChoice(selection.scope(), selection.companyCode(), selection.officeCode());
}

// Nothing is drawn here; the handlers of Section16 and Section13 read these members when they run.
void OutstandingBillReport::setLetter(const QString& header, const QString& footer, const QDate& date)
{
    m_header = header;
    m_footer = footer;
    m_date = date;
}

} // namespace vesk
