#include "DemoFixture.h"
#include "LayoutRuns.h"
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

namespace {

constexpr qint32 Fire = 571;
constexpr qint32 Engineering = 572;
constexpr qint32 Miscellaneous = 573;
constexpr qint32 Bare = 574; // a fire report with particulars only

QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + body + QStringLiteral("\\par}");
}

void exec(const char* sql, const QVariantList& values = {})
{
    DbCon().execute(QString::fromUtf8(sql), values);
}

void addPolicy(qint32 t, const QVariantList& values)
{
    exec("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, Companycode, Branchautocode, PolicyNo,"
         " PeriodFromdate, Periodtodate, Claimno, INSURED, INSUREDADDRESS, Dateandtimeofaccident, Dateandtimeofsurvey1,"
         " Placeofsurvy, PersonPresentDurngSurv, SurveyedBy, Remark, LessExcess, LessSalvage, CompID, Shiftto, PolicyCode)"
         " VALUES (?, ?, ?, ?, 11, 21, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)",
         QVariantList{t} + values);
}

void addMem(qint32 t, const QVariantList& values)
{
    exec("INSERT INTO MachEleMast (Transactionno, INSTRUCTION, INCIDENCE, SuminsuredText, SumInsureForDamage,"
         " ReinstementValue, ReinstementValueText, SrnoofDamage, TypeOFPolicy, Othercoverage, OthercoverageLabel,"
         " LessexcessText, LessSalvageTExt, LessUnderinsured, UIPercentage, AssHed, AssDesc, LEssDepText, TypeOfRisk, Dep,"
         " Perielsifcovered, PropertyInsured, NetlossTExt, Totallloss, Totallosstext, TotallosValue, LEssDep,"
         " LessSalvageTotalloss, LessUIPercentage, LEssExcessTotlos)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         QVariantList{t} + values);
}

void addNarrative(qint32 t, int hedId, int srno, const QString& text)
{
    exec("INSERT INTO MachEleTran (Transactionno, HedId, Srno, Description, Description2) VALUES (?, ?, ?, ?, ?)",
         {t, hedId, srno, text, rtf(QString(text).replace(u'\n', QStringLiteral("\\par ")))});
}

void addLine(qint32 t, int srno, const QString& details, double claimed, double assessed, double depreciable)
{
    exec("INSERT INTO MMEEBAssessment (Transactionno, Srno, Details, Details2, Claimed, Assessed, xdep)"
         " VALUES (?, ?, ?, ?, ?, ?, ?)",
         {t, srno, details, rtf(details), claimed, assessed, depreciable});
}

QVariant none()
{
    return QVariant(QMetaType::fromType<QString>());
}

// A fire, an engineering and a miscellaneous report of a surveyors' firm in Pune, each with
// its particulars, narrative under the kind's headings and loss lines; the fire report
// with two photographs, the miscellaneous one on the total-loss basis too; and a fire report
// with particulars only.
void addReports()
{
    Transaction fixture;
    test::createPhotoTransactionTable();
    exec("UPDATE TitelMaster SET Companyname = 'KULKARNI & ASSOCIATES', Licence = 'SLA-22871 valid up to 31/03/2028',"
         " FirstLine = ?, HeaderLeft = ?, HeaderRight = ?, Footer = ? WHERE CompId = 1",
         {rtf(QStringLiteral("\\qc Insurance Surveyors and Loss Assessors")),
          rtf(QStringLiteral("14 Fergusson College Road\\par Pune 411004")),
          rtf(QStringLiteral("\\qr Phone 020 2553 1180\\par\\qr kulkarni.assoc@example.in")),
          rtf(QStringLiteral("\\qc Offices at Mumbai and Nashik"))});
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'The Oriental Insurance Co. Ltd.')");
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1, City)"
         " VALUES (21, 11, '141200', 'DO-II', 'Oriental House, Shivaji Nagar', 'Pune')");
    const char* headings[][3] = {{"1", "Occupancy and construction of the premises", "FIR"},
                                 {"2", "Cause of the fire", "FIR"},
                                 {"3", "Fire fighting and the extent of the damage", "FIR"},
                                 {"4", "Description of the machine", "ENG"},
                                 {"5", "Cause of the breakdown", "ENG"},
                                 {"6", "Repairs carried out", "ENG"},
                                 {"7", "Nature of the loss", "MIS"},
                                 {"8", "Cause of the loss", "MIS"}};
    for (const auto& h : headings)
        exec("INSERT INTO HeadingMaster (HedId, Heading, Shiftto, DefaSrno) VALUES (?, ?, ?, ?)",
             {QString::fromLatin1(h[0]).toInt(), QString::fromLatin1(h[1]), QString::fromLatin1(h[2]),
              QString::fromLatin1(h[0]).toInt()});

    addPolicy(Fire, {41, "FI-41/2026", "2026-09-18", "141200/11/2026/771", "2026-04-01", "2027-03-31", "OIC/FIRE/0091",
                     "Shree Ganesh Textiles", "Gala 7, Market Yard, Pune 411037", "2026-08-12", "2026-08-14",
                     "Market Yard, Pune", none(), "S. Kulkarni",
                     rtf(QStringLiteral("The insured has co-operated fully during the survey. The claim papers are "
                                        "complete.")),
                     10000, 42000, "FIR", 8});
    addMem(Fire, {"Instructions received from the Divisional Office by telephone on 12/08/2026, confirmed by letter "
                  "OIC/CL/2026/771 of 13/08/2026.",
                  "A fire broke out in the godown of the insured at about 02:30 hours on 12/08/2026. The fire brigade "
                  "was called and put out the fire by 05:00 hours.",
                  "Sum insured on stock and building", 2500000, 3125000, "Value of stock and building at risk", none(),
                  "Standard Fire and Special Perils Policy", none(), none(),
                  "Excess of Rs. 10,000 under the policy.", "Burnt yarn sold to a scrap dealer for Rs. 42,000.",
                  "The stock and building were insured for Rs. 25,00,000 against a value at risk of Rs. 31,25,000.",
                  20, "Assessment of the loss", rtf(QStringLiteral("We assessed the loss on the basis of the stock "
                                                                  "records and the repair estimates, as follows.")),
                  "Depreciation of 15% on the building repairs and wiring, by their age.", "Godown", 15,
                  "Fire, lightning, explosion", "Stock of cotton yarn and the godown building",
                  "Loss Adjustment :", 0, "Loss Adjustment on Total Loss Basis :", none(), none(), none(), none(),
                  none()});
    addNarrative(Fire, 1, 1, "The godown is a single storey building of brick walls with a roof of asbestos sheets, used "
                             "for storing cotton yarn in bales.");
    addNarrative(Fire, 2, 2, "The fire started from a short circuit in the main switchboard; the fire brigade's report "
                             "agrees.");
    addNarrative(Fire, 3, 3, "");
    addLine(Fire, 1, QStringLiteral("Cotton yarn, 120 bales burnt and wetted"), 850000, 712500, 0);
    addLine(Fire, 2, QStringLiteral("Repairs to the roof and the plaster of the godown"), 240000, 0, 186000);
    addLine(Fire, 3, QStringLiteral("Electrical wiring and the switchboard"), 65000, 0, 48500);
    for (int i = 1; i <= 2; ++i) {
        const QString file = QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        test::writePhoto(programPath(QStringLiteral("Photo/FIRE_571/") + file), i);
        test::addPhotoRow(Fire, QStringLiteral("FIRE_571"), file);
    }

    addPolicy(Engineering, {12, "EN-12/2026", "2026-10-05", "141200/44/2026/120", "2026-01-01", "2026-12-31",
                            "OIC/MB/0033", "Precision Auto Components Pvt. Ltd.", "Plot 18, MIDC Bhosari, Pune 411026",
                            "2026-09-21", "2026-09-23", "MIDC Bhosari, Pune", "Mr. A. Patil (maintenance manager)",
                            "S. Kulkarni", none(), 5000, 2500, "ENG", 7});
    addMem(Engineering, {none(), "The spindle motor of the CNC lathe stopped while running and smoke came out of its "
                                 "terminal box.",
                         none(), 1800000, 1800000, none(), "CNC-LT-2291", "Machinery Breakdown Policy",
                         "Deterioration of stock", "Other cover", none(), none(), none(), 0, none(), none(), none(),
                         "Machine shop", 10, "Breakdown", "CNC lathe, make Ace Micromatic", "Loss Adjustment :", 0,
                         none(), none(), none(), none(), none(), none()});
    addNarrative(Engineering, 4, 4, "CNC turning centre, make Ace Micromatic, model LT-20, installed in 2019.");
    addNarrative(Engineering, 5, 5, "Failure of the winding insulation of the spindle motor by a voltage surge.");
    addNarrative(Engineering, 6, 6, "The motor was rewound and its bearings replaced by the authorised service centre.");
    addLine(Engineering, 1, QStringLiteral("Rewinding of the spindle motor"), 185000, 0, 142000);
    addLine(Engineering, 2, QStringLiteral("Bearings of the spindle motor"), 36000, 0, 28800);
    addLine(Engineering, 3, QStringLiteral("Labour for dismantling and refitting"), 25000, 21000, 0);

    addPolicy(Miscellaneous, {5, "MI-5/2026", "2026-11-02", "141200/48/2026/051", "2026-06-01", "2027-05-31",
                              "OIC/EEI/0007", "Sai Diagnostics", "Shop 3, Karve Road, Pune 411038", "2026-10-19",
                              "2026-10-21", "Karve Road, Pune", none(), "S. Kulkarni", none(), 2500, 0, "MIS", 6});
    addMem(Miscellaneous, {none(), "Lightning struck near the clinic on 19/10/2026 and the UPS system failed.", none(),
                           300000, none(), none(), none(), "Electronic Equipment Insurance Policy", none(), none(),
                           none(), none(), none(), 0, none(), none(), none(), "Diagnostic centre", 20, none(),
                           "UPS system 10 kVA", "Loss Adjustment :", 1, "Loss Adjustment on Total Loss Basis :", 145000,
                           20, 4000, 0, 2500});
    addNarrative(Miscellaneous, 7, 7, "The UPS system of 10 kVA was found burnt inside.");
    addLine(Miscellaneous, 1, QStringLiteral("Repair of the UPS system: power board and batteries"), 60000, 0, 48000);

    addPolicy(Bare, {42, "FI-42/2026", "2026-09-20", none(), "2026-04-01", "2027-03-31", "OIC/FIRE/0092",
                     "Shree Traders", "Gala 9, Market Yard, Pune 411037", none(), none(), none(), none(), none(), none(),
                     none(), none(), "FIR", 8});
    fixture.commit();
}

// The text the first placed object of that name prints; empty when none is placed.
QString printedField(const RenderedReport& r, const QString& name)
{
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
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        addReports();
        PhotoAttachOn = false;
    }
    void cleanup()
    {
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
        Report* kept = LayoutCatalog::layout(name);
        QVERIFY(kept && kept->isInitialized());
        QVERIFY(!isUnavailableLayout(layoutOrUnavailable(name)));
    }

    void pagesMatchGolden_data()
    {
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
        QCOMPARE(test::textsCovering(r), QString());
        const QString pdf = m_folder->file(name + QStringLiteral(".pdf"));
        writePdf(r, pdf);
        test::keepForViewing(pdf, name + QStringLiteral(".pdf"));
        const QStringList pages = test::pdfPageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        const QString all = pages.join(QStringLiteral("\n--- page ---\n")) + u'\n';
        QString diff = test::compareWithGolden(name + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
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
        DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = ?"),
                        {policyCode});
        auto report = prepared(name, transactionno);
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
        Report* kept = LayoutCatalog::layout(name);
        QVERIFY(kept);
        SetReportLocation(*kept);
        for (const int t : {withText, without, withText}) {
            kept->setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} = %1").arg(t));
            const RenderedReport r = runLayout(*kept);
            QVERIFY(r.errors.empty());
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
        QVERIFY(test::storeTextsAsRtf(transactionno).size() > 10);
        PhotoAttachOn = true;
        auto report = prepared(name, transactionno);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        QCOMPARE(test::rtfCodesIn(text), QStringList());
        QVERIFY2(text.contains(typed), qPrintable(text));
    }

    // A loss line stored without a description or an amount prints no row.
    void anEmptyLossLinePrintsNoRow()
    {
        exec("INSERT INTO MMEEBAssessment (Transactionno, Srno, Details, Details2, Claimed, Assessed, xdep)"
             " VALUES (?, 2, '', ?, 0, 0, 0)",
             {Miscellaneous, rtf(QString())});
        auto report = prepared(QStringLiteral("EleMach"), Miscellaneous);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        int rows = 0;
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Subreport1_Section2")))
            rows += o->name == QLatin1String("Srno");
        QCOMPARE(rows, 1);
    }

    // Particulars without a value are left out and the rest numbered without gaps; a fire
    // report whose loss lines the opener hid prints neither them nor the adjustment.
    void reportWithParticularsOnly()
    {
        auto report = prepared(QStringLiteral("FireReport"), Bare);
        report->section(QStringLiteral("Section15")).setSuppress(true);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        QVERIFY(text.contains(QStringLiteral("Shree Traders")));
        QVERIFY(!text.contains(QStringLiteral("Date of survey")));
        QVERIFY(!text.contains(QStringLiteral("NET LIABILITY")));
        QVERIFY(!text.contains(QStringLiteral("INSTRUCTIONS")));
        QVERIFY(!text.contains(QStringLiteral("OUR FINDINGS")));
        QCOMPARE(printedField(r, QStringLiteral("Pol3No")), QString());
        QCOMPARE(test::sectionText(r, QStringLiteral("Pol5")), QStringLiteral("3.|Period of insurance|:|01/04/2026 to 31/03/2027"));
    }
};

QTEST_MAIN(TestMiscReportLayouts)
#include "tst_miscreportlayouts.moc"
