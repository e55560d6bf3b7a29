#include "LayoutRuns.h"
#include "PdfText.h"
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

using namespace vesk;
using namespace vesk::report;

namespace {

constexpr qint32 T = 501;

QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 ") + body + QStringLiteral("\\par}");
}

void exec(const char* sql, const QVariantList& values = {})
{
    DbCon().execute(QString::fromUtf8(sql), values);
}

// A saved re-inspection report of a repaired car with three parts examined, one of them
// without its salvage, and its firm's letterhead.
void addReport(int parts)
{
    Transaction rows;
    exec("UPDATE TitelMaster SET Companyname = 'PATEL & SHAH SURVEYORS', Licence = 'SLA-31902 valid up to 31/03/2027',"
         " HeaderLeft = ?, HeaderRight = ?, Footer = ? WHERE CompId = 1",
         {rtf(QStringLiteral("7 Ashram Road, Navrangpura\\par Ahmedabad 380009")),
          rtf(QStringLiteral("\\qr Phone 079 2658 4400\\par\\qr patelshah@example.in")),
          rtf(QStringLiteral("\\qc Branches at Vadodara and Surat"))});
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'The New India Assurance Co. Ltd.')");
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, City)"
         " VALUES (21, 11, '210300', 'DO-III', 'Ahmedabad')");
    exec("INSERT INTO Make (Makeno, Make) VALUES (31, 'Tata Motors')");
    exec("INSERT INTO Model (Modlno, Makeno, Model) VALUES (41, 31, 'Nexon')");
    exec("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, PolicyIssuAuth, Subject, PolicyNo,"
         " Claimno, PeriodFromdate, Periodtodate, Branchautocode, Companycode, INSURED, INSUREDADDRESS, Hpawith, Hpaddress,"
         " Dateandtimeofaccident, Dateandtimeofsurvey1, Dateandtimeofsurvey, Placeofsurvy, Othertext, PersonDuringSurvey,"
         " Remark, CompID, Shiftto, PolicyCode)"
         " VALUES (?, 7, 'RI-7/2026', '2026-03-14', 'Divisional Office III, Ahmedabad', 'GJ-01-KT-2290',"
         " '210300/31/25/01234', 'NIA/MOT/2026/8812', '2025-04-01', '2026-03-31', 21, 11, 'Kiran Bhailal Parmar',"
         " '12 Satellite Road, Ahmedabad 380015', 'Bank of Baroda', 'Ellisbridge branch', '2026-01-10', '2026-03-12',"
         " '11:30 AM', 'Shree Motors workshop, Naroda', 'Shree Motors', 'Mr. Mehul Shah, works manager', ?, 1, 'RIN', 3)",
         {T, rtf(QStringLiteral("I have re-inspected the vehicle and found the repairs done as per the final survey report."))});
    exec("INSERT INTO Reinspection (Transactionno, Repnotext, Makeno, Modlno, MakeModalyear, RegistereNo, chassisno, enginno,"
         " Surveyors, ODOMITER, ReinspectionHeading, classofVehicle)"
         " VALUES (?, 'MF-41/2026 Dated 02/02/2026', 31, 41, '2022', 'GJ-01-KT-2290', 'MAT612345A9K00077', '475IDI09XYZ',"
         " 'R. K. Shah', '21,400 km', ?, 'Private car')",
         {T, rtf(QStringLiteral("In pursuant to the instruction received from the insurer I had been to the repairer's "
                                "workshop to re-inspect the captioned vehicle."))});
    const char* names[] = {"Front bumper", "Head lamp assembly RH", "Bonnet"};
    for (int i = 0; i < parts; ++i)
        exec("INSERT INTO Reinspectionpartdetails (transactionno, partname, partreplaced, salvage_available, remark)"
             " VALUES (?, ?, 1, ?, ?)",
             {T, QString::fromLatin1(names[i % 3]), i != 1, i == 1 ? QString("Salvage not produced") : QString()});
    rows.commit();
}

} // namespace

// The four re-inspection layouts print a saved re-inspection report: its particulars, the
// parts found, the heading and the conclusion, on pages that read as the golden files keep.
class TestReinspectionLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    static std::unique_ptr<Report> prepared(const QString& name)
    {
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =501"));
        return layout;
    }

    static void addLayoutRows()
    {
        QTest::addColumn<QString>("layout");
        for (const QString& name : ReinspectionFamily::layoutNames())
            QTest::newRow(qPrintable(name)) << name;
    }

private Q_SLOTS:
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
        Report* kept = LayoutCatalog::layout(layout);
        QVERIFY(kept && kept->isInitialized());
        QVERIFY(dynamic_cast<ReinspectionFamily*>(kept));
        QVERIFY(!isUnavailableLayout(layoutOrUnavailable(layout)));
    }

    void pdfTextMatchesGolden_data() { addLayoutRows(); }
    void pdfTextMatchesGolden()
    {
        QFETCH(QString, layout);
        addReport(3);
        auto report = prepared(layout);
        const RenderedReport r = test::runLayout(*report);
        QVERIFY(r.errors.empty());
        QVERIFY2(test::textsCovering(r).isEmpty(), qPrintable(test::textsCovering(r)));
        const QString pdf = m_folder->file(layout + QStringLiteral(".pdf"));
        writePdf(r, pdf);
        test::keepForViewing(pdf, layout + QStringLiteral(".pdf"));
        const QString all = test::pdfPageTexts(pdf).join(QStringLiteral("\n--- page ---\n")) + u'\n';
        const QString diff = test::compareWithGolden(layout + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Texts stored as rich text print as their words.
    void richTextsPrintAsTheirWords_data() { addLayoutRows(); }
    void richTextsPrintAsTheirWords()
    {
        QFETCH(QString, layout);
        addReport(3);
        QVERIFY(!test::storeTextsAsRtf(T).isEmpty());
        auto report = prepared(layout);
        const RenderedReport r = test::runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        QCOMPARE(test::rtfCodesIn(text), QStringList());
    }

    // A report without parts prints all the same, without the parts table.
    void aReportWithoutPartsPrints()
    {
        addReport(0);
        auto report = prepared(QStringLiteral("reinspection"));
        const RenderedReport r = test::runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        QVERIFY(text.contains(QStringLiteral("GJ-01-KT-2290")));
        QVERIFY(!text.contains(QStringLiteral("Part Name")));
    }
};

QTEST_MAIN(TestReinspectionLayouts)
#include "tst_reinspectionlayouts.moc"
