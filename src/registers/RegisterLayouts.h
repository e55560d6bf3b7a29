#pragma once

#include "platform/reportengine/Report.h"
#include "registers/RegisterScope.h"
#include "registers/RegisterStandIn.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace vesk {

class OutstandingSelection;

// A register's layout: its heading and the line that says whose reports it lists, printed
// at the head of every page, and the sections a print shows or hides.
// With nothing in its choice it prints the firm's letterhead, the insurer or office chosen and
// a line that nothing falls within it (the section SectionNone).
class RegisterLayout : public report::Report
{
public:
    // The sections that print the firm, insurer or office chosen, filled in without records.
    RegisterLayout(const QString& file, const QStringList& standInSections);

    void setHeading(const QString& heading, const QString& scopeLine);
    void setSections(const QList<SectionShown>& sections);
    void setChoice(RegisterScope scope, qint32 companyCode, qint32 officeCode);

protected:
    void fillStandIn(report::ReportSection& section);

private:
    RegisterStandIn m_standIn;
};

// SurveyRegisterReport: the bills issued and the bills received.
class SurveyRegisterReport : public RegisterLayout
{
public:
    SurveyRegisterReport();
};

// Compwisesurvey: the register in the regulator's (IRDA) format.
class Compwisesurvey : public RegisterLayout
{
public:
    Compwisesurvey();
};

// outstandingbillreport: the outstanding bills, and the letter to an office with its opening
// and closing texts and date, copied in as the letter's sections are formatted.
class OutstandingBillReport : public RegisterLayout
{
public:
    OutstandingBillReport();

    // The sections, records and insurer or office of a selection.
    void setSelection(const OutstandingSelection& selection);
    void setLetter(const QString& header, const QString& footer, const QDate& date);

private:
    QString m_header;
    QString m_footer;
    QDate m_date;
};

} // namespace vesk
