/*
 * Formats the fire, engineering and miscellaneous layouts on stored reports and checks the placed
 * objects, the PDF text and which sections print. Before a test, init opens a new program folder
 * and stores the reports in it; a test then sets its own rows or flags, gets a layout, runs it
 * through runLayout and reads the RenderedReport. Tests that change a layout take a fresh one from
 * prepared(), while the test of repeated prints uses the layout the catalog keeps. PhotoAttachOn
 * is global, so it has to be set before the run and is cleared around each test.
 */
#include "DemoFixture.h"
#include "LayoutRuns.h"
#include "MiscReportFixture.h"
#include "PdfText.h"
#include "TestProgramFolder.h"
#include "StoredRtf.h"
#include "TextOverlaps.h"

#include "common/AppState.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportOutput.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/UnavailableLayout.h"

#include <QTest>

using namespace vesk;
using namespace vesk::report;
using vesk::test::runLayout;

using test::addMiscReports;
using test::MiscReport::Bare;
using test::MiscReport::Engineering;
using test::MiscReport::Fire;
using test::MiscReport::Miscellaneous;

namespace {

// Puts the body into a minimal RTF document unescaped, so a brace or backslash in it would act as
// RTF. An empty body still gives a string that is not empty but has no words, which the test of
// the empty loss line relies on.
QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + body + QStringLiteral("\\par}");
}

// The values bind to the question marks of the statement in their order.
void exec(const char* sql, const QVariantList& values = {})
{
    DbCon().execute(QString::fromUtf8(sql), values);
}

// The text the first placed object of that name prints; empty when none is placed.
QString printedField(const RenderedReport& r, const QString& name)
{
    // Searches in page order and then in the order of placement, so a field repeated on later
    // pages is judged by its first print. An object placed with no text gives the same answer as
    // no object at all.
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            if (o.name == name)
                return o.text;
    return {};
}

} // namespace

// The printed fire, engineering and miscellaneous reports on saved reports, compared with
// their golden pages, and the rules of their sections.
class TestMiscReportLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Gives the caller a layout of its own, so fonts or a suppressed section set on it do not
    // reach the next test. The formula limits the print to one report: for transaction 7 it reads
    // {PolicyMaster.Transactionno} = 7.
    static std::unique_ptr<Report> prepared(const QString& name, qint32 transactionno)
    {
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} = %1").arg(transactionno));
        return layout;
    }

private Q_SLOTS:
    void init()
    {
        // A new folder for each data row keeps rows inserted or updated by one test out of the
        // next. The connection is opened before the reports are stored through it.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        addMiscReports();
        PhotoAttachOn = false;
    }
    void cleanup()
    {
        // Runs even when a failed check has left the test early, so a flag switched on there does
        // not stay on for the tests that follow.
        PhotoAttachOn = false;
        m_folder.reset();
    }

    void theCatalogHoldsTheLayouts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("fire") << "FireReport";
        QTest::newRow("engineering") << "MachiNaryReport";
        QTest::newRow("miscellaneous") << "EleMach";
    }
    void theCatalogHoldsTheLayouts()
    {
        QFETCH(QString, name);
        // The catalog keeps ownership of this layout, so the pointer must not be deleted.
        Report* kept = LayoutCatalog::layout(name);
        QVERIFY(kept && kept->isInitialized());
        // The second lookup can answer with a substitute for a layout that cannot be used, so
        // getting a layout back proves nothing by itself; it must also not be that substitute.
        QVERIFY(!isUnavailableLayout(layoutOrUnavailable(name)));
    }

    void pagesMatchGolden_data()
    {
        // Streamed values must have exactly the column's type, which is why the enumerators are
        // cast to int in the rows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("transactionno");
        QTest::addColumn<bool>("attach");
        QTest::newRow("fire") << "FireReport" << int(Fire) << true;
        QTest::newRow("engineering") << "MachiNaryReport" << int(Engineering) << false;
        QTest::newRow("miscellaneous") << "EleMach" << int(Miscellaneous) << false;
    }
    void pagesMatchGolden()
    {
        QFETCH(QString, name);
        QFETCH(int, transactionno);
        QFETCH(bool, attach);
        PhotoAttachOn = attach;
        auto report = prepared(name, transactionno);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        // An empty string means that no text lies over another. This comes before the golden
        // comparison, so an overlap cannot be accepted by renewing a golden file.
        QCOMPARE(test::textsCovering(r), QString());
        const QString pdf = m_folder->file(name + QStringLiteral(".pdf"));
        writePdf(r, pdf);
        test::keepForViewing(pdf, name + QStringLiteral(".pdf"));
        const QStringList pages = test::pdfPageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        // The separator makes the page ends part of the compared text: a line that moves to the
        // next page shows as a difference even when all the words stay the same.
        const QString all = pages.join(QStringLiteral("\n--- page ---\n")) + u'\n';
        QString diff = test::compareWithGolden(name + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The first golden file holds the text read back from the PDF, this one a description of
        // the objects taken from the rendered report before any PDF is written. A difference here
        // with equal text points at the layout rather than the words.
        diff = test::compareWithGolden(name + QStringLiteral("Objects.txt"), test::describedPages(r));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // With the font of the report's kind, as the preview gives it, no text covers another.
    void reportFontsCoverNoText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("transactionno");
        QTest::addColumn<int>("policyCode");
        QTest::newRow("fire") << "FireReport" << int(Fire) << 8;
        QTest::newRow("engineering") << "MachiNaryReport" << int(Engineering) << 7;
        QTest::newRow("miscellaneous") << "EleMach" << int(Miscellaneous) << 6;
    }
    void reportFontsCoverNoText()
    {
        QFETCH(QString, name);
        QFETCH(int, transactionno);
        QFETCH(int, policyCode);
        // An UPDATE changes nothing and reports no error when no row has this PolicyCode, so the
        // test counts on the folder's database already having one. The change must come before
        // ApplyReportFonts is called for the same code.
        DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = ?"),
                        {policyCode});
        auto report = prepared(name, transactionno);
        // The fonts go onto the layout before it is run, because the run measures and places the
        // texts.
        ApplyReportFonts(*report, policyCode);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QStringList covering = test::coveringTexts(r);
        QVERIFY2(covering.isEmpty(), qPrintable(covering.join(u'\n')));
        test::pdfText(r, m_folder->file(name + QStringLiteral("Fonts.pdf")), name + QStringLiteral("Fonts.pdf"));
    }

    // The adjustment prints what the Assessment tab works out from the stored report, down to
    // the net liability; the total-loss basis only where it is ticked.
    void adjustmentPrintsTheNetLiability_data()
    {
        // The expected amounts are the printed strings, with two decimals and no grouping. For
        // fire, 20% of 869825 is 173965, which leaves 695860, and 10000 less gives 685860.00. On
        // the total-loss basis, 145000 less 29000 is 116000, and 6500 less gives 109500.00.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("transactionno");
        QTest::addColumn<QString>("netLiability");
        QTest::addColumn<QString>("totalLossNet");
        // 947000 assessed, less 15% of 234500 and 42000 salvage: 869825; less 20% and 10000.
        QTest::newRow("fire") << "FireReport" << int(Fire) << "685860.00" << "";
        // 191800 assessed, less 10% of 170800 and 2500: 172220; less 5000.
        QTest::newRow("engineering") << "MachiNaryReport" << int(Engineering) << "167220.00" << "";
        // 48000 less 20% and 2500; 145000 less 20%, 4000 and 2500.
        QTest::newRow("miscellaneous") << "EleMach" << int(Miscellaneous) << "35900.00" << "109500.00";
    }
    void adjustmentPrintsTheNetLiability()
    {
        QFETCH(QString, name);
        QFETCH(int, transactionno);
        QFETCH(QString, netLiability);
        QFETCH(QString, totalLossNet);
        auto report = prepared(name, transactionno);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        QCOMPARE(printedField(r, QStringLiteral("AdjNetLiability")), netLiability);
        QCOMPARE(printedField(r, QStringLiteral("TlNetLiability")), totalLossNet);
    }

    // The note after the narrative prints only after a text of the narrative, on every print
    // of the layout the program keeps, whatever the print before it showed.
    void noteAfterTheNarrativeFollowsEachPrint_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("withText");
        QTest::addColumn<int>("without");
        QTest::newRow("fire") << "FireReport" << int(Fire) << int(Bare);
        QTest::newRow("miscellaneous") << "EleMach" << int(Miscellaneous) << int(Bare);
    }
    void noteAfterTheNarrativeFollowsEachPrint()
    {
        QFETCH(QString, name);
        QFETCH(int, withText);
        QFETCH(int, without);
        // This object outlives the test and keeps what earlier prints did to it, which is the
        // state under test; a fresh layout would hide a section left shown or left suppressed.
        Report* kept = LayoutCatalog::layout(name);
        QVERIFY(kept);
        SetReportLocation(*kept);
        // The second print catches a note that stays from the first, the third a note that stays
        // suppressed after the second.
        for (const int t : {withText, without, withText}) {
            kept->setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} = %1").arg(t));
            const RenderedReport r = runLayout(*kept);
            QVERIFY(r.errors.empty());
            // Section7 must have placed objects exactly when the report has narrative text, so the
            // three prints expect true, false and true.
            QCOMPARE(!r.objectsOf(QStringLiteral("Section7")).empty(), t == withText);
        }
    }

    // A text stored as rich text, typed in the particulars or a box, prints as its words.
    void richTextsPrintAsTheirWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("transactionno");
        QTest::addColumn<QString>("typed");
        QTest::newRow("fire") << "FireReport" << int(Fire) << "Instructions received from the Divisional Office";
        QTest::newRow("engineering") << "MachiNaryReport" << int(Engineering) << "Precision Auto Components Pvt. Ltd.";
        QTest::newRow("miscellaneous") << "EleMach" << int(Miscellaneous) << "Electronic Equipment Insurance Policy";
    }
    void richTextsPrintAsTheirWords()
    {
        QFETCH(QString, name);
        QFETCH(int, transactionno);
        QFETCH(QString, typed);
        // Guards against a pass without a trial: if hardly any text had been turned into RTF, the
        // checks below would hold for plain text as well.
        QVERIFY(test::storeTextsAsRtf(transactionno).size() > 10);
        PhotoAttachOn = true;
        auto report = prepared(name, transactionno);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        // Looks for leftover RTF codes over the whole print, while the next check proves that the
        // words themselves were not lost with the codes.
        QCOMPARE(test::rtfCodesIn(text), QStringList());
        QVERIFY2(text.contains(typed), qPrintable(text));
    }

    // A loss line stored without a description or an amount prints no row.
    void anEmptyLossLinePrintsNoRow()
    {
        // Details is empty but Details2 holds an RTF document without words, so a test for an
        // empty string alone would take the line as described. The amounts are zero, not null.
        exec("INSERT INTO MMEEBAssessment (Transactionno, Srno, Details, Details2, Claimed, Assessed, xdep)"
             " VALUES (?, 2, '', ?, 0, 0, 0)",
             {Miscellaneous, rtf(QString())});
        auto report = prepared(QStringLiteral("EleMach"), Miscellaneous);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        int rows = 0;
        // Each printed row places one object named Srno, so counting them counts the rows. The
        // stored report has one loss line of its own; a result of 2 would mean that the added line
        // printed too.
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Subreport1_Section2")))
            rows += o->name == QLatin1String("Srno");
        QCOMPARE(rows, 1);
    }

    // Particulars without a value are left out and the rest numbered without gaps; a fire
    // report whose loss lines the opener hid prints neither them nor the adjustment.
    void reportWithParticularsOnly()
    {
        auto report = prepared(QStringLiteral("FireReport"), Bare);
        // Stands in for the opener hiding the loss lines. It has to come before the run, and it is
        // done on a fresh layout because the suppression would stay on a kept one.
        report->section(QStringLiteral("Section15")).setSuppress(true);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        QVERIFY(text.contains(QStringLiteral("Shree Traders")));
        QVERIFY(!text.contains(QStringLiteral("Date of survey")));
        QVERIFY(!text.contains(QStringLiteral("NET LIABILITY")));
        QVERIFY(!text.contains(QStringLiteral("INSTRUCTIONS")));
        QVERIFY(!text.contains(QStringLiteral("OUR FINDINGS")));
        // The number printed in Pol5 is 3, not 5: numbers follow the particulars that really
        // print, and Pol3 is among those left out. The bars in the next expected string part the
        // objects of the section.
        QCOMPARE(printedField(r, QStringLiteral("Pol3No")), QString());
        QCOMPARE(test::sectionText(r, QStringLiteral("Pol5")), QStringLiteral("3.|Period of insurance|:|01/04/2026 to 31/03/2027"));
    }
};

QTEST_MAIN(TestMiscReportLayouts)
#include "tst_miscreportlayouts.moc"
