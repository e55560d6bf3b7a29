/*
 * Prints the eight spot layouts from a test database that is made anew for each test row, and
 * checks the result as objects in a RenderedReport or as text in a PDF. A typical test changes the
 * stored data or the global photo switch, makes a layout with prepared(), runs it and compares
 * what was printed with golden files, stored values or fixed numbers. Where the catalogue's kept
 * instances matter, a test takes them from LayoutCatalog::layout() instead. init() and cleanup()
 * renew the folder and turn the switch off, so the data of one row does not reach the next.
 */
#include "DemoFixture.h"
#include "LayoutRuns.h"
#include "ParticularValues.h"
#include "PdfText.h"
#include "StoredRtf.h"
#include "TextOverlaps.h"
#include "SpotReportFixture.h"
#include "TestProgramFolder.h"

#include "common/AppState.h"
#include "motor/PrintFactsStore.h"
#include "motor/PrintPreparation.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/UnavailableLayout.h"
#include "printing/layouts/MotorSpotFamily.h"

#include <QFile>
#include <QTest>

using namespace vesk;
using namespace vesk::report;
using vesk::test::runLayout;

namespace {

constexpr qint32 T = test::SpotReportFixture::Transactionno;
// The 401 is written out and has to equal the fixture's Transactionno; T follows the fixture by
// itself, this text does not.
const QString Selection = QStringLiteral(" {PolicyMaster.Transactionno} =401");

// The eight layouts of the spot list.
const QStringList& spotLayouts()
{
    static const QStringList names{"MotorSpotReportGujrat1", "MotorSpotReportGujrat2",  "MotorSpotReportIRDA1",
                                   "MotorSpotReportIRDA2",   "MotorSpotHUBSystem",      "MotorSpotReportClassic5",
                                   "MotorSpotReportClassic6", "MotorSpotReportClassic7"};
    return names;
}

bool isHub(const QString& layout)
{
    return layout == QLatin1String("MotorSpotHUBSystem");
}

void addLayoutRows()
{
    QTest::addColumn<QString>("layout");
    for (const QString& name : spotLayouts())
        QTest::newRow(qPrintable(name)) << name;
}

// The file names and the pictures the photo rows printed.
struct PhotoRows
{
    QStringList files;
    int pictures = 0;
};

// The section's name comes from the layout's design. Every field in that section is taken for a
// file name, so another field added to a photo row would upset the lists the tests expect.
PhotoRows photoRows(const RenderedReport& r, const QString& layout)
{
    PhotoRows rows;
    for (const PlacedObject* o : r.objectsOf(QString::fromLatin1(motorSpotDesign(layout).sections->photoRow))) {
        if (o->kind == ObjectKind::Field)
            rows.files << o->text;
        // A picture object can be placed without a picture in it, as for a file that cannot be
        // read, and such a one is not counted.
        if (o->kind == ObjectKind::Picture && o->picture)
            ++rows.pictures;
    }
    return rows;
}

} // namespace

class TestSpotLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Gives the test its own instance, so that suppressed sections, fonts and designed places set
    // on it do not stay in the catalogue.
    static std::unique_ptr<Report> prepared(const QString& name)
    {
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(Selection);
        return layout;
    }

private Q_SLOTS:
    // Runs before each data row, not just once for each test. The two photographs that the photo
    // tests count on come from this fixture.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::SpotReportFixture::add(3, 2);
        PhotoAttachOn = false;
    }
    // Qt Test calls this after a failed row as well, so a test may return early with the switch
    // on.
    void cleanup()
    {
        PhotoAttachOn = false;
        m_folder.reset();
    }

    void everyEntryPrintsARealLayout_data() { addLayoutRows(); }
    void everyEntryPrintsARealLayout()
    {
        QFETCH(QString, layout);
        QVERIFY(LayoutCatalog::has(layout));
        // Asking the catalogue twice must give the same pointer:
        // damageLinesFollowThePrintPreparation, for one, sets the selection on a kept layout and
        // relies on the print preparation reaching that very instance.
        Report* kept = LayoutCatalog::layout(layout);
        QVERIFY(kept && kept->isInitialized());
        QCOMPARE(kept->name(), layout);
        QCOMPARE(LayoutCatalog::layout(layout), kept);
        QVERIFY(dynamic_cast<MotorSpotFamily*>(kept));
        QVERIFY(!isUnavailableLayout(layoutOrUnavailable(layout)));
    }

    void pdfTextMatchesGolden_data() { addLayoutRows(); }
    void pdfTextMatchesGolden()
    {
        QFETCH(QString, layout);
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString pdf = m_folder->file(layout + QStringLiteral(".pdf"));
        writePdf(r, pdf);
        test::keepForViewing(pdf, layout + QStringLiteral(".pdf"));
        const QStringList pages = test::pdfPageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        // The marker between pages makes a text that moves to another page show as a difference
        // even when the words stay the same.
        const QString all = pages.join(QStringLiteral("\n--- page ---\n")) + u'\n';
        const QString diff = test::compareWithGolden(layout + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Every value the report's first pages, its end remark and its enclosures hold prints,
    // once, also where it is stored as rich text; the print names no layout and leaves no
    // separator without its values.
    void everyStoredValuePrintsOnce_data()
    {
        // The signature's place is the place of survey; the Gujrat letters' subject names the vehicle.
        QTest::addColumn<QString>("layout");
        // Names the columns whose values may stand in a second place as well, for the reasons
        // above; everyStoredValuePrintsOnce hands them to pageFaults.
        QTest::addColumn<QStringList>("alsoElsewhere");
        const QString place = QStringLiteral("PolicyMaster.Placeofsurvy");
        for (const QString& name : spotLayouts())
            QTest::newRow(qPrintable(name))
                << name
                << (name.startsWith(QLatin1String("MotorSpotReportGujrat"))
                        ? QStringList{place, QStringLiteral("SpotFinalRegister.RegistereNo")}
                        : QStringList{place});
    }
    void everyStoredValuePrintsOnce()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, alsoElsewhere);
        const QList<test::ParticularValue> values = test::spotParticulars() + test::spotEndRemarks();
        QCOMPARE(test::rowsWithoutValue({QStringLiteral("SF1"), QStringLiteral("SP2")}, values), QStringList{});
        // Once as typed, once as rich-text boxes store the same texts.
        for (const bool rich : {false, true}) {
            // The second pass rewrites the texts in the same database, so the typed ones have to
            // be printed first. The check on the result makes sure that the pass has rich text to
            // print.
            if (rich)
                QVERIFY(!test::storeTextsAsRtf(T).isEmpty());
            auto report = prepared(layout);
            const RenderedReport r = runLayout(*report);
            QVERIFY(r.errors.empty());
            const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
            QCOMPARE(test::rtfCodesIn(text), QStringList());
            const QStringList faults = test::pageFaults(text, values, alsoElsewhere);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
        }
    }

    void emptyPeriodsPrintNoSeparator_data() { addLayoutRows(); }
    void emptyPeriodsPrintNoSeparator()
    {
        QFETCH(QString, layout);
        // The periods are emptied before the layout runs, so a separator that still prints stands
        // there without its values.
        test::clearPeriods(T);
        auto report = prepared(layout);
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        const QStringList stray = test::straySeparators(text);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral(" | "))));
    }

    void laidOutObjectsMatchGolden_data() { addLayoutRows(); }
    // Works on the RenderedReport itself, without a PDF. Its golden file has "Objects" in the
    // name, as pdfTextMatchesGolden already uses the layout's name with .txt.
    void laidOutObjectsMatchGolden()
    {
        QFETCH(QString, layout);
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = runLayout(*report);
        QStringList pages;
        for (int p = 0; p < r.pageCount(); ++p)
            pages << r.describePage(p).join(u'\n');
        const QString diff = test::compareWithGolden(layout + QStringLiteral("Objects.txt"),
                                                     pages.join(QStringLiteral("\n--- page ---\n")) + u'\n');
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // With the layout's own fonts and with the report kind's font the preview gives them.
    void noTextCoversAnother_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("reportFonts");
        for (const QString& name : spotLayouts()) {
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
            // The policy code in the statement and the 2 passed to ApplyReportFonts belong
            // together, and the font has to be stored before it is applied.
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = 2"));
            ApplyReportFonts(*report, 2);
        }
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QStringList covering = test::coveringTexts(r);
        QVERIFY2(covering.isEmpty(), qPrintable(covering.join(u'\n')));
    }

    // Through the print preparation, on the program's instances: no damage line, no damage
    // section; one line added, the section prints with it.
    void damageLinesFollowThePrintPreparation_data() { addLayoutRows(); }
    void damageLinesFollowThePrintPreparation()
    {
        QFETCH(QString, layout);
        // The kept instance is needed because setSpotSections is given no report and works on the
        // program's own. The location is set here again, since each row has a new folder.
        Report& kept = *LayoutCatalog::layout(layout);
        SetReportLocation(kept);
        kept.setRecordSelectionFormula(Selection);
        const QString damageLines = QString::fromLatin1(motorSpotDesign(layout).sections->damageLines);
        // Runs the layout again at each call and joins the texts of the objects whose names start
        // with Damage, with a bar between them. When none is placed, the result is empty.
        const auto damageText = [&] {
            QStringList texts;
            const RenderedReport r = runLayout(kept);
            for (const RenderedPage& page : r.pages)
                for (const PlacedObject& o : page.objects)
                    if (o.name.startsWith(QLatin1String("Damage")))
                        texts << o.text;
            return texts.join(u'|');
        };

        DbCon().execute(QStringLiteral("DELETE FROM SpotSheet3"));
        // hasSpotLines answers from the stored lines, so the preparation has to be repeated after
        // each change to SpotSheet3.
        PrintPreparation::setSpotSections(PrintFactsStore::hasSpotLines(T));
        QVERIFY(kept.section(damageLines).suppress());
        QCOMPARE(damageText(), QString());

        DbCon().execute(QStringLiteral("INSERT INTO SpotSheet3 (Transactionno, SRNO, Heading, Description) VALUES (?, 1, ?, ?)"),
                        {T, QStringLiteral("Bonnet"), QStringLiteral("Dented at the front edge.")});
        PrintPreparation::setSpotSections(PrintFactsStore::hasSpotLines(T));
        QVERIFY(!kept.section(damageLines).suppress());
        const QString shown = damageText();
        // The bars show that number, heading and description are neighbours in the print. The
        // first bar asks for something in front of them.
        QVERIFY2(shown.contains(QStringLiteral("|1|Bonnet|Dented at the front edge.")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("DAMAGE")), qPrintable(shown));
    }

    void photographsPrintOnlyWhileAttached_data() { addLayoutRows(); }
    void photographsPrintOnlyWhileAttached()
    {
        QFETCH(QString, layout);
        auto report = prepared(layout);
        // One instance is printed with the switch off, on and off again, so the switch has to
        // count at each run and no picture may stay from the run before.
        QCOMPARE(photoRows(runLayout(*report), layout).pictures, 0);
        QVERIFY(!test::allText(runLayout(*report)).contains(QStringLiteral("PHOTOGRAPHS")));
        PhotoAttachOn = true;
        const PhotoRows shown = photoRows(runLayout(*report), layout);
        QCOMPARE(shown.pictures, 2);
        QCOMPARE(shown.files, (QStringList{"IMG_001.jpg", "IMG_002.jpg"}));
        PhotoAttachOn = false;
        QCOMPARE(photoRows(runLayout(*report), layout).pictures, 0);
    }

    // A row without a file name and a row whose file was deleted print nothing; a row whose
    // file cannot be read goes to the engine as an error and prints without a picture, never
    // with the row's before it.
    void photoRowsByTheStrictRule_data() { addLayoutRows(); }
    void photoRowsByTheStrictRule()
    {
        QFETCH(QString, layout);
        // Rows 3 to 5 join the fixture's two, and then three of the five are spoiled: 1 loses its
        // name, 2 its file, and 5 gets bytes that are no picture. That leaves 3, 4 and 5 to print,
        // with pictures for 3 and 4 and one error for 5.
        for (int i = 3; i <= 5; ++i) {
            const QString file = QStringLiteral("IMG_00%1.jpg").arg(i);
            test::writePhoto(m_folder->file(QStringLiteral("Photo/SPOT_401/") + file), i);
            test::addPhotoRow(T, QStringLiteral("SPOT_401"), file);
        }
        DbCon().execute(QStringLiteral("UPDATE phototransaction SET Filename1 = '' WHERE Filename1 = 'IMG_001.jpg'"));
        QVERIFY(QFile::remove(m_folder->file(QStringLiteral("Photo/SPOT_401/IMG_002.jpg"))));
        QFile broken(m_folder->file(QStringLiteral("Photo/SPOT_401/IMG_005.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a photograph");
        broken.close();
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = runLayout(*report);
        const PhotoRows rows = photoRows(r, layout);
        QCOMPARE(rows.files, (QStringList{"IMG_003.jpg", "IMG_004.jpg", "IMG_005.jpg"}));
        QCOMPARE(rows.pictures, 2);
        QCOMPARE(int(r.errors.size()), 1);
        QCOMPARE(r.errors.front().section, QString::fromLatin1(motorSpotDesign(layout).sections->photoRow));
        const auto last = r.objectsOf(QString::fromLatin1(motorSpotDesign(layout).sections->photoRow));
        // Ends as the picture object of the last row, IMG_005.jpg. It has to be there and be
        // empty; a picture in it could only be one kept from an earlier row.
        const PlacedObject* lastPicture = nullptr;
        for (const PlacedObject* o : last)
            if (o->kind == ObjectKind::Picture)
                lastPicture = o;
        QVERIFY(lastPicture && !lastPicture->picture);
    }

    // HUB's letterhead and remarks print whatever a caller set; the others keep what was set.
    void sectionsSetToPrint_data() { addLayoutRows(); }
    void sectionsSetToPrint()
    {
        QFETCH(QString, layout);
        auto report = prepared(layout);
        const QString remarks = QString::fromLatin1(isHub(layout) ? "Section14" : "Section6");
        report->section(QStringLiteral("Section1")).setSuppress(true);
        report->section(remarks).setSuppress(true);
        const RenderedReport r = runLayout(*report);
        // Both sections were suppressed above, so objects from them are expected in HUB and in no
        // other layout.
        QCOMPARE(!r.objectsOf(QStringLiteral("Section1")).empty(), isHub(layout));
        QCOMPARE(!r.objectsOf(remarks).empty(), isHub(layout));
    }

    // A spot report has no final second page: HUB's join of it keeps the report.
    void hubPrintsWithoutTheFinalSecondPage()
    {
        // States the condition the test is about: with a row in FinalSheet2, the join might find a
        // match and the texts below would prove nothing.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM FinalSheet2")).toInt(), 0);
        auto report = prepared(QStringLiteral("MotorSpotHUBSystem"));
        const RenderedReport r = runLayout(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::allText(r);
        for (const char* shown : {"MS-7/2014", "GJ-01-KT-2290", "NIA/MOT/2014/8812", "Kiran Bhailal Parmar", "Front door, right"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    // The pair, designed as A at 1000 wide 4000 and B wide 3000: False gives A 1900 wide and
    // B from 3000 to 5000; True puts B at 1000 with A as wide as B. Every pass starts from
    // the design, so a second pass gives the same.
    void pairFollowsTheDesignAtEveryPass_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("oneLine");
        for (const QString& name : spotLayouts()) {
            QTest::newRow(qPrintable(name + QStringLiteral(" side by side"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" one place"))) << name << true;
        }
    }
    void pairFollowsTheDesignAtEveryPass()
    {
        QFETCH(QString, layout);
        QFETCH(bool, oneLine);
        const MotorSpotDesign& design = motorSpotDesign(layout);
        // secondSource is a table and a column with a dot between, and section(u'.', 1) gives what
        // follows the dot. An empty value stored in that column is what puts the pair in one
        // place.
        const QString second = QString::fromLatin1(design.secondSource).section(u'.', 1);
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET %1 = %2").arg(second, QLatin1String(oneLine ? "''" : "'Second line'")));
        auto report = prepared(layout);
        ReportObject& a = report->object(QString(), QString::fromLatin1(design.first));
        ReportObject& b = report->object(QString(), QString::fromLatin1(design.second));
        // B is designed at 5200, where neither case expects it, so the test cannot pass on a B
        // that was not moved. Tops and heights stay as the layout has them.
        a.setDesignedRect(QRect(1000, a.top(), 4000, a.height()));
        b.setDesignedRect(QRect(5200, b.top(), 3000, b.height()));
        // Placed rectangles include the left margin and designed ones do not: with a margin of
        // 720, an object designed at 1000 is placed at 1720.
        const int margin = report->document().margins().left();
        for (int pass = 0; pass < 2; ++pass) {
            // New for each pass: a pair object that does not print leaves an empty rectangle at 0,
            // which fails the comparisons below.
            QRect placedA, placedB;
            const RenderedReport rendered = runLayout(*report);
            for (const PlacedObject* o : rendered.objectsOf(QString::fromLatin1(design.sections->pairSection))) {
                if (o->name == QLatin1String(design.first))
                    placedA = o->rect.translated(-margin, 0);
                if (o->name == QLatin1String(design.second))
                    placedB = o->rect.translated(-margin, 0);
            }
            QCOMPARE(placedA.left(), 1000);
            if (oneLine) {
                QCOMPARE(placedB.left(), 1000);
                QCOMPARE(placedA.width(), 3000);
                QCOMPARE(placedB.width(), 3000);
            } else {
                // A takes 1000 to 2900, which leaves 100 before B. B ends at 5000, the right edge
                // that A was designed with, 1000 + 4000, so the two share A's designed place.
                QCOMPARE(placedA.width(), 1900);
                QCOMPARE(placedB.left(), 3000);
                QCOMPARE(placedB.left() + placedB.width(), 5000);
            }
        }
    }
};

QTEST_MAIN(TestSpotLayouts)
#include "tst_spotlayouts.moc"
