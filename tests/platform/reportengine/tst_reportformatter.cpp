/*
 * Runs whole reports against a real database and checks where things land on the pages. Each test
 * fills tables, makes a layout from text or from a class of FormatterLayouts.h, runs
 * ReportFormatter over it and examines the RenderedReport: names, rectangles in twips, pages and
 * errors. Many tests on page breaks repeat a layout while a header above it grows step by step, so
 * that the foot of the page falls at many places in the content. init gives every test function
 * and data row a fresh program folder and connection, which the helpers reach through DbCon().
 */
#include "FormatterLayouts.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"

#include "platform/db/Connection.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/reportengine/TwipsText.h"

#include <QFontMetricsF>
#include <QTest>
#include <cmath>

using namespace vesk;
using namespace vesk::report;

// Rectangles are absolute on the page, so an expected position is the margin plus the heights of
// the sections above plus the object's own place in its section.
class TestReportFormatter : public QObject
{
    Q_OBJECT

    void addReports(int count, int companyEvery = 1000)
    {
        for (int i = 1; i <= count; ++i)
            DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Companycode, CompID, INSURED)"
                            " VALUES (?, ?, ?, 1, ?)",
                            {i, i * 10, 1 + (i - 1) / companyEvery, QString("Insured %1").arg(i)});
    }

private Q_SLOTS:
    // Qt Test calls init before each test function and each data row, and cleanup after it, so no
    // test sees tables or rows left by another.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        // The company to which the CompID 1 of the added records joins; without it, joined names
        // would come out empty.
        DbCon().execute("INSERT OR REPLACE INTO TitelMaster (CompId, Companyname) VALUES (1, 'Sample')");
    }
    void cleanup() { m_folder.reset(); }

    void handlersRunInEveryPassAndInitializeOnce()
    {
        addReports(3);
        auto layout = makeLayout<CountingLayout>();
        for (int pass = 1; pass <= 3; ++pass) {
            // A new formatter on the same layout each time: the counters add up to 3, 6 and 9
            // details, while initializing belongs to the layout and happens once.
            const RenderedReport r = ReportFormatter(*layout).run();
            QCOMPARE(r.pageCount(), 1);
            QCOMPARE(layout->details, 3 * pass);
            QCOMPARE(layout->pageHeaders, pass);
        }
        QCOMPARE(layout->initializes, 1);
    }

    void laysOutTheGoldenObjectList()
    {
        addReports(2);
        auto layout = makeLayout<CountingLayout>();
        // Each line holds section, kind, name, left,top, width x height and text. With a margin of
        // 500, the page header of 300 puts the group header at 800, its 300 puts the first record
        // at 1100, and a record's 1000 puts the next at 2100 and the group footer at 3100.
        const QStringList expected{
            "Section2 text Heading 500,500 9000x250 Heading",
            "Section4 field Company 500,800 3000x250 1",
            "Section3 field Number 500,1100 2000x250 1",
            "Section3 field Label 2500,1100 5000x250 No. 10 of Sample",
            "Section3 field Insured 500,1500 2000x250 Insured 1",
            "Section3 field Number 500,2100 2000x250 2",
            "Section3 field Label 2500,2100 5000x250 No. 20 of Sample",
            "Section3 field Insured 500,2500 2000x250 Insured 2",
            "Section6 text EndOfCompany 500,3100 3000x250 End",
            "Section8 text PageNo 500,5200 9000x250 Page 1 of 1",
        };
        QCOMPARE(ReportFormatter(*layout).run().describePage(0), expected);
    }

    void suppressionPerRecordAndPerPass()
    {
        addReports(4);
        auto layout = makeLayout<CountingLayout>();
        // The layout's handler now suppresses its section for odd records while the pass runs,
        // leaving 2 and 4.
        layout->suppressOdd = true;
        QCOMPARE(numbersOf(ReportFormatter(*layout).run()), QStringList({"2", "4"}));
        // Set by a caller before a pass, the suppression holds until a handler or caller sets it again.
        layout->suppressOdd = false;
        layout->section("Section3").setSuppress(true);
        QVERIFY(numbersOf(ReportFormatter(*layout).run()).isEmpty());
        layout->section("Section3").setSuppress(false);
        QCOMPARE(numbersOf(ReportFormatter(*layout).run()), QStringList({"1", "2", "3", "4"}));
    }

    void pagesBreakWithHeadersFootersAndGroups()
    {
        // Groups of five make the company change after record 5, in the middle of the second page.
        addReports(9, 5);
        auto layout = makeLayout<CountingLayout>();
        const RenderedReport r = ReportFormatter(*layout).run();
        // 4,400 twips of body a page below the page header: group header and four details on
        // the first, then details 5 to 7 with the group change, then 8 and 9 with the footer.
        QCOMPARE(r.pageCount(), 3);
        QCOMPARE(layout->pageHeaders, 3);
        QCOMPARE(numbersOf(r).size(), 9);
        // Two headers for two companies over three pages: this layout's group header is not
        // repeated where a group runs on.
        QCOMPARE(int(r.objectsOf("Section4").size()), 2);
        QCOMPARE(int(r.objectsOf("Section6").size()), 2);
        for (int p = 0; p < r.pageCount(); ++p) {
            const QStringList page = r.describePage(p);
            QVERIFY(page.first().startsWith("Section2 text Heading 500,500"));
            QCOMPARE(page.last(), QString("Section8 text PageNo 500,5200 9000x250 Page %1 of 3").arg(p + 1));
            // QRect::bottom() is top + height - 1, so an object may end exactly at the foot of the
            // body, 5200, and still pass.
            for (const PlacedObject& o : r.pages[size_t(p)].objects)
                QVERIFY2(o.section == "Section8" || o.rect.bottom() < 5200, qPrintable(o.name));
            // Each object knows the part of the page it stands in, and the page its body.
            for (const PlacedObject& o : r.pages[size_t(p)].objects) {
                const PageArea area = o.section == "Section2"   ? PageArea::Header
                                      : o.section == "Section8" ? PageArea::Footer
                                                                : PageArea::Body;
                QVERIFY2(o.area == area, qPrintable(o.name));
            }
            // The body starts below the page header, 500 + 300 = 800, and ends where the page
            // footer starts.
            QCOMPARE(r.pages[size_t(p)].bodyTop, 800);
            QCOMPARE(r.pages[size_t(p)].bodyBottom, 5200);
        }
        QCOMPARE(r.margins, QMargins(500, 500, 500, 500));
    }

    void canGrowFieldsGrowTheirSection()
    {
        addReports(2);
        DbCon().execute("UPDATE PolicyMaster SET INSURED = ? WHERE Transactionno = 1",
                        {QString("A very long name of an insured firm that cannot stand on one line of two thousand twips")});
        auto layout = makeLayout<CountingLayout>();
        const RenderedReport r = ReportFormatter(*layout).run();
        const auto insured = r.objectsOf("Section3");
        // The objects come record by record as Number, Label, Insured, so index 2 is the first
        // record's Insured and index 3 the second record's Number.
        const PlacedObject* first = insured[2];
        const PlacedObject* secondNumber = insured[3];
        QCOMPARE(first->name, QString("Insured"));
        QVERIFY(first->rect.height() > 250 * 3);
        QVERIFY(secondNumber->rect.top() > first->rect.bottom());
    }

    void aTextTallerThanAPageGoesOnOverThePages()
    {
        addReports(2);
        QString text;
        // 38 lines are more than a body of 4400 twips holds, so this field has to be split and not
        // just moved to a new page.
        for (int i = 1; i <= 38; ++i)
            text += QString("Line %1\n").arg(i);
        DbCon().execute("UPDATE PolicyMaster SET INSURED = ? WHERE Transactionno = 1", {text});
        auto layout = makeLayout<CountingLayout>();
        const RenderedReport r = ReportFormatter(*layout).run();
        // The text starts at 1500 on the first page, which leaves 3700 twips above the foot at
        // 5200, against the full 4400 on the second; hence the fewer lines on the first.
        QCOMPARE(r.pageCount(), 3); // 16 lines on the first page, 19 on the second, the rest on the last
        ObjectFont font;
        font.name = ObjectFont::defaultName();
        const double lineSpacing = QFontMetricsF(twipsFont(font)).lineSpacing();
        QStringList pieces;
        int shown = 0;
        for (int p = 0; p < r.pageCount(); ++p)
            for (const PlacedObject& o : r.pages[size_t(p)].objects) {
                QVERIFY2(o.section == "Section8" || o.rect.bottom() < 5200, qPrintable(o.name));
                // Each piece carries the whole text, and its clipTop and height tell which slice
                // of it the page shows.
                if (o.name != "Insured" || o.text != text)
                    continue;
                QCOMPARE(o.clipTop, shown); // each page goes on where the one before stopped
                // and cuts between two lines
                QCOMPARE(o.clipTop, int(std::floor(std::lround(o.clipTop / lineSpacing) * lineSpacing)));
                shown += o.rect.height();
                pieces << QString::number(p);
            }
        QCOMPARE(pieces, QStringList({"0", "1", "2"}));
        // The slices add up to the full height of the field, so no part is lost or printed twice.
        QCOMPARE(shown, r.objectsOf("Section3")[2]->fullHeight);
        // The record after it follows the end of the text on the last page.
        QCOMPARE(numbersOf(r), QStringList({"1", "2"}));
    }

    void aHandlerErrorIsReportedAndThePassGoesOn()
    {
        addReports(3);
        auto layout = makeLayout<CountingLayout>();
        // Makes the handler fail for one record; that record still prints, and the error is listed
        // with its section and number.
        layout->failOnSecond = true;
        const RenderedReport r = ReportFormatter(*layout).run();
        QCOMPARE(numbersOf(r), QStringList({"1", "2", "3"}));
        QCOMPARE(int(r.errors.size()), 1);
        QCOMPARE(r.errors.front().section, QString("Section3"));
        QCOMPARE(r.errors.front().number, int(ErrNo::InvalidUseOfNull));
    }

    void selectionRestrictsTheRecords()
    {
        addReports(5);
        auto layout = makeLayout<CountingLayout>();
        layout->setRecordSelectionFormula("{PolicyMaster.Transactionno} >= 2 and {PolicyMaster.Transactionno} < 4");
        QCOMPARE(numbersOf(ReportFormatter(*layout).run()), QStringList({"2", "3"}));
        // The setter takes a formula that cannot be read; the error comes when a pass uses it.
        layout->setRecordSelectionFormula("{PolicyMaster.Transactionno} = = 2");
        QVERIFY_VESK_ERROR(ReportFormatter(*layout).run(), 5);
    }

    void joinsAndSubreportLinks()
    {
        addReports(2);
        // No company has the number 9, so record 2 has no partner: a left join keeps it and an
        // inner join drops it.
        DbCon().execute("UPDATE PolicyMaster SET CompID = 9 WHERE Transactionno = 2");
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Caption VARCHAR(50))");
        DbCon().execute("INSERT INTO Lines VALUES (1, 1, 'a'), (1, 2, 'b'), (2, 1, 'c')");
        // Lines was created after the connection was opened, so what the connection remembers of
        // its tables is dropped before a report reads it.
        DbCon().forgetTableInfo();
        const auto text = [](const QString& join) {
            return QString(R"(report Linked
table PolicyMaster
join %1 TitelMaster on PolicyMaster.CompID = TitelMaster.CompId
sort PolicyMaster.Transactionno
section details Section3 height=600
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
  subreport Subreport1 left=1000 top=300 width=5000 height=300 report=Subreport1
begin subreport Subreport1 link=PolicyMaster.Transactionno:Lines.Transactionno
  table Lines
  sort Lines.Srno
  section details Section1 height=300
    field Caption left=0 top=0 width=2000 height=250 source=Lines.Caption
end subreport
)")
                .arg(join);
        };
        Report outer(readLayout(text("left")));
        const RenderedReport r = ReportFormatter(outer).run();
        QCOMPARE(numbersOf(r), QStringList({"1", "2"}));
        QStringList captions;
        // Sections of a subreport are named after the subreport object, an underscore and their
        // own name.
        for (const PlacedObject* o : r.objectsOf("Subreport1_Section1")) {
            captions << o->text;
            // The layout has no page statement, so the left margin is the default 720; the field
            // stands at 0 in a subreport placed at 1000.
            QCOMPARE(o->rect.left(), 720 + 1000);
        }
        // The link gives record 1 its lines a and b and record 2 its line c; without it, both
        // records would print all three.
        QCOMPARE(captions, QStringList({"a", "b", "c"}));
        Report inner(readLayout(text("inner")));
        QCOMPARE(numbersOf(ReportFormatter(inner).run()), QStringList({"1"}));
    }

    void severalSubreportsPrintInOrderOfTheirTops()
    {
        addReports(1);
        addLines();
        auto layout = makeLayout<TwoSubreports>();
        // Lines of a subreport stand where its top puts it among the section's own objects, so
        // Between prints after the whole of Earlier and before Later. Earlier is grouped by Kind:
        // two lines of x, then one of y.
        const QStringList expected{
            "Section3 Number 1",
            "Earlier_Section1 Kind x",  "Earlier_Section2 Caption a", "Earlier_Section2 Caption b",
            "Earlier_Section3 Count 2", "Earlier_Section1 Kind y",    "Earlier_Section2 Caption c",
            "Earlier_Section3 Count 1",
            "Section3 Between between",
            "Later_Section2 Caption a", "Later_Section2 Caption c",
            "Section3 After after",
        };
        const RenderedReport r = ReportFormatter(*layout).run();
        QCOMPARE(printedInOrder(r), expected);
        const QStringList lines = r.describePage(0);
        int lastTop = -1;
        for (const QString& line : lines) { // and they stand on the page in that order
            // Takes the fourth word, such as "500,1100", and from it the part after the comma, the
            // top. The tops must rise strictly, so no two lines may share a height.
            const int top = line.section(' ', 3, 3).section(',', 1, 1).toInt();
            QVERIFY2(top > lastTop, qPrintable(line));
            lastTop = top;
        }
    }

    void objectsAreFoundWithinTheirSubreport()
    {
        addReports(1);
        addLines();
        auto layout = makeLayout<TwoSubreports>();
        // Both subreports have a Caption, so the bare name is refused instead of giving one of the
        // two.
        QVERIFY_VESK_ERROR_SAYING(layout->object("Caption"), ReportErrNo::InvalidArgument, "2 objects named Caption");
        ReportObject& earlier = layout->object("Earlier", "caption");
        ReportObject& later = layout->object("Later", "Caption");
        QVERIFY(&earlier != &later);
        QCOMPARE(earlier.left(), 500);
        // An empty subreport name stands for the main report, and a name used once needs no
        // qualifier.
        QCOMPARE(&layout->object("Number"), &layout->object(QString(), "Number"));
        // Kind is an object of Earlier; naming a subreport keeps the search inside it, without
        // falling back on the others.
        QVERIFY_VESK_ERROR(layout->object("Later", "Kind"), ReportErrNo::NoSuchItem);
        QVERIFY_VESK_ERROR(layout->object("Nowhere", "Caption"), ReportErrNo::NoSuchItem);
    }

    void misspeltNamesAreRefusedAtLoad_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("saying");
        const int missing = ReportErrNo::NoSuchItem, invalid = ReportErrNo::InvalidArgument;
        QTest::newRow("handler of no section") << "Section33" << "" << missing
                                               << "Layout Counting has no section Section33 for its format handler";
        QTest::newRow("handler of no subreport section") << "Subreport9_Section3" << "" << missing
                                                         << "no section Subreport9_Section3";
        // No object prints this formula, so formulas are checked at load whether they are used or
        // not.
        QTest::newRow("formula field of an unread table")
            << "" << "formula Bad = {PolicyMastr.Reportno} + 1" << invalid << "@Bad names PolicyMastr.Reportno";
        QTest::newRow("formula naming no formula") << "" << "formula Bad = {@Lable} & 'x'" << missing
                                                   << "Counting: no formula @Lable";
        QTest::newRow("field of no formula")
            << "" << "section reportfooter Section9 height=300\n  field F left=0 top=0 width=1 height=1 source=@Labl"
            << missing << "no formula @Labl (Section9.F)";
        QTest::newRow("field of an unread table")
            << "" << "section reportfooter Section9 height=300\n  field F left=0 top=0 width=1 height=1 source=Titel.Name"
            << invalid << "Section9.F names Titel.Name";
        QTest::newRow("group footer of no group")
            << "" << "section groupfooter Section9 height=300 group=PolicyMaster.Reportno" << missing
            << "no group of PolicyMaster.Reportno";
        QTest::newRow("group of an unread table")
            << "" << "section groupheader Section9 height=300 group=Policy.Reportno" << invalid << "Policy.Reportno";
        // The handler given here belongs to Section8, so the field in Section9 stays without one
        // and its value could not be filled in.
        QTest::newRow("prepared field without a handler")
            << "Section8" << "section reportfooter Section9 height=300\n  field F left=0 top=0 width=1 height=1 source=Prepared"
            << invalid << "the Prepared field F of section Section9 has no format handler";
    }

    void misspeltNamesAreRefusedAtLoad()
    {
        QFETCH(QString, handler);
        QFETCH(QString, extra);
        QFETCH(int, number);
        QFETCH(QString, saying);
        // The extra statements follow the standard layout, so a row holds just the line at fault.
        const QString text = QString::fromUtf8(LayoutText) + QString(extra).replace("\\n", "\n") + '\n';
        // Reading and initializing both run inside the checked call, so the error may come from
        // either step.
        const auto load = [&] {
            struct Misspelt : Report
            {
                Misspelt(const QString& text, const QString& handler)
                    : Report(readLayout(text))
                {
                    // A handler is registered while the layout is built; whether its section
                    // exists is found out at load.
                    if (!handler.isEmpty())
                        onFormat(handler, [] {});
                }
            };
            Misspelt layout(text, handler);
            layout.initialize();
        };
        QVERIFY_VESK_ERROR_SAYING(load(), number, saying);
    }

    void aPassLeavesTheLayoutAsTheCallerSetIt()
    {
        addReports(2);
        auto layout = makeLayout<CountingLayout>();
        // The page before any change, the measure for the passes below.
        const QStringList fresh = ReportFormatter(*layout).run().describePage(0);
        // Pass 1: the handler suppresses, moves, sizes and writes; none of it reaches pass 2.
        layout->onFirstDetail = [&] {
            layout->section("Section4").setSuppress(true);
            layout->section("Section3").setHeight(3000);
            layout->object("Label").setLeft(4000);
            layout->object("Insured").setSuppress(true);
            layout->object("Heading").setText("Changed");
        };
        // Shows that the handler's changes did take effect in this pass; otherwise the next
        // comparison would prove nothing.
        QVERIFY(ReportFormatter(*layout).run().describePage(0) != fresh);
        layout->onFirstDetail = nullptr;
        QCOMPARE(ReportFormatter(*layout).run().describePage(0), fresh);
        QCOMPARE(layout->object("Label").left(), 2000);
        // The value a field had for the last record is not left behind in the layout.
        QVERIFY(layout->object("Number").value().isNull());
        // What a caller sets between passes holds, through the pass and after it.
        layout->object("Heading").setText("Set by the caller");
        layout->section("Section4").setSuppress(true);
        const RenderedReport r = ReportFormatter(*layout).run();
        QCOMPARE(r.objectsOf("Section2").front()->text, QString("Set by the caller"));
        QVERIFY(r.objectsOf("Section4").empty());
        QCOMPARE(layout->object("Heading").text(), QString("Set by the caller"));
        QVERIFY(layout->section("Section4").suppress());
    }

    void aFailedPassLeavesTheLayoutAsItWas()
    {
        addReports(1);
        // The subreport reads a table the database lacks: the pass fails after the handler ran.
        const QString text = QString::fromUtf8(LayoutText) + R"(section details Section7 height=300
  subreport Sub left=0 top=0 width=1000 height=300 report=Sub
begin subreport Sub
  table NoSuchTable
  section details Section1 height=300
    field F left=0 top=0 width=1000 height=250 source=NoSuchTable.F
end subreport
)";
        struct Moving : Report
        {
            explicit Moving(const QString& text)
                : Report(readLayout(text))
            {
                onFormat("Section3", [this] { object("Label").setLeft(4000); });
            }
        } layout(text);
        // The Section3 handler has moved Label to 4000 before Section7's subreport fails, so the
        // 2000 checked next must have been put back although the pass ended in an error.
        QVERIFY_VESK_ERROR(ReportFormatter(layout).run(), ErrNo::TableNotFound);
        QCOMPARE(layout.object("Label").left(), 2000);
    }

    // A body of 5,000 twips a page: a heading is 300, a record without lines 900 (its number,
    // then "after"), one with its three lines 1,800.
    void keptSectionsMoveOnToTheNextPage_data()
    {
        QTest::addColumn<QString>("reportHeaders");
        QTest::addColumn<QString>("headingFlags");
        QTest::addColumn<QString>("detailFlags");
        QTest::addColumn<int>("companyEvery");
        QTest::addColumn<int>("linesOf");
        QTest::addColumn<QString>("probe");
        // The probe is the name of an object, and occurrence and page both count from 0: "Number",
        // 4 is the record number of record 5.
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("page");

        // The second company's heading ends at 4,200 and its first record does not fit under it.
        QTest::newRow("a heading may stand alone") << "" << "" << "" << 4 << 0 << "Heading" << 1 << 0;
        QTest::newRow("a heading kept with the next goes on with it") << "" << "keepwithnext" << "" << 4 << 0 << "Heading" << 1 << 1;
        // Record 5's lines would cross the foot at 5,000.
        QTest::newRow("a section breaks across the foot") << "" << "" << "" << 100 << 5 << "Number" << 4 << 0;
        QTest::newRow("its lines go on over the foot") << "" << "" << "" << 100 << 5 << "Caption" << 2 << 1;
        QTest::newRow("a kept-together section moves on whole") << "" << "" << "keeptogether" << 100 << 5 << "Number" << 4 << 1;
        QTest::newRow("with all its lines") << "" << "" << "keeptogether" << 100 << 5 << "Caption" << 0 << 1;
        QTest::newRow("a heading left alone by a kept section") << "" << "" << "keeptogether" << 4 << 5 << "Heading" << 1 << 0;
        QTest::newRow("a heading kept with a kept section") << "" << "keepwithnext" << "keeptogether" << 4 << 5 << "Heading" << 1 << 1;
        // A title at 4,000 to 4,500 under a report header: the first heading and record follow in
        // the next record's bands.
        const QString title = "section reportheader Section0 height=4000\n"
                              "section reportheader Section1 height=500 %1\n"
                              "  text Title left=0 top=0 width=5000 height=250 \"Title\"";
        // The title ends at 4500 and the heading at 4800, so the record of 900 does not fit and
        // takes the heading along.
        QTest::newRow("a heading kept with its record under a title") << title.arg("") << "keepwithnext" << "" << 100 << 0 << "Heading" << 0 << 1;
        QTest::newRow("the title stays") << title.arg("") << "keepwithnext" << "" << 100 << 0 << "Title" << 0 << 0;
        QTest::newRow("a title kept with the next waits for what follows") << title.arg("keepwithnext") << "keepwithnext" << "" << 100 << 0 << "Title" << 0 << 1;
        // A newpage section with its lines breaks the page after it, once.
        QTest::newRow("newpage keeps its own lines") << "" << "" << "newpage" << 100 << 1 << "Caption" << 2 << 0;
        QTest::newRow("newpage keeps its own foot") << "" << "" << "newpage" << 100 << 1 << "After" << 0 << 0;
        QTest::newRow("newpage breaks after the section") << "" << "" << "newpage" << 100 << 1 << "Number" << 1 << 1;
        // Six records on six pages, numbered 0 to 5: a single break after each and no blank pages
        // between them.
        QTest::newRow("newpage breaks after every record") << "" << "" << "newpage" << 100 << 1 << "Number" << 5 << 5;
    }

    void keptSectionsMoveOnToTheNextPage()
    {
        QFETCH(QString, reportHeaders);
        QFETCH(QString, headingFlags);
        QFETCH(QString, detailFlags);
        QFETCH(int, companyEvery);
        QFETCH(int, linesOf);
        QFETCH(QString, probe);
        QFETCH(int, occurrence);
        QFETCH(int, page);
        addReports(6, companyEvery);
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Kind VARCHAR(5), Caption VARCHAR(50))");
        // With linesOf 0 the rows belong to no record, since records count from 1, and all
        // sections stay at 900.
        DbCon().execute("INSERT INTO Lines VALUES (?, 1, 'x', 'a'), (?, 2, 'x', 'b'), (?, 3, 'x', 'c')", {linesOf, linesOf, linesOf});
        DbCon().forgetTableInfo();
        KeptLayout layout(reportHeaders, headingFlags, detailFlags);
        layout.initialize();
        const RenderedReport r = ReportFormatter(layout).run();
        QCOMPARE(pageOf(r, probe, occurrence), page);
        for (const RenderedPage& p : r.pages)
            for (const PlacedObject& o : p.objects)
                QVERIFY2(o.rect.bottom() < 5500, qPrintable(o.name));
        // What a pass set on the sections is undone.
        QCOMPARE(layout.section("Section3").keepTogether(), detailFlags == "keeptogether");
    }

    // However the lines fall, a group's total never starts a page alone: the group's last
    // line goes on with it.
    void aTotalTakesItsLastLineAlong_data()
    {
        QTest::addColumn<bool>("inSubreport");
        QTest::newRow("the main report's groups") << false;
        QTest::newRow("a subreport's lines") << true;
    }
    void aTotalTakesItsLastLineAlong()
    {
        QFETCH(bool, inSubreport);
        // Twelve records in companies of four make three groups and three totals; the subreport
        // case needs one record to hang its 29 lines on.
        addReports(inSubreport ? 1 : 12, 4);
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Caption VARCHAR(50))");
        for (int line = 1; inSubreport && line <= 29; ++line)
            DbCon().execute("INSERT INTO Lines VALUES (1, ?, ?)", {line, QString("line %1").arg(line)});
        DbCon().forgetTableInfo();
        const QString total = inSubreport ? "Lines_Section3" : "Section4";
        const QString line = inSubreport ? "Lines_Section2" : "Section3";
        // Raising the header by 50 at a time moves the foot of the page through the rows, so that
        // it also falls just before a total.
        for (int top = 0; top <= 1800; top += 50) {
            Report layout(readLayout(QString::fromUtf8(TotalsText).arg(top).arg(inSubreport ? 600 : 300)));
            layout.initialize();
            const RenderedReport r = ReportFormatter(layout).run();
            QVERIFY(r.errors.empty());
            int totals = 0;
            for (const RenderedPage& p : r.pages) {
                // Finds the highest line or total on the page; if it is a total, that total has
                // left its group's last line behind.
                const PlacedObject* first = nullptr;
                for (const PlacedObject& o : p.objects)
                    if ((o.section == total || o.section == line) && (!first || o.rect.top() < first->rect.top()))
                        first = &o;
                for (const PlacedObject& o : p.objects)
                    totals += o.section == total ? 1 : 0;
                QVERIFY2(!first || first->section != total,
                         qPrintable(QString("a total heads page %1 under a header of %2").arg(&p - &r.pages[0] + 1).arg(top)));
            }
            // Without this count, a total that was not printed at all would pass the check above.
            QCOMPARE(totals, inSubreport ? 1 : 3);
        }
    }

    // A table that goes on to the next page is ruled off at the foot of the page it leaves
    // and starts the next under its repeated headings, the split group's with "(continued)";
    // no row is cut.
    void aTableRunningOverPagesRepeatsItsHeadings()
    {
        // 30 records in companies of 12 make groups of 12, 12 and 6, more than a page holds, so
        // page ends fall inside groups.
        addReports(30, 12);
        Report layout(readLayout(QString::fromUtf8(RepeatedHeadingsText)));
        layout.initialize();
        const RenderedReport r = ReportFormatter(layout).run();
        QVERIFY(r.errors.empty());
        QVERIFY(r.pageCount() >= 3);
        for (int p = 0; p < r.pageCount(); ++p) {
            const RenderedPage& page = r.pages[size_t(p)];
            QStringList top; // the texts at the head of the page, in order
            const PlacedObject* lastRow = nullptr;
            for (const PlacedObject& o : page.objects) {
                // Gathers the texts in the first 900 twips of the body; the first two must be the
                // table's heading and its column title.
                if (o.rect.top() < page.bodyTop + 900 && !o.text.isEmpty())
                    top << o.text;
                if (o.name == QLatin1String("RowLeft")) {
                    // Uses top plus height, the true lower edge, so a row may touch the foot of
                    // the body but not cross it.
                    QVERIFY(o.rect.top() + o.rect.height() <= page.bodyBottom);
                    if (!lastRow || o.rect.top() > lastRow->rect.top())
                        lastRow = &o;
                }
            }
            QCOMPARE(top.mid(0, 2), (QStringList{p == 0 ? "Reports" : "Reports (continued)", "No."}));
            // The last page has no table going on, so the closing rule is asked of the pages
            // before it.
            if (p + 1 == r.pageCount())
                continue;
            bool closed = false;
            // The closing rule has to lie exactly under the lowest row: the same left edge, the
            // full width of 8000, and 400 below the row's top.
            for (const PlacedObject& o : page.objects)
                closed = closed || (o.name == QLatin1String("FrameFoot") && o.rect.left() == lastRow->rect.left()
                                    && o.rect.width() == 8000 && o.rect.top() == lastRow->rect.top() + 400);
            QVERIFY2(closed, qPrintable(QString("page %1").arg(p + 1)));
        }
        // The company heading continued where its reports were split, at the top of the page.
        int continued = 0;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                continued += o.name == QLatin1String("Company") && o.text.endsWith(QLatin1String(" (continued)")) ? 1 : 0;
        QVERIFY(continued >= 1);
    }

    // Wherever the page ends, the heading above a subreport starts a page with the
    // subreport's first line, never alone at the foot.
    void aHeadingAboveASubreportGoesOnWithItsFirstLine()
    {
        addReports(1);
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Caption VARCHAR(50))");
        for (int line = 1; line <= 3; ++line)
            DbCon().execute("INSERT INTO Lines VALUES (1, ?, ?)", {line, QString("line %1").arg(line)});
        DbCon().forgetTableInfo();
        // The steps take the heading from a place where its lines fit under it to one near the
        // foot, where they do not.
        for (int top = 3000; top <= 4800; top += 50) {
            Report layout(readLayout(QString::fromUtf8(HeadedLinesText).arg(top)));
            layout.initialize();
            const RenderedReport r = ReportFormatter(layout).run();
            QVERIFY(r.errors.empty());
            QVERIFY2(pageOf(r, "Heading", 0) == pageOf(r, "Caption", 0),
                     qPrintable(QString("the heading apart from its first line under a header of %1").arg(top)));
        }
    }

    // Wherever the page ends, a heading starts a page with two of its rows, or with the whole
    // table when it has fewer: in the main report's groups (a row and its rule) and in a
    // subreport under the heading above it.
    void aHeadingGoesOnWithTwoOfItsRows_data()
    {
        QTest::addColumn<bool>("inSubreport");
        QTest::addColumn<int>("groupOf");
        QTest::newRow("the main report's groups") << false << 4;
        QTest::newRow("a group of one row") << false << 1;
        QTest::newRow("a subreport's lines") << true << 0;
    }
    void aHeadingGoesOnWithTwoOfItsRows()
    {
        QFETCH(bool, inSubreport);
        QFETCH(int, groupOf);
        // The subreport row has groupOf 0, which addReports would divide by, so at least 1 is
        // passed.
        addReports(inSubreport ? 1 : 7, std::max(1, groupOf));
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Caption VARCHAR(50))");
        for (int line = 1; inSubreport && line <= 3; ++line)
            DbCon().execute("INSERT INTO Lines VALUES (1, ?, ?)", {line, QString("line %1").arg(line)});
        DbCon().forgetTableInfo();
        const QString heading = inSubreport ? "LinesHeading" : "Heading";
        const QString row = inSubreport ? "Caption" : "Number";
        const int rows = inSubreport ? 3 : 7;
        // The finer step of 20 also catches page ends that leave room for one row but not for two.
        for (int top = 2800; top <= 4800; top += 20) {
            Report layout(readLayout(QString::fromUtf8(inSubreport ? HeadedLinesText : HeadedRowsText).arg(top)));
            layout.initialize();
            const RenderedReport r = ReportFormatter(layout).run();
            QVERIFY(r.errors.empty());
            // Each heading and the rows that follow it up to the next heading, by page.
            int headings = 0, placed = 0;
            // pageOf gives -1 when there is no such occurrence, which ends the loop after the last
            // heading.
            for (int n = 0; pageOf(r, heading, n) >= 0; ++n) {
                const int page = pageOf(r, heading, n);
                // Rows under heading n: with groups of four and seven rows, the first heading has
                // min(4, 7) = 4 and the second min(4, 3) = 3.
                const int inTable = inSubreport ? rows : std::min(groupOf, rows - n * groupOf);
                // A table of a single row is asked for that row alone; placed is the number of
                // rows under the headings before this one.
                for (int k = 0; k < std::min(2, inTable); ++k)
                    QVERIFY2(pageOf(r, row, placed + k) == page,
                             qPrintable(QString("heading %1 without row %2 under a header of %3").arg(n + 1).arg(k + 1).arg(top)));
                placed += inTable;
                ++headings;
            }
            // Rounds up: (7 + 4 - 1) / 4 = 2 headings for groups of four, and 7 for groups of one.
            QCOMPARE(headings, inSubreport ? 1 : (rows + groupOf - 1) / groupOf);
            // The last row exists and none follows it, so rows are neither lost at a break nor
            // printed twice.
            QCOMPARE(pageOf(r, row, rows - 1) >= 0, true);
            QCOMPARE(pageOf(r, row, rows), -1);
        }
    }

    // Wherever the page ends, a section kept with the previous never starts a page alone:
    // what prints before it goes on with it.
    void aSignatureTakesWhatIsAboveItAlong_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("records");
        QTest::newRow("the report footer after the rows") << "reportfooter" << 4;
        QTest::newRow("a details section after a row") << "details" << 1;
    }
    void aSignatureTakesWhatIsAboveItAlong()
    {
        QFETCH(QString, kind);
        QFETCH(int, records);
        addReports(records);
        for (int top = 2500; top <= 4800; top += 50) {
            // The first placeholder takes the height of the header, the second the kind of section
            // that holds the signature.
            Report layout(readLayout(QString::fromUtf8(SignedText).arg(top).arg(kind)));
            layout.initialize();
            const RenderedReport r = ReportFormatter(layout).run();
            QVERIFY(r.errors.empty());
            // The last record's number is what prints just above the signature, so both must be on
            // one page.
            QCOMPARE(pageOf(r, "Sign", 0), pageOf(r, "Number", records - 1));
        }
    }

    // Wherever the page ends, a subreport's table of one or more rows never leaves its heading
    // at the foot of a page nor starts one with its total, and the signature under a rule goes
    // on with the total.
    void aTablesHeadingTotalAndSignatureStayWithItsRows_data()
    {
        QTest::addColumn<int>("rows");
        // With one row, the first caption is also the last, so heading, row, total and signature
        // all have to share a page.
        QTest::newRow("one row") << 1;
        QTest::newRow("three rows") << 3;
    }
    void aTablesHeadingTotalAndSignatureStayWithItsRows()
    {
        QFETCH(int, rows);
        addReports(1);
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Caption VARCHAR(50))");
        for (int line = 1; line <= rows; ++line)
            DbCon().execute("INSERT INTO Lines VALUES (1, ?, ?)", {line, QString("line %1").arg(line)});
        DbCon().forgetTableInfo();
        for (int top = 2000; top <= 4950; top += 50) {
            Report layout(readLayout(QString::fromUtf8(ExpensesText).arg(top)));
            layout.initialize();
            const RenderedReport r = ReportFormatter(layout).run();
            QVERIFY(r.errors.empty());
            const QString at = QString("under a header of %1").arg(top);
            // The heading is tied to the first row and the total to the last, so a table of three
            // rows may still break between its rows.
            QVERIFY2(pageOf(r, "LinesHeading", 0) == pageOf(r, "Caption", 0), qPrintable(at));
            QVERIFY2(pageOf(r, "LinesTotal", 0) == pageOf(r, "Caption", rows - 1), qPrintable(at));
            QVERIFY2(pageOf(r, "Sign", 0) == pageOf(r, "LinesTotal", 0), qPrintable(at));
        }
    }

    void aGrownFieldPushesWhatIsBelowItDown()
    {
        const char* text = R"(report Growing
page width=10000 height=8000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section details Section3 height=1000
  field Insured left=0 top=100 width=2000 height=250 source=PolicyMaster.INSURED cangrow
  text Beside left=3000 top=100 width=2000 height=250 "beside"
  text Below left=3000 top=400 width=2000 height=250 "below"
  field Address left=0 top=400 width=2000 height=250 source=PolicyMaster.INSUREDADDRESS cangrow
  text Under left=0 top=700 width=2000 height=250 "under"
  line Rule left=2500 top=0 width=0 height=1000
  line Foot left=0 top=1000 width=9000 height=0
  box Short left=6000 top=0 width=1000 height=300
  box Frame left=0 top=50 width=2500 height=700
  box Side left=6000 top=50 width=1000 height=700
)";
        addReports(2);
        const QString longText = "A very long name of an insured firm that cannot stand on one line of two thousand twips";
        // Both fields get the same text at the same width, so they have to grow by the same
        // amount; record 2 keeps short values and shows the section without growth.
        DbCon().execute("UPDATE PolicyMaster SET INSURED = ?, INSUREDADDRESS = ? WHERE Transactionno = 1", {longText, longText});
        Report layout(readLayout(QString::fromUtf8(text)));
        layout.initialize();
        const RenderedReport r = ReportFormatter(layout).run();
        const auto rect = [&](const char* name, int record) {
            const auto objects = r.objectsOf("Section3");
            int seen = 0;
            for (const PlacedObject* o : objects)
                if (o->name == QLatin1String(name) && seen++ == record)
                    return o->rect;
            return QRect();
        };
        const int insuredGrowth = rect("Insured", 0).height() - 250;
        const int addressGrowth = rect("Address", 0).height() - 250;
        QVERIFY(insuredGrowth > 250);
        QCOMPARE(addressGrowth, insuredGrowth);
        // Beside the grown field nothing moves; below it everything moves by its growth, and
        // below the second grown field by both.
        QCOMPARE(rect("Beside", 0).top(), 600);
        // Short ends at 300, above the foot of Insured at 350, so it is beside the field and not
        // below it.
        QCOMPARE(rect("Short", 0), QRect(6500, 500, 1000, 300));
        QCOMPARE(rect("Below", 0).top(), 900 + insuredGrowth);
        QCOMPARE(rect("Address", 0).top(), 900 + insuredGrowth);
        // Under is at 700, below both fields, which end at 350 and 650, so it moves by both
        // growths; Below at 400 moves by the first alone.
        QCOMPARE(rect("Under", 0).top(), 1200 + insuredGrowth + addressGrowth);
        // The section grows by as much: its foot, the rule down to it and the next record.
        const int growth = insuredGrowth + addressGrowth;
        QCOMPARE(rect("Foot", 0).top(), 1500 + growth);
        // The rule runs from the top of the section to its foot and stretches with it, keeping its
        // width of 0.
        QCOMPARE(rect("Rule", 0), QRect(3000, 500, 0, 1000 + growth));
        // The second record starts where the grown first one ends: 500 + 1000 + growth, plus its
        // own top of 100.
        QCOMPARE(rect("Insured", 1).top(), 600 + 1000 + growth);
        QCOMPARE(rect("Rule", 1).height(), 1000);
        // A box grows with the grown fields it holds, one beside them keeps its height.
        QCOMPARE(rect("Frame", 0), QRect(500, 550, 2500, 700 + growth));
        // Side covers the same heights as Frame, but stands to the right of both fields and holds
        // neither.
        QCOMPARE(rect("Side", 0), QRect(6500, 550, 1000, 700));
        QCOMPARE(rect("Frame", 1).height(), 700);
    }

    void thePageHeaderTopsEveryPageAndTheReportHeaderFollowsItOnTheFirst()
    {
        const char* text = R"(report Headers
page width=10000 height=4000 margins=500,500,500,500
table PolicyMaster
sort PolicyMaster.Transactionno
section reportheader Section1 height=600
  text Letterhead left=0 top=0 width=9000 height=500 "Letterhead"
section pageheader Section2 height=300
  text Running left=0 top=0 width=9000 height=250 "Running head"
section details Section3 height=1000
  field Number left=0 top=0 width=2000 height=250 source=PolicyMaster.Transactionno
)";
        addReports(4);
        Report layout(readLayout(QString::fromUtf8(text)));
        layout.initialize();
        const RenderedReport r = ReportFormatter(layout).run();
        // The body is 3000 high. The first page spends 900 on the two headers and has room for two
        // records of 1000; the second spends 300 and takes the other two.
        QCOMPARE(r.pageCount(), 2);
        const QStringList first = r.describePage(0);
        QCOMPARE(first.value(0), QString("Section2 text Running 500,500 9000x250 Running head"));
        // The report header follows the page header at 500 + 300 = 800, and its 600 put the first
        // record at 1400.
        QCOMPARE(first.value(1), QString("Section1 text Letterhead 500,800 9000x500 Letterhead"));
        QCOMPARE(first.value(2), QString("Section3 field Number 500,1400 2000x250 1"));
        const QStringList second = r.describePage(1);
        QCOMPARE(second.value(0), QString("Section2 text Running 500,500 9000x250 Running head"));
        QCOMPARE(second.value(1), QString("Section3 field Number 500,800 2000x250 3"));
        QCOMPARE(int(r.objectsOf("Section1").size()), 1);
    }

    // A pass that stops after its first pages gives them as the whole pass does, but for the
    // page count, which reads as the pages finished and "+" until the rest is formatted.
    void aPassOfTheFirstPagesGivesThemAsTheWholePass()
    {
        addReports(40);
        auto layout = makeLayout<CountingLayout>();
        const RenderedReport whole = ReportFormatter(*layout).run();
        QVERIFY(whole.complete);
        // The counter still holds the details of the whole pass and is set back, so that it
        // measures the short one.
        layout->details = 0;
        const RenderedReport first = ReportFormatter(*layout).run(2);
        QVERIFY(!first.complete);
        QCOMPARE(first.pageCount(), 2);
        // Two pages hold four details each, and a ninth may be formatted to find that it does not
        // fit.
        QVERIFY2(layout->details <= 9, qPrintable(QString("%1 details formatted").arg(layout->details)));
        for (int p = 0; p < 2; ++p) {
            QStringList expected = whole.describePage(p);
            // The footer is the last line of a page and the one place where the page count shows,
            // so it is adjusted before the pages are compared.
            expected.last().replace(QString(" of %1").arg(whole.pageCount()), QString(" of 2+"));
            QCOMPARE(first.describePage(p), expected);
        }
        // A limit equal to the number of pages cuts nothing off, so the pass counts as complete.
        const RenderedReport all = ReportFormatter(*layout).run(whole.pageCount());
        QVERIFY(all.complete);
        QCOMPARE(all.describePage(whole.pageCount() - 1), whole.describePage(whole.pageCount() - 1));
    }

    // The records read before a pass are the records it formats while the database and the
    // selection stay as they were; a change by this connection or another, or a new
    // selection, and the pass reads them again.
    void aPassAfterReadRecordsSeesTheDatabaseAsItIs()
    {
        addReports(3);
        auto layout = makeLayout<CountingLayout>();
        const auto insured = [&] {
            QStringList names;
            const RenderedReport pass = ReportFormatter(*layout).run(); // the objects point into it
            for (const PlacedObject* o : pass.objectsOf("Section3"))
                if (o->name == QLatin1String("Insured"))
                    names << o->text;
            return names.join(u',');
        };
        // Each step reads the records first and changes something afterwards, so that a pass using
        // the records as read would show the old names.
        layout->readRecords();
        QCOMPARE(insured(), QString("Insured 1,Insured 2,Insured 3"));
        layout->readRecords();
        DbCon().execute("UPDATE PolicyMaster SET INSURED = 'Here' WHERE Transactionno = 2");
        QCOMPARE(insured(), QString("Insured 1,Here,Insured 3"));
        layout->readRecords();
        {
            // A second connection to the same database file: its change does not pass through
            // DbCon(), so the pass has to notice it in another way.
            Connection other;
            other.open(DbCon().path());
            other.execute("UPDATE PolicyMaster SET INSURED = 'Elsewhere' WHERE Transactionno = 3");
        }
        QCOMPARE(insured(), QString("Insured 1,Here,Elsewhere"));
        layout->readRecords();
        layout->setRecordSelectionFormula("{PolicyMaster.Transactionno} = 1");
        QCOMPARE(insured(), QString("Insured 1"));
    }

    // A long report's first pages show before the rest is formatted; the rest is formatted,
    // from the records the first page came from, when a later page or the count is asked for.
    void viewerShowsTheFirstPageBeforeTheRest()
    {
        // Four details fill a page, which gives ten pages more than the viewer formats at first.
        addReports(4 * (ReportViewer::FirstPages + 10));
        auto layout = makeLayout<CountingLayout>();
        const RenderedReport whole = ReportFormatter(*layout).run();
        QCOMPARE(whole.pageCount(), ReportViewer::FirstPages + 10);
        layout->details = 0;
        ReportViewer viewer;
        viewer.setReportSource(layout.get());
        viewer.viewReport();
        QCOMPARE(viewer.currentPageNumber(), 1);
        // Four details for each of the first pages and one more that no longer fits; a higher
        // count would mean that the rest was formatted before it was needed.
        QVERIFY2(layout->details <= 4 * ReportViewer::FirstPages + 1,
                 qPrintable(QString("%1 details formatted").arg(layout->details)));
        // A record written while the viewer is open. If the later pages read the database anew, it
        // would appear in them and the comparison with the whole pass would fail.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Companycode, CompID, INSURED)"
                        " VALUES (100000, 1000000, 1, 1, 'Written after the show')");
        // The first page beyond those already formatted, so asking for it has to bring in the rest
        // and the true count.
        viewer.showNthPage(ReportViewer::FirstPages + 1);
        QCOMPARE(viewer.currentPageNumber(), ReportViewer::FirstPages + 1);
        QCOMPARE(viewer.pageCount(), whole.pageCount());
        for (int p = 0; p < whole.pageCount(); ++p)
            QCOMPARE(viewer.renderedReport().describePage(p), whole.describePage(p));
        viewer.showLastPage();
        QCOMPARE(viewer.currentPageNumber(), whole.pageCount());
    }

private:
    // Gives record 1 three lines, two of Kind x and one of y, for the layout with two subreports;
    // the record itself has to be added with addReports.
    void addLines()
    {
        DbCon().execute("CREATE TABLE Lines (Transactionno INTEGER, Srno INTEGER, Kind VARCHAR(5), Caption VARCHAR(50))");
        DbCon().execute("INSERT INTO Lines VALUES (1, 1, 'x', 'a'), (1, 2, 'x', 'b'), (1, 3, 'y', 'c')");
        DbCon().forgetTableInfo();
    }

    // Holds the folder and database of the running test; init fills it and cleanup empties it, so
    // the folder is gone before the next test makes its own.
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// Measuring text needs fonts, so these tests run with a GUI application.
QTEST_MAIN(TestReportFormatter)
#include "tst_reportformatter.moc"
