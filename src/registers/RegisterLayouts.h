#pragma once

#include "platform/reportengine/Report.h"
#include "registers/RegisterScope.h"

#include <QDate>
#include <QList>

namespace vesk {

// A register's layout: its heading and the line that says whose reports it lists, printed
// at the head of every page, and the sections a print shows or hides.
class RegisterLayout : public report::Report
{
public:
    explicit RegisterLayout(const QString& file);

    void setHeading(const QString& heading, const QString& scopeLine);
    void setSections(const QList<SectionShown>& sections);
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

    void setLetter(const QString& header, const QString& footer, const QDate& date);

private:
    QString m_header;
    QString m_footer;
    QDate m_date;
};

} // namespace vesk
