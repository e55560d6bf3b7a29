/*
 * Prints saved re-inspection reports through the layouts of the family and checks what comes out.
 * The data functions take their rows from the family's own name list, so the tests they feed run
 * once for each layout. A printing test first stores a report with a chosen number of parts, then
 * gets a fresh layout from prepared(), runs it and looks at the rendered pages or at the text read
 * back from a PDF. The database must be filled before the run, because the layout reads its
 * records from there.
 */
#include "LayoutRuns.h"
#include "PdfText.h"
#include "ReinspectionReportFixture.h"
#include "StoredRtf.h"
#include "TestProgramFolder.h"

#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportOutput.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "printing/UnavailableLayout.h"
#include "printing/layouts/ReinspectionFamily.h"

#include <QTest>
#include <climits>

using namespace vesk;
using namespace vesk::report;

using test::addReinspectionReport;

// The four re-inspection layouts print a saved re-inspection report: its particulars, the
// parts found, the heading and the conclusion, on pages that read as the golden files keep.
class TestReinspectionLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Hands the caller a layout of its own, so a formula or location set here can't leak into
    // another test. It must run after init(), since the location it sets comes from the connected
    // program folder. The formula narrows the records to Transactionno 501.
    static std::unique_ptr<Report> prepared(const QString& name)
    {
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =501"));
        return layout;
    }

    // Names each row after its layout, so a failure tells which layout broke and a single one can
    // be run by that name.
    static void addLayoutRows()
    {
        QTest::addColumn<QString>("layout");
        for (const QString& name : ReinspectionFamily::layoutNames())
            QTest::newRow(qPrintable(name)) << name;
    }

private Q_SLOTS:
    // Qt Test calls this before each data row as well as each plain test, so every layout starts
    // from its own folder and database. PhotoAttachOn is shared state outside this class and is
    // therefore set each time.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        PhotoAttachOn = false;
    }
    void cleanup() { m_folder.reset(); }

    void everyEntryPrintsARealLayout_data() { addLayoutRows(); }
    void everyEntryPrintsARealLayout()
    {
        QFETCH(QString, layout);
        // The pointer belongs to the catalog and isn't deleted here. The cast then proves that the
        // name leads to a layout of this family.
        Report* kept = LayoutCatalog::layout(layout);
        QVERIFY(kept && kept->isInitialized());
        QVERIFY(dynamic_cast<ReinspectionFamily*>(kept));
        QVERIFY(!isUnavailableLayout(layoutOrUnavailable(layout)));
    }

    void pdfTextMatchesGolden_data() { addLayoutRows(); }
    void pdfTextMatchesGolden()
    {
        QFETCH(QString, layout);
        addReinspectionReport(3);
        auto report = prepared(layout);
        const RenderedReport r = test::runLayout(*report);
        QVERIFY(r.errors.empty());
        QVERIFY2(test::textsCovering(r).isEmpty(), qPrintable(test::textsCovering(r)));
        const QString pdf = m_folder->file(layout + QStringLiteral(".pdf"));
        writePdf(r, pdf);
        test::keepForViewing(pdf, layout + QStringLiteral(".pdf"));
        // The page separator is part of the compared text, so a line that moves to another page
        // fails even when all the words are the same.
        const QString all = test::pdfPageTexts(pdf).join(QStringLiteral("\n--- page ---\n")) + u'\n';
        const QString diff = test::compareWithGolden(layout + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Texts stored as rich text print as their words.
    void richTextsPrintAsTheirWords_data() { addLayoutRows(); }
    void richTextsPrintAsTheirWords()
    {
        QFETCH(QString, layout);
        addReinspectionReport(3);
        // A non-empty result shows that some texts really were converted; otherwise the check for
        // leftover codes would pass on plain text.
        QVERIFY(!test::storeTextsAsRtf(test::ReinspectionTransactionno).isEmpty());
        auto report = prepared(layout);
        const RenderedReport r = test::runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        QCOMPARE(test::rtfCodesIn(text), QStringList());
    }

    // A parts table carried over a page repeats its title, marked continued, and its column
    // headings on the next page, above the rows that go on there.
    void aCarriedPartsTableRepeatsItsHeadings_data() { addLayoutRows(); }
    void aCarriedPartsTableRepeatsItsHeadings()
    {
        QFETCH(QString, layout);
        // Takes enough parts to run past the first page, where three would not prove anything
        // about carrying over.
        addReinspectionReport(45);
        auto report = prepared(layout);
        const RenderedReport r = test::runLayout(*report);
        QVERIFY(r.errors.empty());
        int carried = 0;
        // Starts at the second page, because the title on the first isn't a continuation.
        for (size_t p = 1; p < r.pages.size(); ++p) {
            const PlacedObject* heading = nullptr;
            const PlacedObject* title = nullptr;
            int firstRow = INT_MAX;
            for (const PlacedObject& o : r.pages[p].objects) {
                if (o.name == QLatin1String("HPart"))
                    heading = &o;
                if (o.name == QLatin1String("PartsTitle"))
                    title = &o;
                // Keeps the topmost row, so the result doesn't depend on the order of the objects
                // on the page.
                if (o.name == QLatin1String("PartName"))
                    firstRow = std::min(firstRow, o.rect.top());
            }
            // INT_MAX still standing means the page has no part rows, for example one with only
            // closing texts, and so needs no headings.
            if (firstRow == INT_MAX)
                continue;
            ++carried;
            QVERIFY2(heading && heading->text == QLatin1String("Part Name") && heading->rect.bottom() < firstRow,
                     qPrintable(QStringLiteral("page %1").arg(p + 1)));
            QVERIFY(title && title->text.endsWith(QLatin1String(" (continued)")));
        }
        // Without this count the test would pass with nothing checked if all the rows fitted on
        // the first page.
        QVERIFY(carried > 0);
    }

    // A report without parts prints all the same, without the parts table.
    void aReportWithoutPartsPrints()
    {
        addReinspectionReport(0);
        auto report = prepared(QStringLiteral("reinspection"));
        const RenderedReport r = test::runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        // Shows that the report itself was printed, so the missing column heading below can't come
        // from an empty result.
        QVERIFY(text.contains(QStringLiteral("GJ-01-KT-2290")));
        QVERIFY(!text.contains(QStringLiteral("Part Name")));
    }
};

QTEST_MAIN(TestReinspectionLayouts)
#include "tst_reinspectionlayouts.moc"
