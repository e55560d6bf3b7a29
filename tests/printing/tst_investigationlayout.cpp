/*
 * Prints the investigation report of one saved fire claim and compares it with stored golden
 * texts. init builds a new program folder, connects to its database and lets
 * addInvestigationReport fill in letterhead, insurer, policy, findings and photo rows; prepared
 * then makes a separate copy of the layout limited to that transaction, which the printing tests
 * render. The catalogue test looks at the kept layout and renders nothing. PhotoAttachOn is
 * global, so a test that wants photographs sets it before rendering, and both init and cleanup
 * turn it off.
 */
#include "DemoFixture.h"
#include "LayoutRuns.h"
#include "PdfText.h"
#include "StoredRtf.h"
#include "TestProgramFolder.h"

#include "common/AppState.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportOutput.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "printing/UnavailableLayout.h"

#include <QFile>
#include <QTest>

using namespace vesk;
using namespace vesk::report;
using vesk::test::runLayout;

namespace {

// The number appears again as text in prepared's selection formula and in the INV_57 folder name,
// so all of these must change together.
constexpr qint32 T = 57;

// Wraps the body in a minimal RTF document. The body may carry its own codes such as \par or \qc;
// nothing is escaped here, so a literal brace or backslash must be escaped by the caller.
QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 ") + body + QStringLiteral("\\par}");
}

void exec(const char* sql, const QVariantList& values = {})
{
    DbCon().execute(QString::fromUtf8(sql), values);
}

// A saved investigation report of a fire claim: the firm's letterhead, the insurer and its
// office, the particulars, the report's text, findings and enclosures, and three
// photographs of which the last one's file is gone.
void addInvestigationReport()
{
    // The rows are written in one transaction that ends with the commit at the bottom; an exec
    // that throws before that leaves the fixture uncommitted.
    Transaction fixture;
    test::createPhotoTransactionTable();
    exec("UPDATE TitelMaster SET Companyname = 'KULKARNI & ASSOCIATES', Licence = 'SLA-22871 valid up to 31/03/2016',"
         " FirstLine = ?, HeaderLeft = ?, HeaderRight = ?, Footer = ? WHERE CompId = 1",
         {rtf(QStringLiteral("\\qc Insurance Surveyors, Loss Assessors and Investigators")),
          rtf(QStringLiteral("14 Fergusson College Road\\par Pune 411004")),
          rtf(QStringLiteral("\\qr Phone 020 2553 1180\\par\\qr kulkarni.assoc@example.in")),
          rtf(QStringLiteral("\\qc Offices at Mumbai and Nashik"))});
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'The Oriental Insurance Co. Ltd.')");
    // Branch 21 belongs to company 11; the policy row below refers to both numbers, which ties the
    // report to this insurer and office.
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1, City)"
         " VALUES (21, 11, '141200', 'DO-II', 'Oriental House, Shivaji Nagar', 'Pune')");
    exec("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, Companycode, Branchautocode, PolicyNo,"
         " Policycover, PeriodFromdate, Periodtodate, SumInsured, Claimno, INSURED, INSUREDADDRESS, AccidentTheft,"
         " Dateandtimeofaccident, TotalClaimAmount, dateofAlltmentofSurvey1, Dateandtimeofsurvey1, Placeofsurvy,"
         " PersonPresentDurngSurv, SurveyedBy, Remark, CompID, Shiftto, PolicyCode)"
         " VALUES (?, 3, 'IN-3/2014', '2014-09-02', 11, 21, '141200/11/2014/3321', 'Standard Fire', '2014-04-01',"
         " '2015-03-31', 4500000, 'OIC/FIRE/0091', 'Shree Traders', 'Gala 7, Market Yard, Pune 411037', 'Fire',"
         " '2014-08-12', 1875000, '2014-08-14', '2014-08-16', 'Market Yard, Pune',"
         " 'Mr. R. Shah (proprietor), Mr. P. Joshi (neighbour)', 'S. Kulkarni', ?, 1, 'INV', 5)",
         {T, rtf(QStringLiteral("On the instructions of the insurer we visited the premises of the insured and "
                                "investigated the cause and circumstances of the fire.\\par We met the persons "
                                "named above and examined the books of account."))});
    exec("INSERT INTO Invistigation (Transactionno, Address3, Invistigationof, Ref, Dear, Description, enclose)"
         " VALUES (?, 'Gala 7, Market Yard, Pune', 'Fire at the godown of Shree Traders', ?, 'The Claims Manager', ?, ?)",
         {T, rtf(QStringLiteral("Your letter OIC/CL/2014/771 of 13/08/2014")),
          rtf(QStringLiteral("The fire started in the electrical panel of the godown; the fire brigade's report agrees. "
                             "We found no sign of a deliberate act.\\par The stock claimed agrees with the books.")),
          rtf(QStringLiteral("1. Fire brigade report\\par 2. Photographs (3)"))});
    for (int i = 1; i <= 3; ++i) {
        const QString file = QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        // Files are written for 1 and 2 only, while all three get a row, so IMG_003.jpg is the
        // photograph whose file is gone. The number is padded to three digits: 1 gives
        // IMG_001.jpg.
        if (i < 3)
            test::writePhoto(programPath(QStringLiteral("Photo/INV_57/") + file), i);
        test::addPhotoRow(T, QStringLiteral("INV_57"), file);
    }
    fixture.commit();
}

// The file names of the photo rows that were printed, in the order they were placed. A suppressed
// row places no objects and so leaves no name.
QStringList photoFiles(const RenderedReport& r)
{
    QStringList files;
    for (const PlacedObject* o : r.objectsOf(QStringLiteral("Subreport1_Section10")))
        if (o->kind == ObjectKind::Field && o->name == QLatin1String("Filename1"))
            files << o->text;
    return files;
}

} // namespace

// The printed investigation report on a saved report, compared with its golden pages.
class TestInvestigationLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Makes a layout owned by the caller, so the location and formula set here stay off the
    // pointer that LayoutCatalog::layout hands out.
    static std::unique_ptr<Report> prepared()
    {
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(QStringLiteral("Investigationreport"));
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =57"));
        return layout;
    }

private Q_SLOTS:
    void init()
    {
        // The order matters: connect needs the folder, and the fixture writes its rows through
        // that connection and its photo files under the program folder.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        addInvestigationReport();
        PhotoAttachOn = false;
    }
    void cleanup()
    {
        PhotoAttachOn = false;
        m_folder.reset();
    }

    void theCatalogHoldsTheLayout()
    {
        Report* kept = LayoutCatalog::layout(QStringLiteral("Investigationreport"));
        QVERIFY(kept && kept->isInitialized());
        QVERIFY(!isUnavailableLayout(layoutOrUnavailable(QStringLiteral("Investigationreport"))));
    }

    void pagesMatchGolden()
    {
        // Set before the run, so that the photographs are part of the compared pages.
        PhotoAttachOn = true;
        auto report = prepared();
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        QCOMPARE(test::textsCovering(r), QString());
        const QString pdf = m_folder->file(QStringLiteral("Investigationreport.pdf"));
        writePdf(r, pdf);
        test::keepForViewing(pdf, QStringLiteral("Investigationreport.pdf"));
        const QStringList pages = test::pdfPageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        // The page marker makes a text that moves to another page show up as a difference, even
        // when the words stay the same.
        const QString all = pages.join(QStringLiteral("\n--- page ---\n")) + u'\n';
        QString diff = test::compareWithGolden(QStringLiteral("Investigationreport.txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = test::compareWithGolden(QStringLiteral("InvestigationreportObjects.txt"), test::describedPages(r));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The photographs print only with "Photo Attach" on, a photograph whose file is gone
    // leaving out its row.
    // Texts stored as rich text print as their words.
    void richTextsPrintAsTheirWords()
    {
        // The returned list must not be empty, else no text would have been turned into RTF and
        // the check below would pass without testing anything.
        QVERIFY(!test::storeTextsAsRtf(T).isEmpty());
        auto report = prepared();
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(QStringLiteral("rich.pdf")), QString());
        QCOMPARE(test::rtfCodesIn(text), QStringList());
    }

    void photographsFollowPhotoAttach_data()
    {
        QTest::addColumn<bool>("attach");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("off") << false << QStringList{};
        QTest::newRow("on") << true << QStringList{"IMG_001.jpg", "IMG_002.jpg"};
    }
    void photographsFollowPhotoAttach()
    {
        QFETCH(bool, attach);
        QFETCH(QStringList, files);
        PhotoAttachOn = attach;
        auto report = prepared();
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        QCOMPARE(photoFiles(r), files);
        // The heading must go together with the rows: with photographs off, neither a file name
        // nor the word PHOTOGRAPHS may print.
        QCOMPARE(test::allText(r).contains(QStringLiteral("PHOTOGRAPHS")), attach);
    }
};

QTEST_MAIN(TestInvestigationLayout)
#include "tst_investigationlayout.moc"
