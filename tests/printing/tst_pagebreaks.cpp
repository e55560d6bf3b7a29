/*
 * Prints layouts again and again under a growing letterhead and checks what stands at the top of
 * the pages. A data row holds the layout names, a fixture and the photo flag; the test opens a
 * folder, calls the fixture, which stores the report and returns the selection formula, and then
 * passes each layout to checkEveryLine. That helper formats the layout 41 times, looks for a fault
 * at the page tops and has qpdf check some of the PDFs. The fixture writes to the database, so the
 * folder must be connected before it is called.
 */
#include "BillFixture.h"
#include "DemoFixture.h"
#include "FinalReportFixture.h"
#include "MiscReportFixture.h"
#include "PageTops.h"
#include "PdfText.h"
#include "ReceiptFixture.h"
#include "ReinspectionReportFixture.h"
#include "SpotReportFixture.h"
#include "TestProgramFolder.h"
#include "ValuationFixture.h"

#include "common/AppState.h"
#include "photos/PhotoSheet.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace vesk;
using namespace vesk::report;

// Makes the report and says which to print.
using Fixture = std::function<QString()>;
// Lets a std::function be a column of test data. The macro has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(Fixture)

namespace {

// Counted inclusively, so a layout is formatted 41 times, with 0 to 40 lines more.
constexpr int MostExtraLines = 40;

// Takes the whole formula rather than a transaction number, because letters, valuations and
// receipts are selected by keys of their own tables.
std::unique_ptr<Report> prepared(const QString& layout, const QString& selection)
{
    std::unique_ptr<Report> report = LayoutCatalog::makeFresh(layout);
    SetReportLocation(*report);
    report->setRecordSelectionFormula(selection);
    return report;
}

// For transaction 125 the result is " {PolicyMaster.Transactionno} =125".
QString byTransaction(qint32 transactionno)
{
    return QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(transactionno);
}

} // namespace

// Every layout of every kind printed from a report that runs over pages, its letterhead
// 0 to 40 lines longer, so that each band in turn meets the foot of a page: no page begins
// with a table's total, a signature parted from what it signs, or a caption whose text is
// empty; and every PDF passes qpdf's check of its structure.
class TestPageBreaks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;

    // A failed QVERIFY in here leaves this function but not its caller, so a caller that goes on
    // to other layouts must ask QTest::currentTestFailed() itself.
    void checkEveryLine(const QString& name, const QString& selection)
    {
        for (int lines = 0; lines <= MostExtraLines; ++lines) {
            // The letterhead is set before the layout is made for this round. The loop ends with
            // 40 lines in place, and the next layout starts again from 0.
            test::letterheadLines(lines);
            std::unique_ptr<Report> layout = prepared(name, selection);
            const RenderedReport r = ReportFormatter(*layout).run();
            QVERIFY2(r.errors.empty(), qPrintable(name));
            // An empty answer means no fault. The message names the layout and the number of
            // lines, which is enough to repeat the one print that failed.
            const QString fault = test::pagesTopFault(*layout, r);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 with %2 lines more: %3").arg(name).arg(lines).arg(fault)));
            // True for 0, 20 and 40 lines, so three PDFs are written per layout, such as
            // FireReport-20.pdf. Starting qpdf for all 41 prints would make the test much slower.
            if (lines % 20 == 0) {
                const QString pdf = m_out.filePath(QStringLiteral("%1-%2.pdf").arg(name).arg(lines));
                writePdf(r, pdf);
                test::keepForViewing(pdf, QFileInfo(pdf).fileName());
                QProcess qpdf;
                qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
                // The result is false when the program cannot be started and also when it runs for
                // more than 60 seconds.
                QVERIFY2(qpdf.waitForFinished(60000), "qpdf is missing: scripts/install-deps installs it");
                // The exit code means something only after a normal exit, so both are asked. qpdf
                // returns a code other than 0 for mere warnings too, and these fail the test as
                // well.
                QVERIFY2(qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0,
                         qPrintable(name + u' ' + QString::fromUtf8(qpdf.readAllStandardOutput())));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_out.isValid()); }
    // A failed check leaves the test early with the photo flag still set, so it is cleared here
    // rather than at the end of the test.
    void cleanup() { PhotoAttachOn = false; }

    void everyPageBeginsSoundly_data()
    {
        QTest::addColumn<QStringList>("layouts");
        // The rows wrap their lambdas in Fixture because a streamed value must have exactly the
        // column's type. Nothing in a lambda runs while the rows are built: no folder is open yet.
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<bool>("photos");
        QStringList bills, finals, spots, reinspections;
        // A new layout joins its kind by its name alone. The first match wins, so a name with
        // "Bill" in it goes to the bills even if it begins like a final report. A name that
        // matches none of the tests is skipped here and needs a row of its own below.
        for (const QString& name : LayoutCatalog::names()) {
            if (name.contains(QLatin1String("Bill"), Qt::CaseInsensitive))
                bills << name;
            else if (name.startsWith(QLatin1String("MotorSpot")))
                spots << name;
            else if (name.startsWith(QLatin1String("Reinspection"), Qt::CaseInsensitive))
                reinspections << name;
            else if (name.startsWith(QLatin1String("MotorFinal")) || name.startsWith(QLatin1String("Painting"))
                     || name == QLatin1String("TATAAIG"))
                finals << name;
        }
        // A fee bill with a row in each of the three expense grids; bill-check lines over pages
        // and no remarks on the bill check.
        QTest::newRow("bills") << bills << Fixture([] {
            test::addBillReport();
            test::addBillCheckLines(30);
            // Without a WHERE clause this clears the remark on all rows, which is fine in a folder
            // made for this one data row.
            DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET FbCRemark = NULL"));
            return byTransaction(test::BillReportNo);
        }) << false;
        // The bill report's covering letter, its text of many paragraphs.
        QTest::newRow("covering letter") << QStringList{QStringLiteral("AttachLetter")} << Fixture([] {
            test::addBillReport();
            // The document stays open while the loop adds 30 paragraphs; the closing \par and
            // brace are added where it is stored.
            QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 We enclose our final survey report.");
            for (int i = 1; i <= 30; ++i)
                rtf += QStringLiteral("\\par Enclosure %1: the repairer's invoice and its bill check.").arg(i);
            DbCon().execute(QStringLiteral("UPDATE LetterAtch SET LetterDesc = ?"), {QVariant(rtf + QStringLiteral("\\par}"))});
            return QStringLiteral(" {LetterAtch.LeterId} =%1").arg(test::billReportLetterId());
        }) << false;
        QTest::newRow("finals") << finals << Fixture([] {
            test::FinalReportFixture::add(2);
            test::FinalReportFixture::addLines(45, 15);
            // Removes the text that belongs to a caption, so that the print includes the case of a
            // caption with nothing under it.
            DbCon().execute(QStringLiteral("UPDATE SpotFinalRegister SET DetailsOfThirdParty = NULL"));
            return byTransaction(test::FinalReportFixture::Transactionno);
        }) << true;
        // The photo sheet of photographs ticked over pages, two to a row.
        QTest::newRow("photo sheet") << QStringList{QStringLiteral("PhotoPrint")} << Fixture([] {
            constexpr int Photos = 15;
            test::FinalReportFixture::add(Photos);
            QList<SheetPhoto> ticked;
            // The number is padded to four digits, so the names run from DSC_0001.jpg to
            // DSC_0015.jpg. Fifteen photographs, two to a row, give seven full rows and a last one
            // with a single photograph.
            for (int i = 1; i <= Photos; ++i)
                ticked.append({QStringLiteral("FINAL_301"), QStringLiteral("DSC_%1.jpg").arg(i, 4, 10, QLatin1Char('0'))});
            PhotoSheet::writeBuffer(test::FinalReportFixture::Transactionno, PhotoSheet::pairRows(ticked));
            return byTransaction(test::FinalReportFixture::Transactionno);
        }) << true;
        QTest::newRow("spots") << spots << Fixture([] {
            test::SpotReportFixture::add(30, 2);
            return byTransaction(test::SpotReportFixture::Transactionno);
        }) << true;
        QTest::newRow("reinspections") << reinspections << Fixture([] {
            test::addReinspectionReport(40);
            return byTransaction(test::ReinspectionTransactionno);
        }) << false;
        QTest::newRow("fire") << QStringList{QStringLiteral("FireReport")} << Fixture([] {
            test::addMiscReports();
            return byTransaction(test::MiscReport::Fire);
        }) << true;
        QTest::newRow("engineering") << QStringList{QStringLiteral("MachiNaryReport")} << Fixture([] {
            test::addMiscReports();
            return byTransaction(test::MiscReport::Engineering);
        }) << false;
        QTest::newRow("miscellaneous") << QStringList{QStringLiteral("EleMach")} << Fixture([] {
            test::addMiscReports();
            return byTransaction(test::MiscReport::Miscellaneous);
        }) << false;
        // An investigation without enclosures, and a theft opinion, on the demonstration report.
        QTest::newRow("opinion and investigation")
            << QStringList{QStringLiteral("TheftOpinReport"), QStringLiteral("Investigationreport")} << Fixture([] {
                   test::addDemoReport(0);
                   DbCon().execute(QStringLiteral("UPDATE Invistigation SET enclose = NULL"));
                   // Both layouts of this row print the same report, number 125.
                   return byTransaction(125);
               })
            << false;
        // A motor valuation letter of many items.
        QTest::newRow("motor valuation") << QStringList{QStringLiteral("MotorValu")} << Fixture([] {
            // The letter is stored while the formula is being built, as its id comes from the same
            // call.
            return QStringLiteral(" {ValuationMaster.ValuationID} =%1")
                .arg(test::motorLetter(QStringLiteral("450000"), std::nullopt, 40));
        }) << false;
        // A receipt settling many reports.
        QTest::newRow("receipt") << QStringList{QStringLiteral("ReceiptReport")} << Fixture([] {
            test::ReceiptFolder::addOffice();
            QList<int> reports;
            // Fifty reports of 118 each, 100 and 18, come to 5900, the amount of the cheque that
            // settles them.
            for (int t = 101; t <= 150; ++t) {
                test::ReceiptFolder::addReport(t, QStringLiteral("FIN/%1").arg(t), QStringLiteral("Insured %1").arg(t), 118,
                                               18, {100, 18});
                reports << t;
            }
            return QStringLiteral(" {Receipt.Reciptno} =%1")
                .arg(ReceiptStore::saveReceipt(test::ReceiptFolder::cheque(QStringLiteral("5900")), reports));
        }) << false;
    }
    void everyPageBeginsSoundly()
    {
        QFETCH(QStringList, layouts);
        QFETCH(Fixture, fixture);
        QFETCH(bool, photos);
        // Lives for one data row and is destroyed on an early return too. It is declared before
        // the fixture is called, since the fixture stores its rows through this connection.
        test::TestProgramFolder folder;
        folder.connect();
        const QString selection = fixture();
        // Set after the fixture and before the first layout is made, so all layouts of the row
        // print with the same setting.
        PhotoAttachOn = photos;
        for (const QString& name : layouts) {
            checkEveryLine(name, selection);
            // Stops at the first layout that fails; without this the loop would go on, because the
            // failed check only left checkEveryLine.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Apart from the table of rows because it uses a ValuationFolder in place of the folder the
    // rows share. The selection goes by the id that saving the letter returns.
    void aValuationLetterBeginsSoundly()
    {
        test::ValuationFolder folder;
        const qint32 id = MachineLetterStore::save(test::machineLetter(), test::tenMachines()).id;
        checkEveryLine(QStringLiteral("ValuationMachnERY"), QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
    }
};

QTEST_MAIN(TestPageBreaks)
#include "tst_pagebreaks.moc"
