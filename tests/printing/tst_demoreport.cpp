/*
 * Runs the DemoReport layout against a small test database and checks its pages as PDF text, as
 * laid-out objects, in the viewer and as exported or printed files. Each test starts from init(),
 * which builds a new program folder, connects to it and stores one report, so a test may change
 * rows without touching the next. prepared() then gives a layout for that report, and the test
 * formats it with ReportFormatter or hands it to a ReportViewer. The global PhotoAttachOn is
 * shared by the tests and is read when pages are formatted, not when the layout is made.
 */
#include "DemoFixture.h"
#include "PdfText.h"
#include "TestProgramFolder.h"

#include "platform/db/Connection.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/reportengine/RtfExport.h"
#include "common/AppState.h"
#include "printing/ReportLocation.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/CommonDialog.h"
#include "DemoReport.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

class TestDemoReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoReport> prepared()
    {
        // A layout of the test's own, not the shared one of layoutInstance(), so that a flag such
        // as IsLossHide set here ends with the test.
        auto layout = makeLayout<DemoReport>();
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} = 125"));
        return layout;
    }

private Q_SLOTS:
    // Turns Qt's standard paths to its test locations, so that a run leaves the user's own
    // settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // The folder has to be connected before addDemoReport() can store its rows in it.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::addDemoReport(3);
        PhotoAttachOn = false;
    }
    // Qt Test calls this also after a failed check, which leaves the test function early, so the
    // global flag is put back whatever happened. The layouts and viewers are locals of the tests
    // and are gone before the folder is.
    void cleanup()
    {
        PhotoAttachOn = false;
        m_folder.reset();
    }

    void pdfTextMatchesGolden_data()
    {
        QTest::addColumn<bool>("photos");
        QTest::addColumn<QString>("golden");
        QTest::newRow("without photos") << false << "DemoReport.txt";
        QTest::newRow("with photos") << true << "DemoReportPhotos.txt";
    }

    void pdfTextMatchesGolden()
    {
        QFETCH(bool, photos);
        QFETCH(QString, golden);
        PhotoAttachOn = photos;
        auto layout = prepared();
        const QString pdf = m_folder->file(QStringLiteral("demo.pdf"));
        writePdf(ReportFormatter(*layout).run(), pdf);
        // chopped(4) takes off ".txt", so DemoReport.txt gives DemoReport.pdf.
        test::keepForViewing(pdf, golden.chopped(4) + QStringLiteral(".pdf"));
        const QStringList pages = test::pdfPageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        // The separator line is part of the compared text, so a text that moves to another page
        // shows as a difference even when the order of the texts stays the same.
        const QString diff = test::compareWithGolden(golden, pages.join(QStringLiteral("\n--- page ---\n")) + u'\n');
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Compares the formatter's own result as describePage() words it, so no PDF writer or reader
    // stands between the layout and the golden file.
    void laidOutObjectsMatchGolden()
    {
        PhotoAttachOn = true;
        auto layout = prepared();
        const RenderedReport r = ReportFormatter(*layout).run();
        QStringList pages;
        for (int p = 0; p < r.pageCount(); ++p)
            pages << r.describePage(p).join(u'\n');
        const QString diff = test::compareWithGolden("DemoReportObjects.txt", pages.join("\n--- page ---\n") + u'\n');
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // One layout object is formatted three times with the flag off, on and off again, so anything
    // a pass leaves behind in the layout shows in the next count.
    void photoSectionFollowsPhotoAttachOnEveryPass()
    {
        auto layout = prepared();
        const auto pictures = [&] {
            return int(ReportFormatter(*layout).run().objectsOf(QStringLiteral("Subreport4_Section10")).size());
        };
        QCOMPARE(pictures(), 0);
        PhotoAttachOn = true;
        QCOMPARE(pictures(), 6); // a picture and its file name for each of the three rows
        PhotoAttachOn = false;
        QCOMPARE(pictures(), 0);
    }

    void viewerRedrawFollowsPhotoAttach()
    {
        auto layout = prepared();
        ReportViewer viewer;
        viewer.setReportSource(layout.get());
        viewer.viewReport();
        QCOMPARE(viewer.pageCount(), 1);
        PhotoAttachOn = true;
        viewer.refreshReport();
        QCOMPARE(viewer.pageCount(), 2);
        // Standing on page 2 when the redraw leaves one page checks that the viewer brings the
        // current page back into range.
        viewer.showLastPage();
        PhotoAttachOn = false;
        viewer.refreshReport();
        QCOMPARE(viewer.pageCount(), 1);
        QCOMPARE(viewer.currentPageNumber(), 1);
    }

    void longRemarksGoOnOnTheNextPage()
    {
        QString rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
        // The words after the number keep the counts below exact: "paragraph 1 of" is not found in
        // "paragraph 12 of".
        for (int i = 1; i <= 120; ++i)
            rtf += QString("Remark paragraph %1 of the surveyor.\\par ").arg(i);
        rtf += "}";
        DbCon().execute("UPDATE PolicyMaster SET Remark = ?", {rtf});
        auto layout = prepared();
        const QString pdf = m_folder->file("long.pdf");
        writePdf(ReportFormatter(*layout).run(), pdf);
        test::keepForViewing(pdf, "DemoReportLong.pdf");
        const QStringList pages = test::pdfPageTexts(pdf);
        QVERIFY2(pages.size() >= 3, qPrintable(QString("%1 pages").arg(pages.size())));
        const QString all = pages.join('\n');
        // A paragraph lost at a page break would count 0, and one printed on both sides of it 2.
        for (int i = 1; i <= 120; ++i)
            QCOMPARE(all.count(QString("Remark paragraph %1 of the surveyor.").arg(i)), 1);
        // What follows the remark in the layout has to move on behind it, to the last page.
        QVERIFY(pages.last().contains("ASSESSMENT OF LOSS"));
    }

    void oneInstancePerLayoutForTheRun()
    {
        DemoReport& first = layoutInstance<DemoReport>();
        QVERIFY(first.isInitialized());
        QCOMPARE(&layoutInstance<DemoReport>(), &first);
    }

    void lossSectionFollowsIsLossHide()
    {
        auto layout = prepared();
        QVERIFY(!ReportFormatter(*layout).run().objectsOf(QStringLiteral("Section20")).empty());
        layout->IsLossHide = true;
        // The run after this one checks that hiding is undone as well: a section suppressed in one
        // pass must not stay so in the next.
        QVERIFY(ReportFormatter(*layout).run().objectsOf(QStringLiteral("Section20")).empty());
        layout->IsLossHide = false;
        QVERIFY(!ReportFormatter(*layout).run().objectsOf(QStringLiteral("Section20")).empty());
    }

    // The PDF holds the pages the preview shows; after a redraw (a setting changed) the pages
    // of the redraw.
    void exportWritesThePagesShown()
    {
        auto layout = prepared();
        ReportViewer viewer;
        viewer.setReportSource(layout.get());
        viewer.viewReport();
        const QString remark = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 %1\\par }");
        DbCon().execute("UPDATE PolicyMaster SET Remark = ?", {remark.arg(QStringLiteral("Written after the preview."))});
        const QString pdf = m_folder->file(QStringLiteral("shown.pdf"));
        viewer.exportToPdf(pdf);
        // The database already holds the new remark, so its absence shows that the export did not
        // format the report again.
        QVERIFY(!test::pdfPageTexts(pdf).join('\n').contains(QStringLiteral("Written after the preview.")));
        viewer.refreshReport();
        viewer.exportToPdf(pdf);
        QVERIFY(test::pdfPageTexts(pdf).join('\n').contains(QStringLiteral("Written after the preview.")));
    }

    void viewerPrintsAndExports()
    {
        PhotoAttachOn = true;
        auto layout = prepared();
        ReportViewer viewer;
        viewer.setReportSource(layout.get());
        viewer.viewReport();
        QVERIFY(viewer.pageCount() >= 2);
        QCOMPARE(viewer.currentPageNumber(), 1);
        viewer.showLastPage();
        QCOMPARE(viewer.currentPageNumber(), viewer.pageCount());
        // Going on from the last page, and back from the first below, leaves the page where it is.
        viewer.showNextPage();
        QCOMPARE(viewer.currentPageNumber(), viewer.pageCount());
        viewer.showPreviousPage();
        QCOMPARE(viewer.currentPageNumber(), viewer.pageCount() - 1);
        viewer.showFirstPage();
        viewer.showPreviousPage();
        QCOMPARE(viewer.currentPageNumber(), 1);
        viewer.zoom(150);
        QCOMPARE(viewer.zoomPercent(), 150);
        viewer.zoom(75);
        viewer.resize(700, 900);
        if (!qEnvironmentVariable("VESK_REPORT_OUT").isEmpty())
            viewer.grab().save(qEnvironmentVariable("VESK_REPORT_OUT") + "/viewer.png");
        // A zoom below the range is raised to the smallest, 10 percent.
        viewer.zoom(0);
        QCOMPARE(viewer.zoomPercent(), 10);

        const QString exported = m_folder->file(QStringLiteral("export.pdf"));
        viewer.exportToPdf(exported);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = m_folder->file(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(printed);
        // Printing to a printer that writes PDF lets the printed pages be compared with the
        // exported ones, text by text and page by page.
        viewer.printReport(printer);
        test::keepForViewing(printed, QStringLiteral("DemoReportPrinted.pdf"));
        QCOMPARE(test::pdfPageTexts(printed), test::pdfPageTexts(exported));
        QCOMPARE(test::pdfPageTexts(exported).size(), viewer.pageCount());

        const QString rtfPath = m_folder->file(QStringLiteral("export.rtf"));
        viewer.exportToRtf(rtfPath);
        QFile rtf(rtfPath);
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(rtf.readAll());
        QVERIFY(text.startsWith(QLatin1String("{\\rtf1")));
        // Each page is a section of its own: the page breaks where a section ends.
        QCOMPARE(text.count(QLatin1String("\\sect\n")), viewer.pageCount() - 1);
        QVERIFY(text.indexOf(QLatin1String("SURVEY REPORT")) < text.indexOf(QLatin1String("ASSESSMENT OF LOSS")));
        QVERIFY(text.contains(QLatin1String("\\jpegblip"))); // the photographs, as the JPEG they are kept as
        // A reader of RTF gets the page's texts back in their order, the cells of a row
        // separated by tabs.
        QStringList lines;
        for (const QString& cell : rtfToPlainText(text).split(QRegularExpression(QStringLiteral("[\t\n]"))))
            if (!cell.trimmed().isEmpty())
                lines << cell.trimmed();
        const QStringList inOrder{"SAMPLE SURVEYORS", "Sample Surveyors & Loss Assessors", "SURVEY REPORT", "FIN/7",
                                  "ASSESSMENT OF LOSS", "1234.50", "PHOTOGRAPHS", "IMG_001.jpg", "IMG_003.jpg",
                                  "Surveyor & Loss Assessor"};
        qsizetype at = 0;
        for (const QString& expected : inOrder) {
            // Each search starts where the last text was found, so the texts must come in this
            // order; other lines may stand between them. A missing text gives -1 and fails under
            // its own name.
            at = lines.indexOf(expected, at);
            QVERIFY2(at >= 0, qPrintable(expected));
        }
    }

    void viewerExportAsksForTheFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("PDF") << "report.pdf" << "report.pdf" << QByteArray("%PDF");
        QTest::newRow("RTF by its extension") << "report.RTF" << "report.RTF" << QByteArray("{\\rtf1");
        QTest::newRow("no extension is RTF, the type chosen") << "report" << "report.rtf" << QByteArray("{\\rtf1");
        QTest::newRow("cancelled") << "" << "" << QByteArray();
    }
    void viewerExportAsksForTheFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, starts);
        auto layout = prepared();
        ReportViewer viewer;
        viewer.setReportSource(layout.get());
        viewer.viewReport();
        CommonDialogScript dialogs;
        // An empty answer is the cancelled dialog and is passed on empty, since joined to the
        // folder it would name a path.
        dialogs.answer(answer.isEmpty() ? answer : m_folder->file(answer));
        QCOMPARE(viewer.exportReport(), !written.isEmpty());
        // The dialog is shown once in each case, also when it is cancelled.
        QCOMPARE(dialogs.shownTitles(), QStringList{"Export"});
        if (written.isEmpty())
            return;
        QFile file(m_folder->file(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(starts.size()), starts);
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_MAIN(TestDemoReport)
#include "tst_demoreport.moc"
