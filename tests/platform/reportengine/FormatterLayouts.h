#pragma once

// The test layouts of the report formatter's tests, with the classes that run them and the
// readers of what a pass printed.
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/ReportFormatter.h"

#include <functional>

namespace vesk::report {


inline constexpr const char* LayoutText = R"(report Counting
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
join left TitelMaster on PolicyMaster.CompID = TitelMaster.CompId
formula Label = "No. " & ToText({PolicyMaster.Reportno}) & " of " & {TitelMaster.Companyname}
sort PolicyMaster.Transactionno
section pageheader Section2 height=300
  text Heading left=0 top=0 width=9000 height=250 "Heading"
section groupheader Section4 height=300 group=PolicyMaster.Companycode
  field Company left=0 top=0 width=3000 height=250 source=PolicyMaster.Companycode
section details Section3 height=1000
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
  field Label left=2000 top=0 width=5000 height=250 source=@Label
  field Insured left=0 top=400 width=2000 height=250 source=PolicyMaster.INSURED cangrow
section groupfooter Section6 height=300 group=PolicyMaster.Companycode
  text EndOfCompany left=0 top=0 width=3000 height=250 "End"
section pagefooter Section8 height=300
  text PageNo left=0 top=0 width=9000 height=250 "Page {PageNumber} of {TotalPageCount}"
)";

// A layout class with handlers that count and decide as a test tells them.
class CountingLayout : public Report
{
public:
    CountingLayout()
        : Report(readLayout(QString::fromUtf8(LayoutText)))
    {
        onFormat("Section3", [this] { Section3_Format(); });
        onFormat("Section2", [this] { ++pageHeaders; });
    }
    using Report::onFormat;

    int initializes = 0;
    int details = 0;
    int pageHeaders = 0;
    bool suppressOdd = false;
    bool failOnSecond = false;
    std::function<void()> onFirstDetail; // runs in the first record's details

protected:
    void Report_Initialize() override { ++initializes; }

private:
    void Section3_Format()
    {
        ++details;
        const int number = object("Number").value().toInt();
        if (onFirstDetail && number == 1)
            onFirstDetail();
        if (suppressOdd)
            section("Section3").setSuppress(number % 2 == 1);
        if (failOnSecond && number == 2)
            throw VeskError(ErrNo::InvalidUseOfNull, "Invalid use of Null");
    }
};

// Two subreports over one table, each with a "Caption"; the first groups its rows by kind.
inline constexpr const char* TwoSubreportsText = R"(report Two
table PolicyMaster
sort PolicyMaster.Transactionno
section details Section3 height=1500
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
  subreport Later left=0 top=900 width=5000 height=300 report=Later
  text Between left=0 top=600 width=2000 height=250 "between"
  subreport Earlier left=0 top=300 width=5000 height=300 report=Earlier
  text After left=0 top=1250 width=2000 height=250 "after"
begin subreport Earlier link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section groupheader Section1 height=300 group=Lines.Kind
    field Kind left=0 top=0 width=2000 height=250 source=Lines.Kind
  section details Section2 height=300
    field Caption left=500 top=0 width=2000 height=250 source=Lines.Caption
  section groupfooter Section3 height=300 group=Lines.Kind
    summary Count left=500 top=0 width=2000 height=250 operation=count source=Lines.Caption group=Lines.Kind
end subreport
begin subreport Later link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section details Section2 height=300
    field Caption left=0 top=0 width=2000 height=250 source=Lines.Caption
end subreport
)";

// Lines of the objects printed, top to bottom, as "<section> <name> <text>".
inline QStringList printedInOrder(const RenderedReport& r)
{
    std::vector<const PlacedObject*> all;
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            all.push_back(&o);
    QStringList lines;
    for (const PlacedObject* o : all)
        lines << QString("%1 %2 %3").arg(o->section, o->name, o->text);
    return lines;
}

class TwoSubreports : public Report
{
public:
    TwoSubreports()
        : Report(readLayout(QString::fromUtf8(TwoSubreportsText)))
        , m_laterCaption(object("Later", "Caption"))
    {
        // Only the later subreport's "b" is hidden.
        onFormat("Later_Section2", [this] { m_laterCaption.setSuppress(m_laterCaption.value() == "b"); });
    }

private:
    ReportObject& m_laterCaption;
};

// Companies as groups of records, each with a details section holding its lines; %1 are the
// report headers, %2 and %3 the flags of the group header and the details section.
inline constexpr const char* KeptText = R"(report Kept
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
%1
section groupheader Section2 height=300 group=PolicyMaster.Companycode %2
  text Heading left=0 top=0 width=5000 height=250 "Company"
section details Section3 height=1200 %3
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
  subreport Lines left=0 top=300 width=5000 height=300 report=Lines
  text After left=0 top=900 width=2000 height=250 "after"
begin subreport Lines link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section details Section2 height=300
    field Caption left=500 top=0 width=2000 height=250 source=Lines.Caption
end subreport
)";

// Groups with a total: the companies' records in the main report (%1 the report header's
// height), or one record's lines in a subreport.
// A ruled table of the reports by company, its headings repeated on every page it goes on to.
inline constexpr const char* RepeatedHeadingsText = R"(report Repeated
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section reportheader Section1 height=600 repeat
  box HeadBox left=0 top=0 width=8000 height=600
  text Title left=100 top=50 width=6000 height=250 continued "Reports"
  text Columns left=100 top=300 width=6000 height=250 "No."
section groupheader Section2 height=300 group=PolicyMaster.Companycode repeat
  field Company left=100 top=0 width=3000 height=250 source=PolicyMaster.Companycode continued
section details Section3 height=400
  field Number left=100 top=50 width=2000 height=250 source=PolicyMaster.Transactionno
  line RowTop left=0 top=0 width=8000 height=0
  line RowLeft left=0 top=0 width=0 height=400
  line RowRight left=8000 top=0 width=0 height=400
section groupfooter Section4 height=300 group=PolicyMaster.Companycode
  text Total left=100 top=0 width=2000 height=250 "Total"
)";

inline constexpr const char* TotalsText = R"(report Totals
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section reportheader Section1 height=%1
section groupheader Section2 height=300 group=PolicyMaster.Companycode
  text Heading left=0 top=0 width=5000 height=250 "Company"
section details Section3 height=%2
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
  subreport Lines left=0 top=300 width=5000 height=300 report=Lines
section groupfooter Section4 height=300 group=PolicyMaster.Companycode
  text Total left=0 top=0 width=2000 height=250 "Total"
begin subreport Lines link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section groupheader Section1 height=300 group=Lines.Transactionno
    text LinesHeading left=0 top=0 width=2000 height=250 "Lines"
  section details Section2 height=300
    field Caption left=500 top=0 width=2000 height=250 source=Lines.Caption
  section groupfooter Section3 height=300 group=Lines.Transactionno
    text LinesTotal left=0 top=0 width=2000 height=250 "Lines total"
end subreport
)";

// A heading above a subreport in one section, under a report header of %1 twips.
inline constexpr const char* HeadedLinesText = R"(report Headed
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section reportheader Section1 height=%1
section details Section2 height=700
  text Heading left=0 top=0 width=5000 height=250 "ASSESSMENT OF LOSS"
  subreport Lines left=0 top=400 width=5000 height=300 report=Lines
begin subreport Lines link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section reportheader Section1 height=300 keepwithnext
    text LinesHeading left=0 top=0 width=2000 height=250 "Description"
  section details Section2 height=300
    field Caption left=500 top=0 width=2000 height=250 source=Lines.Caption
end subreport
)";

// Companies' reports as rows under a heading kept with the next, each row ruled off by a
// section of its own, under a report header of %1 twips.
inline constexpr const char* HeadedRowsText = R"(report HeadedRows
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section reportheader Section1 height=%1
section groupheader Section2 height=300 group=PolicyMaster.Companycode keepwithnext
  text Heading left=0 top=0 width=5000 height=250 "Company"
section details Section3 height=300
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
section details Section4 height=20
  line RowRule left=0 top=0 width=5000 height=0
)";

// Reports as rows, then a signature kept with what prints before it: the report footer
// after the rows, or a details section after each row (%2: reportfooter or details), under
// a report header of %1 twips.
inline constexpr const char* SignedText = R"(report Signed
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section reportheader Section1 height=%1
section details Section2 height=300
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
section %2 Section3 height=1500 keepwithprevious
  text Sign left=0 top=1000 width=5000 height=250 "Surveyor"
)";

// An expense table in a subreport under a report header of %1 twips: its heading, rows and
// total with no keeping flags, a rule, and the signature kept with what is above it.
inline constexpr const char* ExpensesText = R"(report Expenses
page width=10000 height=6000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section reportheader Section1 height=%1
section details Section2 height=300
  subreport Lines left=0 top=0 width=5000 height=300 report=Lines
section details Section3 height=100
  line Rule left=0 top=50 width=5000 height=0
section details Section4 height=1200 keepwithprevious
  text Sign left=0 top=900 width=5000 height=250 "Surveyor"
begin subreport Lines link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section reportheader Section1 height=600
    text LinesHeading left=0 top=300 width=2000 height=250 "OTHER EXPENSES"
  section details Section2 height=300
    field Caption left=500 top=0 width=2000 height=250 source=Lines.Caption
  section reportfooter Section3 height=300
    text LinesTotal left=0 top=0 width=2000 height=250 "Total other expenses"
end subreport
)";

class KeptLayout : public Report
{
public:
    KeptLayout(const QString& reportHeaders, const QString& headingFlags, const QString& detailFlags)
        : Report(readLayout(QString::fromUtf8(KeptText).arg(reportHeaders, headingFlags, detailFlags)))
    {
    }
};

// The page of the n-th object of that name, counted from 0; -1 when it did not print.
inline int pageOf(const RenderedReport& r, const QString& name, int occurrence)
{
    int seen = 0;
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PlacedObject& o : r.pages[size_t(p)].objects)
            if (o.name == name && seen++ == occurrence)
                return p;
    return -1;
}

inline QStringList numbersOf(const RenderedReport& r)
{
    QStringList numbers;
    for (const PlacedObject* o : r.objectsOf("Section3"))
        if (o->name == QLatin1String("Number"))
            numbers << o->text;
    return numbers;
}


} // namespace vesk::report
