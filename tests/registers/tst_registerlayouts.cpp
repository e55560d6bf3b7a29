/*
 * Lays out the survey registers and the outstanding-bills letter over a small test database and
 * checks what they print: words, places, totals, page breaks, the preview and the exported files.
 * Each test creates its own register folder, changes rows in it through DbCon() if it needs to,
 * and only then prepares and runs a layout. Preparing means giving the layout its selection, its
 * headings or letter texts and its report location, in that order. The run yields a rendered
 * report, which the checks read by section, by object name or back from a PDF. Several tests take
 * their rows from the golden test's data function, so a layout added there is tried by them too.
 */
#include "LayoutRuns.h"
#include "PageTops.h"
#include "PdfText.h"
#include "RegisterFixture.h"
#include "StoredRtf.h"
#include "TextOverlaps.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/reportengine/PagePainter.h"
#include "platform/reportengine/PageStore.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/reportengine/RtfExport.h"
#include "printing/ReportLocation.h"
#include "registers/OutstandingSelection.h"
#include "registers/RegisterLayouts.h"
#include "registers/RegisterSelection.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;
using namespace vesk::report;
using Register = RegisterSelection::Register;

namespace {

// The range the registers are normally run over. The bills added by the tests below are dated
// within it.
const QDate July1(2014, 7, 1);
const QDate July31(2014, 7, 31);

// The outstanding-bills layout of a choice, as its window prepares it.
std::unique_ptr<RegisterLayout> outstandingLayout(RegisterScope scope, const QString& header, const QString& footer)
{
    auto letter = makeLayout<OutstandingBillReport>();
    // Insurer 8 and its office 80 are passed whatever the scope is. Under the scope for all
    // insurers they don't narrow the choice: bills of insurer 7 are expected there too.
    letter->setSelection(OutstandingSelection(scope, 8, 80));
    // A fixed date, so that the letter's text does not change with the day of the run.
    letter->setLetter(header, footer, QDate(2014, 8, 5));
    return letter;
}

// A register of a choice over a range, as its window prepares it.
std::unique_ptr<RegisterLayout> registerLayout(const QString& name, RegisterScope scope, const QDate& from, const QDate& to,
                                               const QString& scopeLine)
{
    // One name selects the IRDA register; any other name falls to the bills-issued register, here
    // and in the choice of layout below. The two tests of the name must stay alike, or a layout
    // would get the other register's selection.
    const RegisterSelection selection(name == QLatin1String("Compwisesurvey") ? Register::Irda : Register::BillIssued,
                                      scope, 8, 80, from, to);
    std::unique_ptr<RegisterLayout> layout;
    if (name == QLatin1String("Compwisesurvey"))
        layout = makeLayout<Compwisesurvey>();
    else
        layout = makeLayout<SurveyRegisterReport>();
    // Sections, formula, choice and heading come from one selection, so the records printed and
    // the choice named on the page agree. Only the scope line is the caller's own wording.
    layout->setSections(selection.sections());
    layout->setRecordSelectionFormula(selection.formula());
    layout->setChoice(selection.scope(), selection.companyCode(), selection.officeCode());
    layout->setHeading(selection.heading(), scopeLine);
    return layout;
}

// Gives a layout ready to run with the usual choice: the letter goes to one office, the registers
// cover all insurers in July 2014. The register folder must already exist when this is called.
std::unique_ptr<RegisterLayout> prepared(const QString& name)
{
    std::unique_ptr<RegisterLayout> layout =
        name == QLatin1String("outstandingbillreport")
            ? outstandingLayout(RegisterScope::Branch,
                                QStringLiteral("To\nOriental Insurance\nDO 1, Ring Road, Surat\n\nDear Sir,\nThe survey fee "
                                               "bills listed below are still unpaid."),
                                QStringLiteral("We shall be glad to receive your cheque."))
            : registerLayout(name, RegisterScope::All, July1, July31, QStringLiteral("All insurers"));
    // Tests that call the two builders above directly have to take this step themselves before
    // they run the layout.
    SetReportLocation(*layout);
    return layout;
}

} // namespace

// The registers and the outstanding-bills letter as they print.
class TestRegisterLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutsMatchGolden_data()
    {
        QTest::addColumn<QString>("name");
        // The names serve as layout selectors in prepared() and as the stems of the golden files,
        // so both must follow if one changes.
        for (const char* name : {"SurveyRegisterReport", "Compwisesurvey", "outstandingbillreport"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Compares each layout twice with stored results: the text read from its PDF shows changed
    // words, and the description of its objects shows changes that leave the words alone.
    void layoutsMatchGolden()
    {
        QFETCH(QString, name);
        test::RegisterFolder folder;
        auto layout = prepared(name);
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QCOMPARE(test::textsCovering(r), QString());
        QTemporaryDir dir;
        const QString text = test::pdfText(r, dir.filePath(name + QStringLiteral(".pdf")), name + QStringLiteral(".pdf"));
        // The comparison returns the difference as text, empty when the two agree, and a failure
        // prints it.
        const QString textDiff = test::compareWithGolden(name + QStringLiteral(".txt"), text);
        QVERIFY2(textDiff.isEmpty(), qPrintable(textDiff));
        const QString objectDiff = test::compareWithGolden(name + QStringLiteral("Objects.txt"), test::describedPages(r));
        QVERIFY2(objectDiff.isEmpty(), qPrintable(objectDiff));
    }

    // The reports' texts stored as rich text print as their words.
    void richTextsPrintAsTheirWords_data() { layoutsMatchGolden_data(); }
    void richTextsPrintAsTheirWords()
    {
        QFETCH(QString, name);
        test::RegisterFolder folder;
        // The name is set before the texts are turned into rich text. The other way round, this
        // update would put plain text back over the stored codes.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET INSURED = 'Shree Ganesh Textiles' WHERE Transactionno = 4"));
        // Makes sure something was really stored as rich text; otherwise the checks below would
        // pass on plain text.
        QVERIFY(!test::storeTextsAsRtf(4).isEmpty());
        auto layout = prepared(name);
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        // Both checks are needed: the first finds codes printed as text, the second finds a text
        // dropped altogether.
        QCOMPARE(test::rtfCodesIn(text), QStringList());
        QVERIFY2(text.contains(QLatin1String("Shree Ganesh Textiles")), qPrintable(text));
    }

    // Long numbers show whole in their columns, on more lines where one is longer than its
    // column: no word is wider than its box.
    void longNumbersShowWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("policyNo");
        // Each register gets two rows: a number of 20 characters, and one of 38 that has to break
        // over lines in its column.
        for (const char* name : {"SurveyRegisterReport", "Compwisesurvey"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name) << "230500/31/2026/10045";
            QTest::addRow("%s, longer than its column", name) << QString::fromLatin1(name)
                                                              << "230500/31/2026/10045/0001/ADDL-COVER-2";
        }
    }
    void longNumbersShowWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, policyNo);
        test::RegisterFolder folder;
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET PolicyNo = ?, Claimno = 'OIC/MC/2026/00771',"
                                       " Reporttext = 'MOT/F/1234/2026', INSURED = 'Shree Ganesh Textiles Pvt. Ltd.'"
                                       " WHERE Transactionno = 2"),
                        {policyNo});
        auto layout = prepared(name);
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        // Picks out the changed bill's cell by the start of its number, as other bills have a
        // PolicyNo cell too. If no cell matches, the text stays empty and the comparison fails.
        QString printed;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("PolicyNo") && o.text.startsWith(QLatin1String("230500")))
                    printed = o.text;
        // Line breaks are allowed in the cell, so they are taken out first; a lost or added
        // character still shows.
        QCOMPARE(QString(printed).remove(u'\n'), policyNo);
        const QStringList cut = test::cutTexts(r);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        QCOMPARE(test::textsCovering(r), QString());
    }

    // The letter addresses the office once, from its header's address block or of its own, and
    // closes once, with the closing the user typed or the layout's.
    void theLetterAddressesAndClosesOnce_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("footer");
        // The first row's header has no address and its footer no closing phrase, so the layout
        // must supply both. The second row brings both itself, and the layout must then hold its
        // own back.
        QTest::newRow("the layout's address and closing") << "Dear Sir,\nThe survey fee bills listed below are unpaid."
                                                          << "We shall be glad to receive your cheque.";
        QTest::newRow("the header's address block, a typed closing")
            << "To\nOriental Insurance\nDO 1, Ring Road, Surat\n\nDear Sir,\nThe bills listed below are unpaid."
            << "Thanking you,\nYours faithfully";
    }
    void theLetterAddressesAndClosesOnce()
    {
        QFETCH(QString, header);
        QFETCH(QString, footer);
        test::RegisterFolder folder;
        auto letter = makeLayout<OutstandingBillReport>();
        const OutstandingSelection selection(RegisterScope::Branch, 8, 80);
        // The selection's parts are handed over one by one here, where outstandingLayout() passes
        // the selection whole.
        letter->setSections(selection.sections());
        letter->setRecordSelectionFormula(selection.formula());
        letter->setLetter(header, footer, QDate(2014, 8, 5));
        SetReportLocation(*letter);
        const RenderedReport r = test::runLayout(*letter);
        QVERIFY(r.errors.empty());
        QCOMPARE(test::textsCovering(r), QString());
        const QString opening = test::sectionText(r, QStringLiteral("Section16"));
        // Exactly one is wanted: none means that the address was left out, two that the header's
        // block and the layout's own were both printed.
        QCOMPARE(opening.count(QLatin1String("Oriental Insurance")), 1);
        QCOMPARE(opening.count(QLatin1String("DO 1, Ring Road, Surat")), 1);
        // Counted over the whole letter and without regard to case, so a second closing in other
        // capitals is found as well.
        QCOMPARE(test::allText(r).count(QLatin1String("Yours faithfully"), Qt::CaseInsensitive), 1);
    }

    // A register longer than the preview's first pages: the preview holds, shows and exports
    // the pages one pass prints, every field of every object, "Page n of m" among them.
    void thePreviewHoldsThePagesAPassPrints_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"SurveyRegisterReport", "Compwisesurvey"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void thePreviewHoldsThePagesAPassPrints()
    {
        QFETCH(QString, name);
        test::RegisterFolder folder;
        {
            // All the rows go in under one transaction, committed and closed with this block
            // before the layout reads them.
            Transaction tx(DbCon());
            // Even numbers go to insurer 7, at office 70 or 71 in turn, odd ones to insurer 8 at
            // office 80. For i = 5 that is report 105, "LONG-5", dated 6 July, office 80, fee 505;
            // for i = 2 it is office 71. The remainder by 31 keeps the dates from 1 to 31 July,
            // inside the range printed.
            for (int i = 0; i < 900; ++i)
                test::RegisterFolder::addReport(100 + i, QStringLiteral("LONG-%1").arg(i), July1.addDays(i % 31), 7 + i % 2,
                                                i % 2 ? 80 : 70 + i % 4 / 2, 0, 500 + i);
            tx.commit();
        }
        auto layout = prepared(name);
        // The whole report made in one pass is the measure for the preview, its pages and both
        // exports.
        const RenderedReport held = test::runLayout(*layout);
        QVERIFY(held.errors.empty());
        // If the report fitted into the preview's first pages, the pages made after them would not
        // be tested.
        QVERIFY2(held.pageCount() > ReportViewer::FirstPages, qPrintable(QString::number(held.pageCount())));
        ReportViewer viewer;
        // The viewer gets a bare pointer. The layout stays owned by this test and, being declared
        // earlier, outlives the viewer.
        viewer.setReportSource(layout.get());
        viewer.viewReport();
        // Compared before the loop, which asks both sides for the same page numbers.
        QCOMPARE(viewer.pageCount(), held.pageCount());
        const PageStore& pages = viewer.pages();
        for (int p = 0; p < held.pageCount(); ++p) {
            const QString difference = test::pageDifference(pages.page(p), held.pages[size_t(p)]);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(difference)));
        }
        // One argument fills both places, so for 40 pages this reads "Page 40 of 40". It can only
        // be printed when the total is known.
        const QString lastPage = QStringLiteral("Page %1 of %1").arg(held.pageCount());
        QVERIFY2(test::allText(held).contains(lastPage), qPrintable(lastPage));

        QTemporaryDir dir;
        const QString shown = dir.filePath(QStringLiteral("shown.pdf"));
        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        // Each format is written twice, once from the viewer and once from the single pass. The
        // PDFs are compared by the text of each page, the RTF files byte for byte.
        viewer.exportToPdf(shown);
        writePdf(held, whole);
        const QStringList texts = test::pdfPageTexts(shown);
        QCOMPARE(texts.size(), held.pageCount());
        QCOMPARE(texts, test::pdfPageTexts(whole));

        const QString shownRtf = dir.filePath(QStringLiteral("shown.rtf"));
        const QString wholeRtf = dir.filePath(QStringLiteral("whole.rtf"));
        viewer.exportToRtf(shownRtf);
        writeRtf(held, wholeRtf);
        QFile a(shownRtf), b(wholeRtf);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Kept in a variable because it is checked twice, and a second readAll() would start at
        // the end of the file.
        const QByteArray fromStore = a.readAll();
        QVERIFY(fromStore.contains(lastPage.toLatin1()));
        QVERIFY(fromStore == b.readAll());
        // The scratch file of the RTF's body is gone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"shown.pdf", "shown.rtf", "whole.pdf", "whole.rtf"}));
    }

    // Mended: a register or statement with nothing in its choice prints the firm's letterhead,
    // names the insurer or office chosen and says that nothing falls within it.
    void emptyChoicePrintsFirmAndChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("lines");
        const QString none = QStringLiteral("No survey report falls within this register.");
        const QString paid = QStringLiteral("No survey fee bill is outstanding.");
        // The first line of each row doubles as the scope line given to a register, so it must be
        // worded as the register should print it. The letter's layout gets no such line and has to
        // find the names for itself.
        QTest::newRow("bills issued, every insurer") << "SurveyRegisterReport" << int(RegisterScope::All)
                                                     << QStringList{"All insurers", none};
        QTest::newRow("bills issued, one insurer") << "SurveyRegisterReport" << int(RegisterScope::Company)
                                                   << QStringList{"Insurer: Oriental Insurance", none};
        QTest::newRow("IRDA register") << "Compwisesurvey" << int(RegisterScope::All) << QStringList{"All insurers", none};
        QTest::newRow("outstanding, every insurer") << "outstandingbillreport" << int(RegisterScope::All)
                                                    << QStringList{"All insurers", paid};
        QTest::newRow("outstanding, one insurer") << "outstandingbillreport" << int(RegisterScope::Company)
                                                  << QStringList{"Oriental Insurance", paid};
        QTest::newRow("outstanding letter to an office")
            << "outstandingbillreport" << int(RegisterScope::Branch)
            << QStringList{"Oriental Insurance", "DO 1, Ring Road, Surat", paid, "For", "Shah & Associates"};
    }
    void emptyChoicePrintsFirmAndChoice()
    {
        QFETCH(QString, name);
        QFETCH(int, scope);
        QFETCH(QStringList, lines);
        test::RegisterFolder folder;
        DbCon().execute(QStringLiteral("UPDATE TitelMaster SET Companyname = 'Shah & Associates'"));
        // Gives the bills a receipt number, which takes them off the outstanding statement. The
        // bound value is true for the scope of all insurers and marks all bills; otherwise only
        // insurer 8's are marked, and unpaid bills of others must still not appear.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Reciptno = 9 WHERE Companycode = 8 OR ?"),
                        {scope == int(RegisterScope::All)});
        // The registers are emptied by their range instead: January 2015 lies after the bills'
        // dates. The letter has no range, so it depends on the receipt numbers above.
        std::unique_ptr<RegisterLayout> layout =
            name == QLatin1String("outstandingbillreport")
                ? outstandingLayout(RegisterScope(scope), QStringLiteral("Dear Sir,"), QString())
                : registerLayout(name, RegisterScope(scope), QDate(2015, 1, 1), QDate(2015, 1, 31), lines.front());
        SetReportLocation(*layout);
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QTemporaryDir dir;
        const QString text = test::pdfText(r, dir.filePath(QStringLiteral("empty.pdf")), name + QStringLiteral("-empty.pdf"));
        QVERIFY2(text.contains(QLatin1String("Shah & Associates")), qPrintable(text));
        // The insurer and the office have to be named although no bill in the choice could carry
        // their names to the page.
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in\n") + text));
        QVERIFY2(!text.contains(QLatin1String("not on file")), qPrintable(text));
        QCOMPARE(test::textsCovering(r), QString());
    }

    // The line that nothing falls within the choice prints only then.
    void nothingLineOnlyWhenNothing()
    {
        test::RegisterFolder folder;
        for (const QString& name : {QStringLiteral("SurveyRegisterReport"), QStringLiteral("Compwisesurvey"),
                                    QStringLiteral("outstandingbillreport")}) {
            auto layout = prepared(name);
            const QString text = test::allText(test::runLayout(*layout));
            // Both wordings of the empty line begin with these words, so one search serves the
            // registers and the letter.
            QVERIFY2(!text.contains(QLatin1String("No survey")), qPrintable(name));
        }
    }

    // An insured's name typed in Gujarati prints whole: pdftotext reads it back from the
    // register's PDF, and the page as the preview paints it shows it in its box.
    void gujaratiNamePrints()
    {
        test::RegisterFolder folder;
        const QString name = QStringLiteral("રમેશભાઈ પટેલ");
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET INSURED = ? WHERE Transactionno = 2"), {name});
        auto layout = prepared(QStringLiteral("SurveyRegisterReport"));
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("gujarati.pdf"));
        test::pdfText(r, pdf, QStringLiteral("RegisterGujarati.pdf"));
        QProcess pdftotext;
        // Runs the pdftotext program, which must be installed and on the path; "-layout" keeps the
        // columns and the last "-" sends the text to standard output. If it can't be started, the
        // wait returns false and the test fails.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // The name may follow the date after two blanks or stand between single blanks, since the
        // spacing depends on how the columns are read back.
        QVERIFY2(text.contains(QStringLiteral("01/07/2014  ") + name) || text.contains(QStringLiteral(" ") + name + u' '),
                 qPrintable(text));
        // Points into the rendered report, which must stay unchanged while the pointer is used.
        const PlacedObject* insured = nullptr;
        for (const PlacedObject& o : r.pages.front().objects)
            if (o.name == QLatin1String("INSURED") && o.text == name)
                insured = &o;
        QVERIFY(insured);
        // The page is painted at a tenth of its own units. The painter's scale and the box below
        // use the same factor, so the three must change together.
        QImage page(r.pageSize / 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The block ends the painter before the image's pixels are read.
            QPainter painter(&page);
            painter.scale(0.1, 0.1);
            paintPage(painter, r.pages.front());
        }
        const QRect box(insured->rect.topLeft() / 10, insured->rect.size() / 10);
        // Counts the pixels in the name's box darker than middle grey. An empty box would give
        // none, while a few stray ones from a neighbouring line stay under the limit.
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += qGray(page.pixel(x, y)) < 128;
        QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
    }

    // Taxes stored unrounded (123.8472): each bill's total is its printed fees and tax, and the
    // last line's totals are the sums of the printed cells above them.
    void totalsAreTheSumsOfThePrintedCells_data() { layoutsMatchGolden_data(); }
    void totalsAreTheSumsOfThePrintedCells()
    {
        QFETCH(QString, name);
        test::RegisterFolder folder;
        // Each tax 0.0049 above the paisa it prints as, each fee 0.004 above.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Servicetax = 100 + Transactionno + 0.3349, "
                                       "Totalfees = COALESCE(Totalfees, 0) + 0.004"));
        // A fee of 1500 on report 2 is now stored as 1500.004 with a tax of 102.3349, which print
        // as 1500.00 and 102.33. The total must be 1602.33; adding the stored values first gives
        // 1602.3389 and would print 1602.34.
        auto layout = prepared(name);
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QMap<QString, double> sums;
        QMap<QString, QString> grand;
        int rows = 0;
        // Rows are gathered page by page, as bills on different pages can stand at the same
        // height. Cells with the same top make one row, while the sums run on over all pages.
        for (const RenderedPage& page : r.pages) {
            QMap<int, QMap<QString, QString>> line; // by top, the row's three cells
            for (const PlacedObject& o : page.objects) {
                for (const char* column : {"Totalfees", "Servicetax", "BillTotal"})
                    if (o.name == QLatin1String(column)) {
                        line[o.rect.top()][o.name] = o.text;
                        sums[o.name] += o.text.toDouble();
                    }
                if (o.name.startsWith(QLatin1String("Grand")))
                    grand[o.name] = o.text;
            }
            for (const QMap<QString, QString>& cells : std::as_const(line)) {
                ++rows;
                // Adds the printed texts, not the stored values, and writes the sum with two
                // decimals again so that binary fractions don't upset the comparison.
                QCOMPARE(QString::number(cells.value("Totalfees").toDouble() + cells.value("Servicetax").toDouble(), 'f', 2),
                         cells.value("BillTotal"));
            }
        }
        // With fewer than two rows the sums would prove little, and with none the loop above would
        // check nothing.
        QVERIFY2(rows >= 2, qPrintable(QString::number(rows)));
        QCOMPARE(grand.value("GrandFees"), QString::number(sums.value("Totalfees"), 'f', 2));
        QCOMPARE(grand.value("GrandTax"), QString::number(sums.value("Servicetax"), 'f', 2));
        QCOMPARE(grand.value("GrandTotal"), QString::number(sums.value("BillTotal"), 'f', 2));
    }

    // Section6 comes once for each insurer and its texts are joined in printed order; Section9
    // comes once for the register. A report without a fee still counts, so 2 and 1 make 3 reports,
    // and 1770.00 and 2000.00 make 3770.00.
    void totalsPerInsurerAndOverall()
    {
        test::RegisterFolder folder;
        auto layout = prepared(QStringLiteral("SurveyRegisterReport"));
        const RenderedReport r = test::runLayout(*layout);
        // Insurer 7: REG-02 1500 and REG-03 without a fee; insurer 8: REG-04 2000.
        // Each bill as issued: its fees, their service tax and its total.
        QCOMPARE(test::sectionText(r, QStringLiteral("Section6")),
                 QStringLiteral("Total of the insurer|2|report(s)|1500.00|270.00|1770.00|Total of the insurer|1|report(s)|2000.00|0.00|2000.00"));
        QCOMPARE(test::sectionText(r, QStringLiteral("Section9")),
                 QStringLiteral("Total of the register|3|report(s)|3500.00|270.00|3770.00"));
    }

    // Mended: a copy of a report paid where it came from is owed neither in the bills-issued
    // register nor in the outstanding statement; both totals stay as without it.
    void theRegisterAndTheStatementAgreeOnACopyPaidAtItsOrigin()
    {
        test::RegisterFolder folder;
        // By its date and insurer this bill belongs in both lists; only the mark set next keeps it
        // out. If it were counted, the register would show 4 reports with 4250.00, 405.00 and
        // 4655.00.
        test::RegisterFolder::addReport(9, QStringLiteral("REG-09"), QDate(2014, 7, 3), 7, 70, 0, 750, 135);
        DbCon().execute("UPDATE PolicyMaster SET PaidAtOrigin = 1 WHERE Transactionno = 9");
        auto issued = prepared(QStringLiteral("SurveyRegisterReport"));
        const RenderedReport inRegister = test::runLayout(*issued);
        QVERIFY(inRegister.errors.empty());
        auto statement = outstandingLayout(RegisterScope::All, QString(), QString());
        SetReportLocation(*statement);
        const RenderedReport inStatement = test::runLayout(*statement);
        QVERIFY(inStatement.errors.empty());
        // Looks for the number in each whole report first, since totals alone would not show a
        // bill that is listed but not added.
        for (const RenderedReport* r : {&inRegister, &inStatement})
            QVERIFY2(!test::allText(*r).contains(QLatin1String("REG-09")), qPrintable(test::allText(*r)));
        QCOMPARE(test::sectionText(inRegister, QStringLiteral("Section9")),
                 QStringLiteral("Total of the register|3|report(s)|3500.00|270.00|3770.00"));
        QCOMPARE(test::sectionText(inStatement, QStringLiteral("Section7")),
                 QStringLiteral("Total outstanding|4|bill(s)|5400.00|270.00|5670.00"));
    }

    // Mended: the statement asks for each bill as it was issued, the total owed is the sum of
    // the bills' totals; a copy of a report paid where it came from is not asked for.
    void theStatementAsksForTheBillsAsIssued_data()
    {
        QTest::addColumn<double>("fees");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("owed");
        // The folder's own four bills come to 5400.00 in fees and 270.00 in tax. A bill of 900
        // with 162 tax makes that 6300.00 and 432.00, together 6732.00; without tax it is 6300.00
        // and 270.00, together 6570.00.
        QTest::newRow("with tax") << 900.0 << 162.0 << "900.00|162.00|1062.00" << "6300.00|432.00|6732.00";
        QTest::newRow("without tax") << 900.0 << 0.0 << "900.00|0.00|900.00" << "6300.00|270.00|6570.00";
    }
    void theStatementAsksForTheBillsAsIssued()
    {
        QFETCH(double, fees);
        QFETCH(double, tax);
        QFETCH(QString, line);
        QFETCH(QString, owed);
        test::RegisterFolder folder;
        test::RegisterFolder::addReport(8, QStringLiteral("REG-08"), QDate(2014, 7, 2), 7, 70, 0, fees, tax);
        // The copy paid at its origin has a fee and a tax of its own, so asking for it would
        // change both the count and the sums.
        test::RegisterFolder::addReport(9, QStringLiteral("REG-09"), QDate(2014, 7, 3), 7, 70, 0, 1050, 189);
        DbCon().execute("UPDATE PolicyMaster SET PaidAtOrigin = 1 WHERE Transactionno = 9");
        auto layout = outstandingLayout(RegisterScope::All, QString(), QString());
        SetReportLocation(*layout);
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        const QString details = test::sectionText(r, QStringLiteral("Section5"));
        // The bar after the number closes the cell, so a longer number beginning the same way does
        // not match.
        QVERIFY2(details.contains(QStringLiteral("REG-08|")) && details.contains(line), qPrintable(details));
        QVERIFY2(details.contains(QStringLiteral("1500.00|270.00|1770.00")), qPrintable(details));
        QVERIFY2(!details.contains(QStringLiteral("REG-09")), qPrintable(details));
        // The four bills already outstanding and REG-08 make five; REG-09 would be the sixth.
        QCOMPARE(test::sectionText(r, QStringLiteral("Section7")), QStringLiteral("Total outstanding|5|bill(s)|") + owed);
    }
    // Each register and the letter over pages, a bill more at a time from a page full to 40
    // bills more (taxes unrounded), so that each band in turn meets the page foot: no page
    // begins with a total, the signature alone or a caption over nothing.
    void everyPageBeginsSoundly_data() { layoutsMatchGolden_data(); }
    void everyPageBeginsSoundly()
    {
        QFETCH(QString, name);
        test::RegisterFolder folder;
        // The bills pile up in one folder, each pass adding one to those before. The first 29
        // passes only add; from 30 to 70 the layout is prepared and run afresh, 41 times for each
        // name.
        for (int bills = 1; bills <= 70; ++bills) {
            // Insurer 8 and office 80 put the bills in the letter's choice as well as the
            // registers'. Bill 30 is dated 1 July, with a fee of 1030 and a tax of 153.8472; the
            // dates stay between 1 and 30 July.
            test::RegisterFolder::addReport(100 + bills, QStringLiteral("PB-%1").arg(bills), QDate(2014, 7, 1 + bills % 30), 8,
                                            80, 0, 1000 + bills, 123.8472 + bills);
            if (bills < 30)
                continue;
            auto layout = prepared(name);
            const RenderedReport r = test::runLayout(*layout);
            QVERIFY(r.errors.empty());
            // With a single page there would be no page break to judge.
            QVERIFY(r.pageCount() > 1);
            const QString fault = test::pagesTopFault(*layout, r);
            // The message gives the number of bills, since a fault may show at one length only and
            // is found again by running that length.
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 over %2 bills more: %3").arg(name).arg(bills).arg(fault)));
        }
    }
};

QTEST_MAIN(TestRegisterLayouts)
#include "tst_registerlayouts.moc"
