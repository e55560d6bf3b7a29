/*
 * Prints small layouts over six known records and compares the texts that summary, running and
 * formula objects come out with, then checks that faulty summaries are refused when a layout is
 * read. init() fills a new test folder's database before each data row and cleanup() drops it, so
 * Transactionno runs from 1 to 6 in every test. In the two table-driven tests, groupedLayout()
 * puts the row's object into a fixed grouped layout. Layouts that print go through readLayout(),
 * Report and ReportFormatter, and textsOf() picks out the printed texts by object name. The
 * expected texts depend on Policies and on the layout's sort together.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/ReportFormatter.h"

#include <QTest>

using namespace vesk;
using namespace vesk::report;

namespace {

// Three companies: 10, 20 and Null; 5 and 7; Null alone.
struct Policy
{
    int company;
    // A QVariant and not a double, so that a default-made one can put Null into the column.
    QVariant amount;
    const char* insured;
};
// The order matters: it becomes Transactionno, the layouts' sort key, and with it the order in
// which running results build up. Rows of one company stand together.
const Policy Policies[] = {{1, 10.0, "Mehta"}, {1, 20.0, "Shah"}, {1, QVariant(), "Bose"},
                           {2, 5.0, "Arora"},  {2, 7.0, "Patel"}, {3, QVariant(), "Kumar"}};

// A grouped layout with one line of the row's text added to one of its sections.
QString groupedLayout(const QString& section, const QString& object, const QString& extra = QString())
{
    // The extra lines take the place of %1, ahead of the first section, so formulas are declared
    // before the objects that use them.
    QString text = QStringLiteral(R"(report Sums
page width=10000 height=30000 margins=0,0,0,0
table PolicyMaster
sort PolicyMaster.Transactionno
%1
section groupheader GH height=300 group=PolicyMaster.Companycode
section details D height=300
  field Amount left=0 top=0 width=2000 height=250 source=PolicyMaster.TotalClaimAmount
section groupfooter GF height=300 group=PolicyMaster.Companycode
section reportheader RH height=300
section reportfooter RF height=300
)")
                       .arg(extra);
    // The leading space and " height=" tie the match to the section's own line. The name has to be
    // one of the layout's sections: GH, D, GF, RH or RF.
    const int at = int(text.indexOf(u' ' + section + QStringLiteral(" height=")));
    const int lineEnd = int(text.indexOf(u'\n', at));
    // The object goes directly under its section's line, so in D it stands before Amount. The
    // added newline keeps the line after it whole.
    text.insert(lineEnd + 1, QStringLiteral("  ") + object + u'\n');
    return text;
}

// Gives one text for each printed copy of the object, page by page and in the order each page
// holds them. A section printed three times gives three texts, and a copy that printed nothing
// counts as an empty string.
QStringList textsOf(const RenderedReport& r, const QString& name)
{
    QStringList texts;
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            if (o.name == name)
                texts << o.text;
    return texts;
}

} // namespace

class TestSummaries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        // Counts from 1, so the selection "Transactionno > 99" used below matches no record.
        int number = 0;
        for (const Policy& p : Policies) {
            ++number;
            DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Companycode, TotalClaimAmount, INSURED)"
                            " VALUES (?, ?, ?, ?)",
                            {number, p.company, p.amount, QString::fromLatin1(p.insured)});
        }
    }
    void cleanup() { m_folder.reset(); }

    void summariesOverGroupsAndTheReport_data()
    {
        // An empty selection keeps all six records. The texts are those of the object S, one for
        // each time its section prints.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QStringList>("texts");
        const QString amount = "source=PolicyMaster.TotalClaimAmount";
        const QString byCompany = " group=PolicyMaster.Companycode";
        const auto summary = [](const QString& op, const QString& rest) -> QString {
            return "summary S left=0 top=0 width=2000 height=250 operation=" + op + ' ' + rest;
        };
        const auto running = [](const QString& op, const QString& rest) -> QString {
            return "running S left=0 top=0 width=2000 height=250 operation=" + op + ' ' + rest;
        };
        // A header prints before its rows, so the sum has to be known ahead of them: 10 + 20 = 30,
        // 5 + 7 = 12, and 0 for the company that has only Null.
        QTest::newRow("sum of each group, in its header") << "GH" << summary("sum", amount + byCompany) << ""
                                                          << QStringList{"30", "12", "0"};
        QTest::newRow("sum of the report, in its header") << "RH" << summary("sum", amount) << ""
                                                          << QStringList{"42"};
        // Company 1 has three rows but counts 2, and company 3 has one row and counts 0.
        QTest::newRow("count passes over Null") << "GF" << summary("count", amount + byCompany) << ""
                                                << QStringList{"2", "2", "0"};
        QTest::newRow("count of the report") << "RF" << summary("count", amount + " scope=report") << ""
                                             << QStringList{"4"};
        // Null is left out of the divisor as well: 30 / 2 = 15 and not 30 / 3 = 10. With no value
        // at all the text is empty, where a sum gives 0.
        QTest::newRow("average of Null alone is Null") << "GF" << summary("average", amount + byCompany) << ""
                                                       << QStringList{"15", "6", ""};
        // Writing scope=group beside group= means the same as group= alone, which the other group
        // rows use.
        QTest::newRow("maximum") << "GF" << summary("maximum", amount + " scope=group" + byCompany) << ""
                                 << QStringList{"20", "7", ""};
        // The capital letter checks that operation names are read without regard to case.
        QTest::newRow("minimum") << "GF" << summary("Minimum", amount + byCompany) << "" << QStringList{"10", "5", ""};
        QTest::newRow("maximum of texts") << "RF" << summary("maximum", "source=PolicyMaster.INSURED") << ""
                                          << QStringList{"Shah"};
        QTest::newRow("minimum of texts") << "RF" << summary("minimum", "source=PolicyMaster.INSURED") << ""
                                          << QStringList{"Arora"};
        // The formula is worked out for each record before it is summed: 20 + 40 + 10 + 14 = 84,
        // with the Null amounts adding nothing.
        QTest::newRow("sum of a formula") << "RF" << summary("sum", "source=@Double") << "" << QStringList{"84"};
        // The report footer prints even with no records, so there is still one text: 0 for a sum,
        // empty for an average.
        QTest::newRow("sum of no records") << "RF" << summary("sum", amount) << "{PolicyMaster.Transactionno} > 99"
                                           << QStringList{"0"};
        QTest::newRow("average of no records") << "RF" << summary("average", amount)
                                               << "{PolicyMaster.Transactionno} > 99" << QStringList{""};
        // A Null amount repeats the total so far: 10, 30, 30, then on through the next company
        // with 35 and 42, and 42 again.
        QTest::newRow("running sum, never reset") << "D" << running("sum", amount) << ""
                                                  << QStringList{"10", "30", "30", "35", "42", "42"};
        QTest::newRow("running count, reset per group") << "D" << running("count", amount + byCompany) << ""
                                                        << QStringList{"1", "2", "2", "1", "2", "0"};
        // The reset clears the value as well: company 3 starts over, finds only Null and prints an
        // empty text instead of the 7 before it.
        QTest::newRow("running maximum by reset=group") << "D" << running("maximum", amount + " reset=group" + byCompany)
                                                        << "" << QStringList{"10", "20", "20", "5", "7", ""};
        // A footer shows the running value as its group's last row left it. Without a reset,
        // company 2 shows 30 + 12 = 42.
        QTest::newRow("running sum in a group footer") << "GF" << running("sum", amount) << ""
                                                       << QStringList{"30", "42", "42"};
        // 10 / 30 rounds to 33, 20 / 30 to 67, 5 / 12 to 42 and 7 / 12 to 58. Null amounts print
        // 0, also in company 3, where the group's sum is itself 0.
        QTest::newRow("share of the group, as a formula")
            << "D" << "field S left=0 top=0 width=2000 height=250 source=@Share" << ""
            << QStringList{"33", "67", "0", "42", "58", "0"};
        // Divides by the values seen so far and not by the rows: the fourth row is 35 / 3 = 11.67,
        // since the third row's Null does not count.
        QTest::newRow("running average in a formula")
            << "D" << "field S left=0 top=0 width=2000 height=250 source=@RunningMean" << ""
            << QStringList{"10.00", "15.00", "15.00", "11.67", "10.50", "10.50"};
    }

    void summariesOverGroupsAndTheReport()
    {
        QFETCH(QString, section);
        QFETCH(QString, object);
        QFETCH(QString, selection);
        QFETCH(QStringList, texts);
        const QString formulas
            = "formula Double = {PolicyMaster.TotalClaimAmount} * 2\n"
              "formula Share = ToText(Round(100 * {PolicyMaster.TotalClaimAmount} / Sum({PolicyMaster.TotalClaimAmount}, "
              "{PolicyMaster.Companycode})), 0)\n"
              "formula RunningMean = ToText(RunningAverage({PolicyMaster.TotalClaimAmount}) * 1.0, 2)\n"
              "formula Unused = Sum({@Double})\n";
        Report layout(readLayout(groupedLayout(section, object, formulas)));
        // The selection must be set before run(), which prints the records it leaves.
        layout.setRecordSelectionFormula(selection);
        const RenderedReport r = ReportFormatter(layout).run();
        QCOMPARE(textsOf(r, "S"), texts);
    }

    void pageSummariesFollowThePage()
    {
        // Two detail rows of 1,000 twips fit a page; the footer shows the page's own sum and
        // the running sum carried to its foot.
        const char* text = R"(report Pages
page width=10000 height=3400 margins=0,0,0,0
table PolicyMaster
sort PolicyMaster.Transactionno
section details D height=1000
  field Amount left=0 top=0 width=2000 height=250 source=PolicyMaster.TotalClaimAmount
section pagefooter PF height=1000
  summary PageSum left=0 top=0 width=2000 height=250 operation=sum source=PolicyMaster.TotalClaimAmount scope=page
  running Carried left=0 top=300 width=2000 height=250 operation=sum source=PolicyMaster.TotalClaimAmount
  running PageCount left=0 top=600 width=2000 height=250 operation=count source=PolicyMaster.INSURED reset=page
)";
        Report layout(readLayout(QString::fromLatin1(text)));
        const RenderedReport r = ReportFormatter(layout).run();
        // The footer takes 1,000 of the 3,400 twips, which leaves 2,400 for rows of 1,000. Six
        // rows at two to a page make three pages.
        QCOMPARE(r.pageCount(), 3);
        // The pages hold 10 and 20, Null and 5, then 7 and Null.
        QCOMPARE(textsOf(r, "PageSum"), QStringList({"30", "5", "7"}));
        QCOMPARE(textsOf(r, "Carried"), QStringList({"30", "35", "42"}));
        // Counts INSURED, which is filled in every record, so each page gives 2 although pages two
        // and three hold a Null amount.
        QCOMPARE(textsOf(r, "PageCount"), QStringList({"2", "2", "2"}));
    }

    void summariesInSubreportsCountTheirOwnRecords()
    {
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Amount DOUBLE)");
        DbCon().execute("INSERT INTO Lines VALUES (1, 1, 4), (1, 2, 6), (2, 1, 1)");
        // Lines is created after init() connected, so table information held by the connection is
        // dropped before the layout names the new table.
        DbCon().forgetTableInfo();
        const char* text = R"(report Linked
table PolicyMaster
selection {PolicyMaster.Transactionno} <= 2
sort PolicyMaster.Transactionno
section details D height=600
  subreport Sub left=0 top=0 width=5000 height=300 report=Sub
begin subreport Sub link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section details D height=300
    running Running left=0 top=0 width=2000 height=250 operation=sum source=Lines.Amount
  section reportfooter F height=300
    summary Total left=0 top=0 width=2000 height=250 operation=sum source=Lines.Amount
end subreport
)";
        Report layout(readLayout(QString::fromLatin1(text)));
        const RenderedReport r = ReportFormatter(layout).run();
        QCOMPARE(textsOf(r, "Running"), QStringList({"4", "10", "1"}));
        QCOMPARE(textsOf(r, "Total"), QStringList({"10", "1"}));
    }

    void badSummariesAreRefusedAtLoad_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("saying");
        const QString s = "summary S left=0 top=0 width=2000 height=250 source=PolicyMaster.TotalClaimAmount ";
        // Kept as an int because QTest matches the type of each value to its column; the other
        // error number is cast for the same reason.
        const int invalid = ReportErrNo::InvalidArgument;
        // The layout groups by Companycode only. "Sums" at the head of the message is the report's
        // name from the layout's first line.
        QTest::newRow("group that does not exist") << "RF" << s + "operation=sum group=PolicyMaster.Reportno"
                                                   << int(ReportErrNo::NoSuchItem) << "Sums: no group of PolicyMaster.Reportno";
        QTest::newRow("page summary in details") << "D" << s + "operation=sum scope=page" << invalid
                                                 << "belong to the page footer";
        // The page scope reaches the group footer through the formula PerPage, so the check has to
        // look into the formula that a field shows.
        QTest::newRow("page summary in a group footer") << "GF" << "field S left=0 top=0 width=10 height=10 source=@PerPage"
                                                        << invalid << "belong to the page footer";
        QTest::newRow("unknown operation") << "RF" << s + "operation=total" << invalid << "operation is sum";
        QTest::newRow("group scope without a group") << "RF" << s + "operation=sum scope=group" << invalid
                                                     << "needs group=";
        QTest::newRow("unknown reset") << "D" << "running S left=0 top=0 width=10 height=10 operation=sum "
                                                 "source=PolicyMaster.Reportno reset=record"
                                       << invalid << "reset is never, page or group";
        // The second equals sign belongs to the value: the source is a formula written in place.
        // Its scope is the number 2, which names no group.
        QTest::newRow("scope that is no group") << "RF" << "field S left=0 top=0 width=10 height=10 source==Sum(1,2)"
                                                << invalid << "the scope is";
    }

    void badSummariesAreRefusedAtLoad()
    {
        QFETCH(QString, section);
        QFETCH(QString, object);
        QFETCH(int, number);
        QFETCH(QString, saying);
        const QString formulas = "formula PerPage = Sum({PolicyMaster.TotalClaimAmount}, 'page')";
        // The error must come from readLayout() itself; no Report or ReportFormatter is made here.
        QVERIFY_VESK_ERROR_SAYING(readLayout(groupedLayout(section, object, formulas)), number, saying);
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_MAIN(TestSummaries)
#include "tst_summaries.moc"
