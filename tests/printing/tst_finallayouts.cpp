/*
 * Prints one stored motor final report in each of its layouts and checks the result as placed
 * objects, as text read back from the PDF and, in places, as RTF. Each test starts from a new
 * database filled by init(), changes the rows its case needs, takes a layout from prepared() and
 * formats it with run(). Layouts are formatted anew for each print, so several tests print one
 * layout object repeatedly to see that it follows the data and flags and keeps nothing from the
 * pass before. The figure tests also run TotalsEngine on the same rows and compare the print with
 * what the pages show.
 */
#include "AssessmentFixture.h"
#include "FinalLayoutRuns.h"
#include "FinalReportFixture.h"
#include "ParticularValues.h"
#include "PdfText.h"
#include "StoredRtf.h"
#include "TestProgramFolder.h"

#include "common/AmountInWords.h"
#include "common/AppState.h"
#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportSection.h"
#include "platform/reportengine/RtfExport.h"
#include "platform/reportengine/TwipsText.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/layouts/IrdaFinalFamily.h"
#include "lossbasis/LossLine.h"
#include "lossbasis/LossStore.h"
#include "totals/PaintStore.h"
#include "totals/PaintingPage.h"
#include "totals/SummaryPage.h"
#include "totals/TotalLines.h"
#include "totals/TotalsEngine.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <climits>
#include <cmath>
#include <map>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

namespace {

// The tests treat TATAAIG apart in several places: it has no section for the loss bases and prints
// no photographs, and its summary stands in a section of the main report.
const QStringList& finalLayouts()
{
    static const QStringList names{"MotorFinalReportIRDA1", "MotorFinalReportIRDA2",    "MotorFinalReportIRDA3",
                                   "TATAAIG",               "PaintingFinalReportIRDA1", "PaintingFinalReportIRDA2"};
    return names;
}

// The data function of the tests that need nothing but a layout name. The column name has to be
// the one the test fetches, so such a test declares its variable as layout.
void addLayoutRows()
{
    QTest::addColumn<QString>("layout");
    for (const QString& name : finalLayouts())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each test function, so
// every layout of a test starts from unchanged rows.
class TestFinalLayouts : public QObject
{
    Q_OBJECT

    static std::unique_ptr<MotorFinalLayout> prepared(const QString& name) { return test::preparedFinalLayout(name); }
    // Takes the base type, so that the painting summary, which is not made by prepared(), goes
    // through the same run.
    static RenderedReport run(Report& layout) { return test::runLayout(layout); }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        // Needs the connection made above. The photo tests count on the two photographs stored
        // here, DSC_0001.jpg and DSC_0002.jpg.
        test::FinalReportFixture::add(2);
        PhotoAttachOn = false;
    }
    // Runs after a failed check too, so a test that attached the photographs cannot change the
    // pages of the next one.
    void cleanup()
    {
        PhotoAttachOn = false;
        m_folder.reset();
    }

    void everyLayoutIsInTheCatalog_data() { addLayoutRows(); }
    void everyLayoutIsInTheCatalog()
    {
        QFETCH(QString, layout);
        QVERIFY(LayoutCatalog::has(layout));
        // The catalog keeps one object for a name and gives the same one at each call, unlike
        // makeFresh(), whose caller owns the layout.
        Report* kept = LayoutCatalog::layout(layout);
        QVERIFY(kept && kept->isInitialized());
        QCOMPARE(kept->name(), layout);
        QCOMPARE(LayoutCatalog::layout(layout), kept);
        // IsLossHide belongs to MotorFinalLayout, so the cast both checks the type and gives
        // access to the flag. The kept layout must start with the loss section showing.
        auto* final = dynamic_cast<MotorFinalLayout*>(kept);
        QVERIFY(final);
        QVERIFY(!final->IsLossHide);
    }

    void pdfTextMatchesGolden_data() { addLayoutRows(); }
    void pdfTextMatchesGolden()
    {
        QFETCH(QString, layout);
        // With the photographs attached the golden text covers their pages too, in the layouts
        // that have them.
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString all = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), layout + QStringLiteral(".pdf"));
        // Checked before the golden text, so that a lost rupee sign is reported as that and not as
        // one difference among many.
        QVERIFY2(all.contains(QStringLiteral("Estimated ₹")), "the rupee sign prints");
        const QString diff = test::compareWithGolden(layout + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Every value the report's first pages, its end remark and its enclosures hold prints,
    // once, also where it is stored as rich text; the print names no layout and leaves no
    // separator without its values.
    void everyStoredValuePrintsOnce_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("rich");
        for (const QString& name : finalLayouts()) {
            QTest::newRow(qPrintable(name)) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral("/rich text"))) << name << true;
        }
    }
    void everyStoredValuePrintsOnce()
    {
        QFETCH(QString, layout);
        QFETCH(bool, rich);
        // An empty list would mean that nothing was turned into rich text, and this row would only
        // repeat the plain one.
        if (rich)
            QVERIFY(!test::storeTextsAsRtf(test::FinalReportFixture::Transactionno).isEmpty());
        const QList<test::ParticularValue> values = test::finalParticulars() + test::finalEndRemarks();
        // The expected values are checked before the print: a row of these two groups without a
        // value would leave its place on the page untested.
        QCOMPARE(test::rowsWithoutValue({QStringLiteral("SF1"), QStringLiteral("FP2")}, values), QStringList{});
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        // The signature's place is the place of survey.
        QCOMPARE(test::rtfCodesIn(text), QStringList());
        // The place of survey is named as the exception to printing once, since it stands in the
        // particulars and again at the signature.
        const QStringList faults = test::pageFaults(text, values, {QStringLiteral("PolicyMaster.Placeofsurvy")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // A part's quantity prints as assessed, else as estimated.
    void aPartsQuantityPrints_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("assessed");
        QTest::newRow("estimated only") << "MotorFinalReportIRDA1" << "";
        QTest::newRow("estimated only, TATA AIG") << "TATAAIG" << "";
        QTest::newRow("assessed") << "MotorFinalReportIRDA1" << "3";
    }
    void aPartsQuantityPrints()
    {
        QFETCH(QString, layout);
        QFETCH(QString, assessed);
        // An empty assessed quantity is bound as a null string, so AQty becomes NULL and the
        // estimated 2 has to print; with '3' stored the print must be 3. All lines of the report
        // are set alike, so the loop below can expect one text everywhere.
        DbCon().execute(QStringLiteral("UPDATE Assessment SET EQty = '2', AQty = ? WHERE Transactionno = ?"),
                        {assessed.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(assessed),
                         test::FinalReportFixture::Transactionno});
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        // Counts the quantities met, since the comparison in the loop would also pass if no object
        // had this name.
        int quantities = 0;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("AQty")) {
                    QCOMPARE(o.text, assessed.isEmpty() ? QStringLiteral("2") : assessed);
                    ++quantities;
                }
        QVERIFY(quantities > 0);
    }

    void emptyPeriodsPrintNoSeparator_data() { addLayoutRows(); }
    // With its periods cleared the report has no values to stand on either side of a separator, so
    // any separator still standing alone in the text is a fault.
    void emptyPeriodsPrintNoSeparator()
    {
        QFETCH(QString, layout);
        test::clearPeriods(test::FinalReportFixture::Transactionno);
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        const QStringList stray = test::straySeparators(text);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral(" | "))));
    }

    // The letterhead's left and right headings stand each in its half, apart, as the letterhead
    // editor shows them, and read back as two texts.
    void letterheadHeadingsKeepTheirHalves_data() { addLayoutRows(); }
    void letterheadHeadingsKeepTheirHalves()
    {
        QFETCH(QString, layout);
        // Both headings are long, and the right one is set flush right by \qr, so each fills its
        // half up to the gap where the two could meet.
        DbCon().execute(QStringLiteral("UPDATE TitelMaster SET HeaderLeft = ?, HeaderRight = ?"),
                        {QStringLiteral("{\\rtf1\\ansi\\fs18 Shree Surveyors, 12 Laxmi Road, Shivajinagar, Pune 411005 (Mch)\\par}"),
                         QStringLiteral("{\\rtf1\\ansi\\qr\\fs18 Ph: 020-2553 1234, mobile 98220 12345, e-mail shree@example.in\\par}")});
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const PlacedObject* left = nullptr;
        const PlacedObject* right = nullptr;
        // The last object of each name is taken; a heading that did not print leaves its pointer
        // null and fails the check before it is used.
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Section1"))) {
            if (o->name == QLatin1String("HeaderLeft"))
                left = o;
            if (o->name == QLatin1String("HeaderRight"))
                right = o;
        }
        QVERIFY(left && right);
        QCOMPARE(left->rect.width(), right->rect.width());
        // QRect::right() is left + width - 1, so the gap has to be about 100 units or more, not
        // just a missing overlap.
        QVERIFY(left->rect.right() + 100 < right->rect.left());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString()).simplified();
        // This is how the text reads when the two headings run together. The next check is needed
        // beside it, as the first would also pass if the right heading had not printed at all.
        QVERIFY2(!text.contains(QStringLiteral("(Mch)Ph")), qPrintable(text.left(300)));
        QVERIFY2(text.contains(QStringLiteral("Ph: 020-2553 1234")), qPrintable(text.left(300)));
    }

    // No two texts of a page cover each other, with the layout's own fonts and with the
    // report kind's font that the preview gives every text.
    void noTextCoversAnother_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("reportFonts");
        for (const QString& name : finalLayouts()) {
            QTest::newRow(qPrintable(name + QStringLiteral(" own fonts"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" report fonts"))) << name << true;
        }
    }
    void noTextCoversAnother()
    {
        QFETCH(QString, layout);
        QFETCH(bool, reportFonts);
        PhotoAttachOn = true;
        auto report = prepared(layout);
        if (reportFonts) {
            // The setting is changed before ApplyReportFonts() is called for the same report kind,
            // 1, and that call comes before the run, as the boxes are laid out with the fonts the
            // objects then have.
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = 1"));
            ApplyReportFonts(*report, 1);
        }
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString covering = test::textsCovering(r);
        QVERIFY2(covering.isEmpty(), qPrintable(covering));
        if (reportFonts)
            test::pdfText(r, m_folder->file(layout + QStringLiteral("Fonts.pdf")), layout + QStringLiteral("Fonts.pdf"));
    }

    // Compares the objects as the formatter placed them, so a difference that the text of the PDF
    // does not show can still be found.
    void laidOutObjectsMatchGolden_data() { addLayoutRows(); }
    void laidOutObjectsMatchGolden()
    {
        QFETCH(QString, layout);
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        const QString diff = test::compareWithGolden(layout + QStringLiteral("Objects.txt"), test::describedPages(r));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }


    void lossSectionFollowsIsLossHide_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("hasLossSection");
        for (const QString& name : finalLayouts())
            QTest::newRow(qPrintable(name)) << name << (name != QLatin1String("TATAAIG"));
    }
    // Prints the same layout object with the section shown, hidden and shown again. The last print
    // has to equal the first, so hiding must leave no trace in the layout. For the layout without
    // a loss section the flag may change nothing at all.
    void lossSectionFollowsIsLossHide()
    {
        QFETCH(QString, layout);
        QFETCH(bool, hasLossSection);
        auto report = prepared(layout);
        // Formats the layout anew at each call, with the flag as it then stands.
        const auto printed = [&] { return test::allText(run(*report)); };
        const QString shown = printed();
        // The bars ask for the title as a text of its own, not as a part of a longer one.
        QCOMPARE(shown.contains(QStringLiteral("|Repair basis|")), hasLossSection);
        QVERIFY(!shown.contains(QStringLiteral("Total loss basis"))); // not ticked for printing
        report->IsLossHide = true;
        const QString hidden = printed();
        QVERIFY(!hidden.contains(QStringLiteral("|Repair basis|")));
        QVERIFY(!hidden.contains(QStringLiteral("ASSESSMENT OF LOSS ON THE BASES CONSIDERED")));
        if (!hasLossSection)
            QCOMPARE(hidden, shown);
        report->IsLossHide = false;
        QCOMPARE(printed(), shown);
    }

    void photographsPrintOnlyWhileAttached_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("rows");
        for (const QString& name : finalLayouts())
            QTest::newRow(qPrintable(name)) << name << (name == QLatin1String("TATAAIG") ? 0 : 2);
    }
    void photographsPrintOnlyWhileAttached()
    {
        QFETCH(QString, layout);
        QFETCH(int, rows);
        auto report = prepared(layout);
        // Counts only picture objects that hold a picture. The section also has the file names,
        // and a row whose file could not be read may leave a picture object without one.
        const auto pictures = [&] {
            int n = 0;
            const RenderedReport r = run(*report);
            for (const PlacedObject* o : r.objectsOf(QStringLiteral("Subreport4_Section10")))
                n += o->kind == ObjectKind::Picture && o->picture ? 1 : 0;
            return n;
        };
        QCOMPARE(pictures(), 0);
        PhotoAttachOn = true;
        QCOMPARE(pictures(), rows);
        PhotoAttachOn = false;
        QCOMPARE(pictures(), 0);
    }

    // A row without a name is hidden everywhere; a row whose file is gone is hidden by the
    // layouts that test for the file and prints without a picture in the others.
    void photoRowsFollowTheLayoutsVariant_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("missingFileRowPrints");
        for (const QString& name : finalLayouts())
            if (name != QLatin1String("TATAAIG"))
                QTest::newRow(qPrintable(name))
                    << name << (name != QLatin1String("MotorFinalReportIRDA2") && name != QLatin1String("MotorFinalReportIRDA3"));
    }
    void photoRowsFollowTheLayoutsVariant()
    {
        QFETCH(QString, layout);
        QFETCH(bool, missingFileRowPrints);
        // The first row loses its name and the second its file, so the two cases are tested in one
        // print. At most the second file name is left, and no picture in either variant.
        DbCon().execute(QStringLiteral("UPDATE phototransaction SET Filename1 = '' WHERE Filename1 = 'DSC_0001.jpg'"));
        // The result is checked because a file that was not there would leave its row's picture
        // standing and the test without its case.
        QVERIFY(QFile::remove(m_folder->file(QStringLiteral("Photo/FINAL_301/DSC_0002.jpg"))));
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        QStringList rows;
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Subreport4_Section10")))
            if (o->kind == ObjectKind::Field)
                rows << o->text;
        QCOMPARE(rows, missingFileRowPrints ? QStringList{"DSC_0002.jpg"} : QStringList{});
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Subreport4_Section10")))
            QVERIFY(!(o->kind == ObjectKind::Picture && o->picture));
    }

    // A table, the loss bases or the photographs without rows leave no heading behind.
    void partsWithoutRowsPrintNothing_data() { addLayoutRows(); }
    void partsWithoutRowsPrintNothing()
    {
        QFETCH(QString, layout);
        // Group 2 holds the labour lines. The parts stay, and their heading is asked for below, so
        // that an empty print cannot pass.
        DbCon().execute(QStringLiteral("DELETE FROM Assessment WHERE groupcode = 2"));
        DbCon().execute(QStringLiteral("DELETE FROM phototransaction"));
        DbCon().execute(QStringLiteral("DELETE FROM PaintCalc"));
        // The bases stay stored but none is chosen for printing, which must have the same effect
        // as having none.
        DbCon().execute(QStringLiteral("UPDATE LossAssess SET printyesno = 0"));
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const QString text = test::allText(run(*report));
        QVERIFY(text.contains(QStringLiteral("SPARE PARTS")));
        for (const char* heading : {"LABOUR CHARGES", "PAINTING", "DENTING", "PHOTOGRAPHS", "BASES CONSIDERED"})
            QVERIFY2(!text.contains(QLatin1String(heading)), heading);
    }

    // Name and address side by side; without an address the name takes the pair's place.
    void pairSharesItsPlaceByTheDecidingValue_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("column");
        QTest::newRow("IRDA1") << "MotorFinalReportIRDA1" << "Section11" << "INSURED" << "INSUREDADDRESS" << "INSUREDADDRESS";
        QTest::newRow("IRDA2") << "MotorFinalReportIRDA2" << "Section11" << "INSURED" << "INSUREDADDRESS" << "INSUREDADDRESS";
        QTest::newRow("IRDA3") << "MotorFinalReportIRDA3" << "Section11" << "INSURED" << "INSUREDADDRESS" << "INSUREDADDRESS";
        QTest::newRow("TATAAIG") << "TATAAIG" << "Section22" << "Hpawith" << "Hpaddress" << "Hpaddress";
    }
    // The column is the deciding value. Filled, it splits the place between the two objects;
    // empty, it puts both on one place. The prints come from one layout object, so the places have
    // to be worked out from the design each time and not from the pass before.
    void pairSharesItsPlaceByTheDecidingValue()
    {
        QFETCH(QString, layout);
        QFETCH(QString, section);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, column);
        const auto rects = [&](Report& report) {
            std::map<QString, QRect> placed;
            const RenderedReport r = run(report);
            // An object that did not print gets an empty rectangle from the map, of width 0, and
            // fails the comparisons below.
            for (const PlacedObject* o : r.objectsOf(section))
                placed[o->name] = o->rect;
            return std::make_pair(placed[first], placed[second]);
        };
        auto report = prepared(layout);
        // Read before the first run, while the object still has its designed width, as printing
        // with the value narrows it.
        const int width = report->object(QString(), first).width();
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET %1 = 'Block C, Salt Lake'").arg(column));
        for (int pass = 0; pass < 2; ++pass) { // the split starts from the design at every pass
            const auto [a, b] = rects(*report);
            // With a designed width of 5000 the first object is 2400 wide, the second starts 2500
            // to the right of the first, after a gap of 100, and ends at 5000, where the undivided
            // place ended.
            QCOMPARE(a.width(), width / 2 - 100);
            QCOMPARE(b.left(), a.left() + a.width() + 100);
            QCOMPARE(b.left() + b.width(), a.left() + width);
        }
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET %1 = ''").arg(column));
        const auto [a, b] = rects(*report);
        QCOMPARE(b.left(), a.left());
        QCOMPARE(a.width(), b.width());
    }

    // The IRDA layouts print their letterhead and remarks whatever a caller set; the
    // painting layouts keep what the caller set.
    void sectionsSetToPrint_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("printsAnyway");
        for (const QString& name : finalLayouts())
            if (name != QLatin1String("TATAAIG"))
                QTest::newRow(qPrintable(name)) << name << name.startsWith(QLatin1String("MotorFinalReportIRDA"));
    }
    // Both sections are suppressed before the run. The comparison works in both directions: the
    // one kind of layout has to show them again, and the other has to leave them hidden.
    void sectionsSetToPrint()
    {
        QFETCH(QString, layout);
        QFETCH(bool, printsAnyway);
        auto report = prepared(layout);
        report->section(QStringLiteral("Section1")).setSuppress(true);
        report->section(QStringLiteral("Section14")).setSuppress(true);
        const RenderedReport r = run(*report);
        QCOMPARE(test::sectionText(r, QStringLiteral("Section1")).contains(QStringLiteral("R. K. SURVEYORS")), printsAnyway);
        QCOMPARE(test::sectionText(r, QStringLiteral("Section14")).contains(QStringLiteral("REMARKS")), printsAnyway);
    }

    // The summary prints the figures the Summary page shows for the report: each line of
    // the totals, the net liability (the grand total) and that amount in words.
    void summaryPrintsTheSummaryPagesFigures_data() { addLayoutRows(); }
    // Calculates the totals as the window does, on a host with the report's records open, then
    // prints the report and compares figure by figure. The two sides share only the stored rows,
    // so a layout that adds up or rounds differently shows here.
    void summaryPrintsTheSummaryPagesFigures()
    {
        QFETCH(QString, layout);
        test::RecordingHost host; // the report open as its window holds it
        host.m_transactionno = test::FinalReportFixture::Transactionno;
        Rssetopen(host.m_policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {host.m_transactionno});
        Rssetopen(host.m_page2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {host.m_transactionno});
        // The engine works from the host's copy of the depreciation setting, so the stored one is
        // put there by hand.
        host.m_intDep = host.m_page2.value(QStringLiteral("intdep")).toInt();
        SummaryPage summary;
        PaintingPage painting(PaintSheet::Assessment);
        TotalsEngine engine(host, summary, painting);
        // The painting percentages are loaded before the totals, since with painting split the
        // labour figure comes from the split. The false in the next call asks for the sums without
        // storing the lines.
        engine.loadPainting();
        engine.Query_AssessmentSums(false);
        // An unreadable figure is -1 here and -2 on the printed side below, so two missing figures
        // never count as equal.
        const auto shown = [&](int line) { return numberOfText(summary.fgtotal()->textMatrix(line, 1)).value_or(-1); };
        const double net = numberOfText(summary.FgGt()->textMatrix(0, 1)).value_or(-1);
        QVERIFY(net > 0);

        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        // TATAAIG prints the summary in a section of the main report, the others in their third
        // subreport.
        const QString section = layout == QLatin1String("TATAAIG") ? QStringLiteral("Section30") : QStringLiteral("Subreport3_Section5");
        std::map<QString, QString> printed;
        for (const PlacedObject* o : r.objectsOf(section))
            printed[o->name] = o->text;
        const auto figure = [&](const char* name) { return numberOfText(printed[QLatin1String(name)]).value_or(-2); };
        QCOMPARE(figure("NetLiability"), net);
        QCOMPARE(printed["NetInWords"], AmountInWords(net));
        // Pairs each printed object with its line of the totals grid; the failing name is shown by
        // the check.
        const std::pair<const char*, int> lines[] = {
            {"SumPartsAssF", TotalLines::Parts},           {"SumLabAssF", TotalLines::Labour},
            {"SumLabPartsF", TotalLines::LabourFromParts}, {"SumDepF", TotalLines::Depreciation},
            {"SumShareF", TotalLines::InsuredShare},       {"SumExcessF", TotalLines::LessExcess},
            {"SumImposedF", TotalLines::ImposedExcess},    {"SumVoluntaryF", TotalLines::ValontryExcess},
            {"SumSalvageF", TotalLines::LessSalvage},      {"SumTowingF", TotalLines::AddTowing},
            {"SumSpotF", TotalLines::AddSpotRepair}};
        for (const auto& [name, line] : lines)
            QVERIFY2(figure(name) == shown(line), name);
        // A figure known from the fixture, so that a print and a page that are wrong alike do not
        // pass together.
        QCOMPARE(figure("SumTowingF"), 750.0);
        QCOMPARE(printed["SumPartsCaption"], QStringLiteral("Spares with taxes"));
        // Parts, labour and labour on parts less depreciation and the insured's share.
        QCOMPARE(figure("SumGrossF"), shown(1) + shown(2) + shown(3) - shown(4) - shown(5));
    }

    // Another add/less value or tax choice stored with the report is what the next print shows.
    void summaryFollowsTheStoredReport()
    {
        // One layout object serves all three prints, so its figures have to be read from the
        // database again at each run.
        auto report = prepared(QStringLiteral("MotorFinalReportIRDA1"));
        const auto net = [&] {
            const RenderedReport r = run(*report);
            for (const PlacedObject* o : r.objectsOf(QStringLiteral("Subreport3_Section5")))
                if (o->name == QLatin1String("NetLiability"))
                    return numberOfText(o->text).value_or(-1);
            // Has to be a double: the return type is deduced, and both returns must give the same
            // one.
            return -1.0;
        };
        const double before = net();
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET AddTwingchrg = 1750 WHERE Transactionno = 301"));
        // The towing charge goes from 750 to 1750 and is added, so the net rises by exactly 1000.
        QCOMPARE(net(), before + 1000);
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET LessSalvage = 1350 WHERE Transactionno = 301"));
        // Salvage is deducted. Raising it by 1000, to 1350, takes the net back to the first
        // figure, so the change of the towing charge still counts in this print.
        QCOMPARE(net(), before);
    }

    // The summary names its figure after depreciation for what it is, so that a loss basis
    // whose office-designed caption is "Total Assessed Loss" (before depreciation) names no
    // figure of the page alike: no caption stands before two different amounts.
    void noCaptionNamesTwoFigures_data()
    {
        QTest::addColumn<QString>("layout");
        for (const QString& name : test::everyFinalLayout())
            QTest::newRow(qPrintable(name)) << name;
    }
    void noCaptionNamesTwoFigures()
    {
        QFETCH(QString, layout);
        // Removes the fixture's own bases, so that the only loss lines on the page are those
        // below.
        LossStore::deleteAll(test::FinalReportFixture::Transactionno);
        // The three amounts agree with each other, 52307.25 - 7562.02 = 44745.23, and the first
        // caption is the one that could be mistaken for a line of the summary.
        std::vector<LossLine> basis{test::lossLine(1, "Repair basis", 1, "Total Assessed Loss", "52307.25", ""),
                                    test::lossLine(1, "Repair basis", 2, "Less: depreciation", "7562.02", "-"),
                                    test::lossLine(1, "Repair basis", 3, "Net Assessed Loss", "44745.23", "GT")};
        LossStore::save(test::FinalReportFixture::Transactionno, basis);
        // A basis prints only when it is ticked, and the saved lines alone would not bring it onto
        // the page.
        LossStore::savePrintChoices(test::FinalReportFixture::Transactionno, {{1, true}});
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        QVERIFY(text.contains(QStringLiteral("Assessed loss net of depreciation")));
        if (layout != QLatin1String("TATAAIG"))
            QVERIFY(text.contains(QStringLiteral("Total Assessed Loss 52307.25")));
        // Splits a line into a caption without digits, any middle columns and the last amount.
        // "Total Assessed Loss 52307.25" gives that caption and 52307.25; of two amounts the last
        // one is kept. Lines with a digit in the caption or without an amount of two decimals at
        // the end do not match and are passed over.
        static const QRegularExpression captioned(QStringLiteral("^(\\D*[A-Za-z][^\\d]*?) ((?:[\\d.]+ )*)([\\d]+\\.\\d\\d)$"));
        std::map<QString, QString> figures;
        for (const QString& line : text.split(u'\n')) {
            const QRegularExpressionMatch m = captioned.match(line.trimmed());
            if (!m.hasMatch())
                continue;
            // Spaces and case are evened out, so captions that differ only in these count as the
            // same.
            const QString caption = m.captured(1).simplified().toLower();
            if (caption == QLatin1String("total") || caption == QLatin1String("sub-total"))
                continue; // each table's own
            // emplace() keeps the first amount of a caption and returns it when the caption comes
            // again. The same amount twice is allowed; a second, different one fails.
            const auto [at, added] = figures.emplace(caption, m.captured(3));
            QVERIFY2(added || at->second == m.captured(3),
                     qPrintable(caption + QStringLiteral(": ") + at->second + QStringLiteral(" and ") + m.captured(3)));
        }
    }

    // An assessment that runs over pages keeps its tables whole: each page's table has its
    // column headings above its first row, a sub-group split by the break has its heading
    // again with "(continued)", the frame is closed under the last row of the page it leaves,
    // and no row is cut by the page's foot. The same pages go to RTF.
    void assessmentTablesRunOverPagesWhole_data()
    {
        QTest::addColumn<QString>("layout");
        for (const QString& name : test::everyFinalLayout())
            QTest::newRow(qPrintable(name)) << name;
    }
    void assessmentTablesRunOverPagesWhole()
    {
        QFETCH(QString, layout);
        // 70 more parts and 40 more labour lines make the tables run over at least three pages,
        // which is checked at the end.
        test::FinalReportFixture::addLines(70, 40);
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        // A table row is known by its serial number, in Section3 of a subreport or in Section6 of
        // the main report.
        const auto isRow = [](const PlacedObject& o) {
            return o.name == QLatin1String("Srno")
                && (o.section.endsWith(QLatin1String("_Section3")) || o.section == QLatin1String("Section6"));
        };
        // The subreport a section belongs to; empty for the main report's.
        const auto tableOf = [](const PlacedObject& o) { return o.section.contains(u'_') ? o.section.section(u'_', 0, 0) : QString(); };
        int pagesWithRows = 0, continued = 0;
        QString lastSubgroup; // the sub-group of the last row of the page before
        for (int p = 0; p < r.pageCount(); ++p) {
            const RenderedPage& page = r.pages[size_t(p)];
            // The top and bottom rows are found by position, not by their order in the list. The
            // pointers go into the page of r, which lives to the end of the test.
            const PlacedObject* first = nullptr;
            const PlacedObject* last = nullptr;
            for (const PlacedObject& o : page.objects)
                if (isRow(o)) {
                    QVERIFY2(o.rect.bottom() < page.bodyBottom, qPrintable(QStringLiteral("page %1 cuts a row").arg(p + 1)));
                    if (!first || o.rect.top() < first->rect.top())
                        first = &o;
                    if (!last || o.rect.top() > last->rect.top())
                        last = &o;
                }
            // A page without rows has no table to check. It leaves lastSubgroup alone, so the
            // sub-group carries over to the next page that has rows.
            if (!first)
                continue;
            ++pagesWithRows;
            // Looks for a whole text anywhere above the page's first row, so headings that come
            // only further down do not count.
            const auto above = [&](const QString& text) {
                for (const PlacedObject& o : page.objects)
                    if (o.text == text && o.rect.top() < first->rect.top())
                        return true;
                return false;
            };
            QVERIFY2(above(QStringLiteral("Description")), qPrintable(QStringLiteral("page %1 has no headings").arg(p + 1)));
            // The sub-group heading of the page's first row, as the row's table holds it.
            QString subgroup;
            // The loop runs on after a match, so of several headings above the row the last in the
            // list is taken. Headings of another table on the page are left out.
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("SubgroupName") && o.rect.top() <= first->rect.top() && tableOf(o) == tableOf(*first))
                    subgroup = o.text;
            // If the page before ended in sub-group A, a continued heading has to read "A
            // (continued)". A heading without the suffix begins a new sub-group and is not
            // compared.
            if (!lastSubgroup.isEmpty() && subgroup.endsWith(QLatin1String(" (continued)"))) {
                QCOMPARE(subgroup, lastSubgroup + QStringLiteral(" (continued)"));
                ++continued;
            }
            // The frame of the page's last row is closed by a rule at its foot as wide as the row.
            int rowLeft = INT_MAX, rowRight = INT_MIN, rowBottom = 0;
            // Takes the upright lines that cross the top of the last row. Their outermost
            // positions give the width of the frame, and their lowest end its foot. Lines without
            // height are rules across the table and are left out here.
            for (const PlacedObject& o : page.objects)
                if (o.section == last->section && o.kind == ObjectKind::Line && o.rect.height() > 0
                    && o.rect.top() <= last->rect.top() && o.rect.top() + o.rect.height() > last->rect.top()) {
                    rowLeft = std::min(rowLeft, o.rect.left());
                    rowRight = std::max(rowRight, o.rect.left());
                    rowBottom = std::max(rowBottom, o.rect.top() + o.rect.height());
                }
            bool ruled = false;
            // A line or a box closes the frame if it reaches from the first upright to the last
            // and its top or bottom edge lies at the foot, give or take 15 twips, which is 0.75
            // point.
            for (const PlacedObject& o : page.objects)
                ruled = ruled || ((o.kind == ObjectKind::Line || o.kind == ObjectKind::Box) && o.rect.left() <= rowLeft
                                  && o.rect.left() + o.rect.width() >= rowRight
                                  && (std::abs(o.rect.top() - rowBottom) <= 15
                                      || std::abs(o.rect.top() + o.rect.height() - rowBottom) <= 15));
            QVERIFY2(ruled, qPrintable(QStringLiteral("page %1: the frame under its last row is open").arg(p + 1)));
            // Starts from the heading of the first row, which stays if the last row's table has no
            // heading above that row on this page.
            lastSubgroup = subgroup;
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("SubgroupName") && tableOf(o) == tableOf(*last) && o.rect.top() <= last->rect.top())
                    lastSubgroup = o.text;
            // The suffix comes off before the next page is compared. A sub-group running over
            // three pages would otherwise be expected with the suffix twice.
            lastSubgroup.remove(QStringLiteral(" (continued)"));
        }
        // The checks above are made only on pages with rows and at continued headings, so these
        // two counts make sure that both were really met.
        QVERIFY2(pagesWithRows >= 3, qPrintable(QString::number(pagesWithRows)));
        QVERIFY(continued >= 1);
        // The RTF holds the same pages: each with rows has its column headings.
        const QStringList sections = pagesToRtf(r).split(QStringLiteral("\\sect\n"));
        // The section mark stands between pages and not after the last, so splitting at it gives
        // one part for each page.
        QCOMPARE(sections.size(), r.pageCount());
        for (const QString& section : sections)
            if (section.contains(QLatin1String("Extra part")) || section.contains(QLatin1String("Extra labour")))
                QVERIFY(section.contains(QLatin1String("Description")));
    }

    // A line prints the tax rates it is charged, whole on one line of its box: the labour
    // lines the report's rate on labour before their own; no line a rate while the report
    // adds no tax, but the labour lines the painting split charges its rate on labour. No
    // figure of any page is wider than its box, in the layout's fonts or the report fonts.
    void taxRatesPrintWholeWhereCharged_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("applyTax");
        QTest::addColumn<bool>("reportFonts");
        QTest::addColumn<bool>("splitPainting");
        for (const QString& name : test::everyFinalLayout()) {
            QTest::newRow(qPrintable(name)) << name << true << false << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" report fonts"))) << name << true << true << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" no tax"))) << name << false << false << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" split"))) << name << true << false << true;
            QTest::newRow(qPrintable(name + QStringLiteral(" split, no tax"))) << name << false << false << true;
        }
    }
    void taxRatesPrintWholeWhereCharged()
    {
        QFETCH(QString, layout);
        QFETCH(bool, applyTax);
        QFETCH(bool, reportFonts);
        QFETCH(bool, splitPainting);
        const qint32 T = test::FinalReportFixture::Transactionno;
        // Without these rows the report has no painting split, and the painting and denting lines
        // are charged as other labour.
        if (!splitPainting)
            DbCon().execute(QStringLiteral("DELETE FROM PaintCalc WHERE Transactionno = ?"), {T});
        // 12.36 is the report's rate on labour, and Addtax decides whether the lines are taxed at
        // all. The rate has two decimals, so that "12.36+3" is a long text for the narrow column.
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET Addtax = ?, AddStonlabor = 12.36 WHERE Transactionno = ?"),
                        {applyTax, T});
        DbCon().execute(QStringLiteral("UPDATE Assessment SET Tax1 = 12.36 WHERE groupcode = 2 AND Transactionno = ?"), {T});
        auto report = prepared(layout);
        if (reportFonts) {
            // A larger size than the layout's makes the width check below harder to pass.
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontsize = 11 WHERE PolicyCode = 1"));
            ApplyReportFonts(*report, 1);
        }
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        QStringList rates;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects) {
                if (o.kind != ObjectKind::Field || !isFigure(o.text))
                    continue;
                // The font is made in the unit of the rectangles, so the text's advance can be
                // compared with the box width directly. A figure wider than its box could not
                // stand whole on one line.
                const double width = QFontMetricsF(twipsFont(o.font)).horizontalAdvance(o.text);
                QVERIFY2(width <= o.rect.width(), qPrintable(o.section + u' ' + o.name + u' ' + o.text));
                if (o.name == QLatin1String("TaxRate"))
                    rates << o.text;
            }
        // The labour lines at 12.36 % and then their own 3 %, split labour at 12.36 % alone;
        // the parts at 14.5 %.
        QCOMPARE(rates.contains(QStringLiteral("12.36+3")), applyTax && !splitPainting);
        // The rate alone shows that the split charges it on labour without the line's own 3 %. It
        // depends on the split only, and has to be there also when the report adds no tax.
        QCOMPARE(rates.contains(QStringLiteral("12.36")), splitPainting);
        // The parts' rate follows the tax choice alone, whether painting is split or not.
        QCOMPARE(rates.contains(QStringLiteral("14.5")), applyTax);
        if (!applyTax && !splitPainting)
            QCOMPARE(rates, QStringList());
        // The painting split's tax lines name their rates as the Painting Calc. page does,
        // taxes added or not; the rest of the page names 12.36 only with the taxes.
        QStringList lines = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString()).split(u'\n');
        // The index is -1 when no split prints, and the loop below then does not start.
        const qsizetype split = lines.indexOf(QStringLiteral("PAINTING AND DENTING SUMMARY"));
        for (qsizetype at = split; at >= 0 && at < lines.size();) {
            const bool last = lines.at(at).startsWith(QLatin1String("Net Labour Charges"));
            // Each removal moves the next line to the same index, so at never changes. Whether
            // this was the closing line has to be read before it is removed.
            lines.removeAt(at);
            if (last)
                break;
        }
        // With the split's own lines gone, 12.36 still stands in the tax column of the split
        // labour, so it is expected with the split as well as with the taxes.
        QCOMPARE(lines.join(u'\n').contains(QStringLiteral("12.36")), applyTax || splitPainting);
    }

    // The painting tables print only when the report splits painting or denting labour; without
    // the split the painting and denting lines stand in the labour table, with its total.
    void paintingTablesPrintOnlyWithTheSplit_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("split");
        for (const char* layout : {"PaintingFinalReportIRDA1", "PaintingFinalReportIRDA2"}) {
            QTest::addRow("%s split", layout) << QString::fromLatin1(layout) << true;
            QTest::addRow("%s unsplit", layout) << QString::fromLatin1(layout) << false;
        }
    }
    void paintingTablesPrintOnlyWithTheSplit()
    {
        QFETCH(QString, layout);
        QFETCH(bool, split);
        // Saving default percentages for the report takes the fixture's split away, as an unsplit
        // report is stored.
        if (!split)
            PaintStore::savePercentages(PaintSheet::Assessment, test::FinalReportFixture::Transactionno, PaintPercentages{});
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        // The line breaks become spaces, so the titles and totals below are found wherever the PDF
        // breaks its lines.
        const QString text =
            test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString()).simplified();
        // The titles must all be there with the split and all be missing without it.
        for (const char* title : {"PAINTING AND DENTING: SHARES OF MATERIAL AND LABOUR", "PAINTING LABOUR: MATERIAL AND LABOUR",
                                  "DENTING LABOUR: MATERIAL AND LABOUR"})
            QVERIFY2(text.contains(QLatin1String(title)) == split, title);
        // A row of four zero amounts would be a painting line printed with nothing to share out.
        QVERIFY(!text.contains(QStringLiteral("0.00 0.00 0.00 0.00")));
        // Labour: 700 + 1000, and 5800 + 1200 for painting and denting without the split.
        const QString labourTotal = split ? QStringLiteral("Total 2100.00 1700.00") : QStringLiteral("Total 10100.00 8700.00");
        // The painting line itself must print in both cases, in its own table or among the labour.
        // The assessed total shows which: 700 + 1000 = 1700 with the split, and 1700 + 5800 + 1200
        // = 8700 without it.
        QVERIFY2(text.contains(QStringLiteral("Painting of bonnet and front bumper")), qPrintable(text));
        QVERIFY2(text.contains(labourTotal), qPrintable(labourTotal + QStringLiteral(" in ") + text));
    }

    // The painting summary prints the eighteen lines the Painting Calc. page shows and the
    // report stores, each title on one line with its assessed and estimated amounts, under
    // the report's number; no text covers another.
    void paintingSummaryPrintsTheStoredLines_data()
    {
        QTest::addColumn<QList<double>>("percent"); // painting material, labour, denting material, labour
        QTest::newRow("unsplit") << QList<double>{0, 0, 0, 0};
        QTest::newRow("split") << QList<double>{40, 60, 25, 75};
    }
    // Goes from the percentages through the engine, which both fills the page and stores the
    // lines, to the printed report. The lines shown on the page are then looked for in the print
    // as one block.
    void paintingSummaryPrintsTheStoredLines()
    {
        QFETCH(QList<double>, percent);
        test::RecordingHost host;
        host.m_transactionno = test::FinalReportFixture::Transactionno;
        Rssetopen(host.m_policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {host.m_transactionno});
        Rssetopen(host.m_page2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {host.m_transactionno});
        host.m_intDep = host.m_page2.value(QStringLiteral("intdep")).toInt();
        SummaryPage summary;
        PaintingPage painting(PaintSheet::Assessment);
        // The percentages are set on the page before the sums are made, so the case of the data
        // row is used and not the split stored by the fixture.
        painting.setPercentages({percent[0], percent[1], percent[2], percent[3]});
        TotalsEngine engine(host, summary, painting);
        // This has to come before the report is run, as the print takes its lines from what is
        // stored here.
        engine.Query_AssessmentSums(true); // stores the lines as the window does
        const VeskGrid* shown = painting.fgpaintdentsummary();
        // The grid has a heading row above its lines, which is why the loop below starts at 1.
        QCOMPARE(shown->rows(), PaintingSummary::LineCount + 1);

        std::unique_ptr<Report> report = LayoutCatalog::makeFresh(QStringLiteral("PaintingSummaryReport"));
        QVERIFY(report);
        SetReportLocation(*report);
        report->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(host.m_transactionno));
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(test::textsCovering(r), QString());
        // The data row's name is part of the file name, so the split and the unsplit print each
        // have a golden file of their own.
        const QString name = QStringLiteral("PaintingSummaryReport_") + QString::fromLatin1(QTest::currentDataTag());
        const QString all = test::pdfText(r, m_folder->file(name + QStringLiteral(".pdf")), name + QStringLiteral(".pdf"));
        const QStringList lines = all.split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("PAINTING AND DENTING SUMMARY")));
        QVERIFY(all.contains(QStringLiteral("FIN/12/2014")));
        QStringList expected;
        // Builds each line as the PDF should read: the title from column 2 and the amounts from
        // columns 3 and 5, with two decimals. An empty cell counts as 0.00, since the print shows
        // zero amounts.
        for (int row = 1; row < shown->rows(); ++row) {
            const auto amount = [&](int col) {
                return QString::number(numberOfText(shown->textMatrix(row, col)).value_or(0), 'f', 2);
            };
            expected << shown->textMatrix(row, 2) + u' ' + amount(3) + u' ' + amount(5);
        }
        const qsizetype first = lines.indexOf(expected.first());
        // The first line can be neither missing, at -1, nor the very first text of the page, at 0,
        // because the report's headings stand above it.
        QVERIFY2(first > 0, qPrintable(expected.first()));
        // Comparing one unbroken stretch checks the order too, and that no title runs over to a
        // second line or has another text between its title and amounts.
        QCOMPARE(lines.mid(first, expected.size()), expected);
        QCOMPARE(lines.count(expected.first()), 1);
        const QString diff = test::compareWithGolden(name + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

private:
    // Holds the test's database and files from init() to cleanup(). Whatever a test prints has to
    // be read before it goes.
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_MAIN(TestFinalLayouts)
#include "tst_finallayouts.moc"
