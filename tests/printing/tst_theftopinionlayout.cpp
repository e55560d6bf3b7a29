/*
 * Fills a database with one theft opinion, renders the TheftOpinReport layout from it and checks
 * what was printed. Before each test a new program folder is connected and given the rows and two
 * photographs; the test then changes what it is about, makes a layout with prepared() and renders
 * it with runLayout. Changes to rows, files or PhotoAttachOn must come before the rendering to
 * have an effect. PhotoAttachOn is a global shared by the tests, so it is put back to false before
 * and after each one.
 */
#include "DemoFixture.h"
#include "LayoutRuns.h"
#include "PdfText.h"
#include "StoredRtf.h"
#include "TestProgramFolder.h"
#include "TextOverlaps.h"

#include "common/AppState.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportOutput.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/behaviours/OpinionNote.h"

#include <QFile>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

namespace {

// Ties the fixture together: the policy, opinion and photo rows and the selection formula use this
// number. The folder name THEFT_126 spells it out as text, so a change here must be made there
// too.
constexpr int Theft = 126;

// Wraps plain text in a small RTF document. Line feeds become paragraph codes, so "a\nb" ends as
// "a\par b\par}". Backslashes and braces are not escaped, so the text passed in must hold none.
QString rtfOf(const QString& text)
{
    // The blank after \fs20 and after each \par ends the RTF code; without it the first letters of
    // the following text would be read as part of the code.
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") +
           QString(text).replace(u'\n', QStringLiteral("\\par ")) + QStringLiteral("\\par}");
}

// A saved theft opinion with its insurer, vehicle, texts and two photographs, on the demo letterhead.
void addTheftOpinion()
{
    test::addDemoReport(0);
    // The rows are linked by fixed keys: branch 7 belongs to company 3 and model 5 to make 2. The
    // policy row below refers to 3 and 7, the opinion row to 5.
    DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (3, 'Oriental Insurance Co. Ltd.')"));
    DbCon().execute(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1,"
                                   " BranchAddress2, City) VALUES (7, 3, '141100', 'Divisional Office', 'Ring Road',"
                                   " 'Near Udhna Darwaja', 'Surat')"));
    DbCon().execute(QStringLiteral("INSERT INTO Make (Makeno, Make) VALUES (2, 'Maruti Suzuki')"));
    DbCon().execute(QStringLiteral("INSERT INTO Model (Modlno, Makeno, Model) VALUES (5, 2, 'Swift VXI')"));
    // PolicyCode, the last value, is 4: the same number by which noTextCoversAnother picks its
    // Fontsettings row. The dates are fixed, so the golden text does not change with the day of
    // the run.
    DbCon().execute(QStringLiteral(
        "INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, PolicyNo, Claimno, PeriodFromdate,"
        " Periodtodate, INSURED, INSUREDADDRESS, SumInsured, Dateandtimeofaccident, Placeofsurvy, Companycode,"
        " Branchautocode, CompID, Shiftto, PolicyCode) VALUES (?, 3, 'TO-3/2026', '2026-11-20', '2311/31/2026/884',"
        " 'MC-4471', '2026-02-01', '2027-01-31', 'Ketan Desai', '22 Ghod Dod Road, Surat', 420000, '2026-11-04',"
        " 'Surat', 3, 7, 1, 'OPI', 4)"),
                    {Theft});
    // The opinion is stored as rich text while the remark, enclosures and description are bound as
    // plain text, so the one row holds both forms.
    const QString opinion = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 The insured Maruti Suzuki Swift VXI was registered on "
        "12/03/2015 and stolen on 04/11/2026 at Adajan, Surat. From our enquiries in the local market of second hand "
        "vehicles and with dealers, its market value at the time of theft may have been about Rs. 3,10,000.\\par}");
    // The five bound values follow the order of the question marks: transaction, opinion, remark,
    // enclosures, description. A column moved in the list needs its value moved as well.
    DbCon().execute(QStringLiteral(
        "INSERT INTO TheftOpinion (Transactionno, RegistereNo, dateofregistration, chassisno, enginno, Modlno,"
        " MakeModalyear, typeofbody, SeatingCapacity, RegisterOwnerName, RegisterAddress, AboutOpinion, NaofPolicestation,"
        " Refrance, PoliceCaseno, DeclareDvalue, AssessedRs, Valuofstolen, PlaceofAccident, Remark, Enclose, Description)"
        " VALUES (?, 'GJ05 AB 1234', '2015-03-12', 'MA3EHKD1S00123456', 'K12MN1234567', 5, '2015', 'Hatchback', '5',"
        " 'Ketan Desai', '22 Ghod Dod Road, Surat', ?, 'Adajan Police Station', 'Letter MC-4471 of 08/11/2026',"
        " 'I-118/2026', '4,20,000', 310000, '3,10,000', 'Adajan, Surat', ?, ?, ?)"),
                    {Theft, opinion, QStringLiteral("Both keys were handed over by the insured."),
                     QStringLiteral("1) Copy of F.I.R.\n2) Copy of registration certificate"),
                     QStringLiteral("OUR OPINION IS BASED UPON:-\n1) Make and Model of the Stolen Vehicle\n"
                                    "2) Year of make")});
    // The number is padded to three digits, giving IMG_001.jpg and IMG_002.jpg;
    // photographsPrintOnRequest removes the second by its literal name. A photograph consists of a
    // file and a row, which is what lets that test take away one without the other.
    for (int i = 1; i <= 2; ++i) {
        const QString file = QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        test::writePhoto(programPath(QStringLiteral("Photo/THEFT_126/") + file), i);
        test::addPhotoRow(Theft, QStringLiteral("THEFT_126"), file);
    }
}

} // namespace

// Qt Test calls init and cleanup around every test function and around each data row of it, so
// each row starts from a newly filled fixture.
class TestTheftOpinionLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Makes the layout, points it at its data and limits it to the one transaction, but leaves the
    // rendering to the caller, who owns the result. That leaves room to change the layout in
    // between, as noTextCoversAnother does with its fonts.
    static std::unique_ptr<Report> prepared()
    {
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(QStringLiteral("TheftOpinReport"));
        SetReportLocation(*layout);
        // Gives " {PolicyMaster.Transactionno} =126", the same form, leading blank included, that
        // tst_previewrules expects of LayoutChoice::reportSelection.
        layout->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(Theft));
        return layout;
    }

private Q_SLOTS:
    // The folder has to be connected before addTheftOpinion runs, because that inserts through
    // DbCon() and writes its photographs below programPath().
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        addTheftOpinion();
        PhotoAttachOn = false;
    }
    // Runs after a failed test too, so a check that returns early cannot leave PhotoAttachOn set
    // for the next test.
    void cleanup()
    {
        PhotoAttachOn = false;
        m_folder.reset();
    }

    // Compares the rendering twice, as the text read back from the PDF and as a description of the
    // placed objects. The errors are looked at first, so that a failed rendering is not reported
    // as a long difference from the golden text.
    void theOpinionMatchesGolden()
    {
        PhotoAttachOn = true;
        auto layout = prepared();
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(QStringLiteral("theft.pdf")), QStringLiteral("TheftOpinReport"));
        const QString textDiff = test::compareWithGolden(QStringLiteral("TheftOpinReport.txt"), text);
        QVERIFY2(textDiff.isEmpty(), qPrintable(textDiff));
        const QString objectDiff =
            test::compareWithGolden(QStringLiteral("TheftOpinReportObjects.txt"), test::describedPages(r));
        QVERIFY2(objectDiff.isEmpty(), qPrintable(objectDiff));
    }

    // The note prints without the openings it started with, unless the surveyor finished them;
    // the declared value prints as money, as the sum insured above it.
    void theNotePrintsWithoutItsUnfinishedOpenings_data()
    {
        // "printed" must appear in Section25 and "left" must not. An empty "printed" asks for an
        // empty section, an empty "left" asks for nothing.
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("left");
        const QString stock = opinionNoteLines().join(u'\n');
        QTest::newRow("as it started") << stock << "OUR OPINION IS BASED UPON:-" << "i.e.";
        QTest::newRow("as rich text") << rtfOf(stock) << "1) Make and Model of the Stolen Vehicle" << "i.e.";
        // With a date and an amount filled in, the line stays whole, "i.e." included, so this row
        // names nothing that has to be gone.
        QTest::newRow("finished") << "Market value of vehicle at the time of theft i.e. as on 04/11/2026 Rs. 3,10,000."
                                  << "i.e. as on 04/11/2026" << "";
        QTest::newRow("only the openings") << opinionNoteLines().mid(0, 2).join(u'\n') << "" << "i.e.";
    }
    void theNotePrintsWithoutItsUnfinishedOpenings()
    {
        QFETCH(QString, note);
        QFETCH(QString, printed);
        QFETCH(QString, left);
        DbCon().execute(QStringLiteral("UPDATE TheftOpinion SET Description = ? WHERE Transactionno = ?"), {note, Theft});
        auto layout = prepared();
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        const QString section = test::sectionText(r, QStringLiteral("Section25"));
        QVERIFY2(section.contains(printed), qPrintable(section));
        // Every string contains the empty string, so without this condition the "finished" row
        // would fail.
        if (!left.isEmpty())
            QVERIFY2(!section.contains(left), qPrintable(section));
        // Decides the "only the openings" row: its "printed" is empty, which the contains check
        // above accepts for any section.
        QCOMPARE(section.isEmpty(), printed.isEmpty());
        // The fixture stores the declared value as the text '4,20,000', and it is expected here as
        // 420000.00.
        QCOMPARE(test::sectionText(r, QStringLiteral("Section18")), QStringLiteral("12.|Value declared by the insured ₹|:|420000.00"));
    }

    // Texts stored as rich text print as their words.
    void richTextsPrintAsTheirWords()
    {
        // An empty result would mean that no text was turned into RTF, and the check for leftover
        // codes could then pass without having tested anything.
        QVERIFY(!test::storeTextsAsRtf(Theft).isEmpty());
        auto layout = prepared();
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(QStringLiteral("theft.pdf")), QString());
        QCOMPARE(test::rtfCodesIn(text), QStringList());
    }

    // The photographs print only while the preview's "Photo Attach" is on, a missing file
    // leaving out its row.
    void photographsPrintOnRequest_data()
    {
        QTest::addColumn<bool>("attach");
        QTest::addColumn<bool>("removeOne");
        QTest::addColumn<int>("photos");
        QTest::newRow("attach off") << false << false << 0;
        QTest::newRow("attach on") << true << false << 2;
        QTest::newRow("one file gone") << true << true << 1;
    }
    void photographsPrintOnRequest()
    {
        QFETCH(bool, attach);
        QFETCH(bool, removeOne);
        QFETCH(int, photos);
        // Only the file goes; its database row stays, so the layout still meets a photograph it
        // cannot load.
        if (removeOne)
            QVERIFY(QFile::remove(programPath(QStringLiteral("Photo/THEFT_126/IMG_002.jpg"))));
        PhotoAttachOn = attach;
        auto layout = prepared();
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        int printed = 0;
        // Each comparison adds 0 or 1. A Picture1 object without a picture is not counted, so an
        // empty frame does not pass for a photograph.
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                printed += o.name == QLatin1String("Picture1") && o.picture != nullptr;
        QCOMPARE(printed, photos);
    }

    // With the layout's own fonts and with the report kind's font the preview gives them.
    void noTextCoversAnother_data()
    {
        QTest::addColumn<bool>("reportFonts");
        QTest::newRow("own fonts") << false;
        QTest::newRow("report fonts") << true;
    }
    void noTextCoversAnother()
    {
        QFETCH(bool, reportFonts);
        // With the photographs on, their pages take part in the search for overlaps.
        PhotoAttachOn = true;
        auto layout = prepared();
        if (reportFonts) {
            // The font row is set before ApplyReportFonts is called for the same code 4, and both
            // come before the rendering, so the overlaps are measured with the changed fonts.
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = 4"));
            ApplyReportFonts(*layout, 4);
        }
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        const QStringList covering = test::coveringTexts(r);
        QVERIFY2(covering.isEmpty(), qPrintable(covering.join(u'\n')));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in a source file rather
// than a header.
QTEST_MAIN(TestTheftOpinionLayout)
#include "tst_theftopinionlayout.moc"
