/*
 * Runs five final report layouts against a program folder and database set up anew for each test
 * row, and checks what they print. The table in regionals() gives each layout's section and
 * subreport names, so one test body serves all of them. A test usually changes the database, the
 * files or a flag, prepares the layout, runs it, and then inspects the placed objects or the text
 * of the PDF. Some tests run the same report several times, because a pass must not leave traces
 * in the next. PhotoAttachOn is a global switch for the photographs, set before a run and put back
 * to off around each test.
 */
#include "FinalLayoutRuns.h"
#include "FinalReportFixture.h"
#include "ParticularValues.h"
#include "PdfText.h"
#include "StoredRtf.h"
#include "TestProgramFolder.h"

#include "common/AppState.h"
#include "motor/PrintPreparation.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/SplitFieldWidth.h"
#include "printing/layouts/IrdaFinalFamily.h"
#include "printing/layouts/MotorFinalReportGujrat1.h"
#include "printpreview/LayoutChoice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <map>

using namespace vesk;
using namespace vesk::report;

namespace {

// Each layout with its final-list entry and the sections and subreports its rules address.
struct Regional
{
    // The name in LayoutCatalog, and also the stem of the golden and PDF file names.
    const char* name;
    // The text of the final list, from which LayoutChoice finds the layout's name.
    const char* entry;
    const char* lossSection;
    // The section of the main report; it must hold no objects while photographs are not attached.
    const char* photoSection;
    // Joined with "_Section10" to address the photograph rows, for example Subreport1_Section10.
    const char* photoSubreport;
    // Where INSURED and INSUREDADDRESS share one place.
    const char* pairSection;
    const char* summary; // the assessment summary's subreport
    QSize paper;         // twips
};

// There are 1440 twips to an inch: 210 x 297 mm here, and 8.5 x 14 inches for Legal.
const QSize A4(11906, 16838);
const QSize Legal(12240, 20160);

const std::vector<Regional>& regionals()
{
    // Built at the first call and kept until the program ends, so the references regional() hands
    // out stay valid.
    static const std::vector<Regional> all{
        {"MotorFinalReportGujrat1", "Gujrat Format", "Section9", "Section41", "Subreport1", "Section1", "Subreport5", A4},
        {"MotorFinalHUBSystem", "HUB System Report", "Section20", "Section21", "Subreport4", "Section11", "Subreport3", A4},
        {"MotorFinalReportClassic5_L", "Classic 5 Legal", "Section20", "Section25", "Subreport4", "Section11", "Subreport3",
         Legal},
        {"MotorFinalReportClassic5_A4", "Classic 5 A4", "Section20", "Section21", "Subreport4", "Section11", "Subreport3", A4},
        {"MotorFinalReportClassic6", "Classic 6", "Section20", "Section21", "Subreport4", "Section11", "Subreport3", A4},
    };
    return all;
}

const Regional& regional(const QString& name)
{
    // Taken by reference because the entry itself is returned; a copy would be gone after the
    // return.
    for (const Regional& r : regionals())
        if (name == QLatin1String(r.name))
            return r;
    // An unknown name is a mistake in the tests, and there is no entry to return, so the program
    // ends here.
    qFatal("no layout %s", qPrintable(name));
}

// Gives a test one row for each layout, named after it. Many of the _data functions below consist
// of this call alone.
void addLayoutRows()
{
    QTest::addColumn<QString>("layout");
    for (const Regional& r : regionals())
        QTest::newRow(r.name) << QString::fromLatin1(r.name);
}

// Separates the one layout with a class and section numbering of its own from the four that belong
// to IrdaFinalFamily.
bool isGujrat(const QString& layout)
{
    return layout == QLatin1String("MotorFinalReportGujrat1");
}

} // namespace

class TestRegionalFinalLayouts : public QObject
{
    Q_OBJECT

    static std::unique_ptr<MotorFinalLayout> prepared(const QString& name) { return test::preparedFinalLayout(name); }
    // May be called again on the same report; several tests change the data or a flag between two
    // calls and compare what is printed.
    static RenderedReport run(Report& layout) { return test::runLayout(layout); }

private Q_SLOTS:
    // QtTest calls this before each test row, so a row may spoil the database and the photograph
    // files freely. The folder has to exist and be connected before the fixture can add its rows.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::FinalReportFixture::add(3);
        PhotoAttachOn = false;
    }
    // Runs after a failed row too, so the switch does not stay on for the next one. The folder is
    // released here because the assignment in init() would otherwise build the new one while the
    // old one still stands.
    void cleanup()
    {
        PhotoAttachOn = false;
        m_folder.reset();
    }

    // The final list's entry opens the built layout, of its own class, kept once.
    void entryOpensItsLayout_data() { addLayoutRows(); }
    void entryOpensItsLayout()
    {
        QFETCH(QString, layout);
        QCOMPARE(LayoutChoice::reportLayout(true, QString::fromLatin1(regional(layout).entry)), layout);
        QVERIFY(LayoutCatalog::has(layout));
        // The catalogue keeps the layout and hands out a plain pointer; asking a second time must
        // give the same object.
        Report* kept = LayoutCatalog::layout(layout);
        QVERIFY(kept && kept->isInitialized());
        QCOMPARE(kept->name(), layout);
        QCOMPARE(LayoutCatalog::layout(layout), kept);
        // The two casts divide the layouts: each is either the Gujrat class or a member of the
        // IRDA family, never both.
        QCOMPARE(dynamic_cast<MotorFinalReportGujrat1*>(kept) != nullptr, isGujrat(layout));
        QCOMPARE(dynamic_cast<IrdaFinalFamily*>(kept) != nullptr, !isGujrat(layout));
        QVERIFY(!dynamic_cast<MotorFinalLayout*>(kept)->IsLossHide);
    }

    // The print preparation's loss flag reaches every one of them.
    void printPreparationSetsTheirLossFlag()
    {
        // Ends with false on purpose: the catalogue's layouts live on after this test, and
        // entryOpensItsLayout() expects their flag to be off.
        for (bool hide : {true, false}) {
            PrintPreparation::setLossHide(hide);
            for (const Regional& r : regionals())
                QCOMPARE(dynamic_cast<MotorFinalLayout*>(LayoutCatalog::layout(r.name))->IsLossHide, hide);
        }
    }

    // Only the sections of each layout's numbering; Gujrat has all of its 89.
    void sectionsKeepTheLayoutsNumbering_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QList<int>>("numbers");
        // Both ends are included and the skipped numbers left out: range(1, 25, {15, 24}) gives 23
        // numbers.
        const auto range = [](int from, int to, QList<int> skip = {}) {
            QList<int> n;
            for (int i = from; i <= to; ++i)
                if (!skip.contains(i))
                    n << i;
            return n;
        };
        QTest::newRow("Gujrat") << "MotorFinalReportGujrat1" << range(1, 89);
        QTest::newRow("HUB") << "MotorFinalHUBSystem" << range(1, 27);
        QTest::newRow("Classic5_L") << "MotorFinalReportClassic5_L" << range(1, 25, {15, 24});
        QTest::newRow("Classic5_A4") << "MotorFinalReportClassic5_A4" << range(1, 23, {18});
        QTest::newRow("Classic6") << "MotorFinalReportClassic6" << range(1, 25);
    }
    void sectionsKeepTheLayoutsNumbering()
    {
        QFETCH(QString, layout);
        QFETCH(QList<int>, numbers);
        auto report = LayoutCatalog::makeFresh(layout);
        // Strange names are collected first, so that a failure shows all of them at once.
        QStringList outside;
        int found = 0;
        for (const auto& s : report->document().sections()) {
            // Cuts off the seven letters of "Section", so "Section14" gives 14. A name without a
            // number gives 0, which no list contains.
            const int n = s->name().mid(7).toInt();
            if (!s->name().startsWith(QLatin1String("Section")) || !numbers.contains(n))
                outside << s->name();
            ++found;
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u' ')));
        // For the other layouts a missing section is accepted, only a strange one is not. Here the
        // count is needed too, since the check above would pass with sections missing.
        if (isGujrat(layout))
            QCOMPARE(found, 89);
    }

    void printsOnItsPaper_data() { addLayoutRows(); }
    void printsOnItsPaper()
    {
        QFETCH(QString, layout);
        // The paper is read from the finished run and not from the design, so it is the size the
        // pages really have.
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QCOMPARE(r.pageSize, regional(layout).paper);
    }

    void pdfTextMatchesGolden_data() { addLayoutRows(); }
    void pdfTextMatchesGolden()
    {
        QFETCH(QString, layout);
        // Switched on before the report is prepared, so that the golden text includes the
        // photograph pages.
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString all = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), layout + QStringLiteral(".pdf"));
        // Asked for apart from the golden text, so a lost rupee sign or page number is reported by
        // name and would be noticed even if the golden file lacked it as well.
        QVERIFY2(all.contains(QStringLiteral("Estimated ₹")), "the rupee sign prints");
        QVERIFY2(all.contains(QStringLiteral("Page 1 of ")), "page numbers print");
        // An empty answer means that the texts agree; otherwise it is the message shown.
        const QString diff = test::compareWithGolden(layout + QStringLiteral(".txt"), all);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Every value the report's first pages, its end remark and its enclosures hold prints,
    // once, also where it is stored as rich text; the print names no layout and leaves no
    // separator without its values.
    void everyStoredValuePrintsOnce_data()
    {
        // The signature's place is the place of survey; the letters' opening lines name the
        // insurer, or the vehicle, the claim and the insured, again.
        QTest::addColumn<QString>("layout");
        // Values, written as table and column, that may appear again in other places and so are
        // exempt from the rule of printing once.
        QTest::addColumn<QStringList>("alsoElsewhere");
        const QString place = QStringLiteral("PolicyMaster.Placeofsurvy");
        const QStringList subject{place, QStringLiteral("PolicyMaster.Claimno"), QStringLiteral("SpotFinalRegister.RegistereNo")};
        QTest::newRow("MotorFinalReportGujrat1") << QStringLiteral("MotorFinalReportGujrat1")
                                                 << QStringList{place, QStringLiteral("PolicyMaster.Companycode")};
        QTest::newRow("MotorFinalHUBSystem") << QStringLiteral("MotorFinalHUBSystem") << QStringList{place};
        QTest::newRow("MotorFinalReportClassic5_L") << QStringLiteral("MotorFinalReportClassic5_L") << subject;
        QTest::newRow("MotorFinalReportClassic5_A4") << QStringLiteral("MotorFinalReportClassic5_A4") << subject;
        QTest::newRow("MotorFinalReportClassic6") << QStringLiteral("MotorFinalReportClassic6")
                                                  << subject + QStringList{QStringLiteral("PolicyMaster.INSURED")};
    }
    void everyStoredValuePrintsOnce()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, alsoElsewhere);
        const QList<test::ParticularValue> values = test::finalParticulars() + test::finalEndRemarks();
        // Checked before any printing: a value that the stored rows leave empty could not be
        // missed on the page, and the test would prove nothing about it.
        QCOMPARE(test::rowsWithoutValue({QStringLiteral("SF1"), QStringLiteral("FP2")}, values), QStringList{});
        // Once as typed, once as rich-text boxes store the same texts.
        for (const bool rich : {false, true}) {
            // The texts are rewritten in the database itself, so the plain pass has to come first.
            if (rich)
                QVERIFY(!test::storeTextsAsRtf(test::FinalReportFixture::Transactionno).isEmpty());
            auto report = prepared(layout);
            const RenderedReport r = run(*report);
            QVERIFY(r.errors.empty());
            const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
            // No formatting code of the stored rich text may reach the page as readable text.
            QCOMPARE(test::rtfCodesIn(text), QStringList());
            const QStringList faults = test::pageFaults(text, values, alsoElsewhere);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
        }
    }

    void emptyPeriodsPrintNoSeparator_data() { addLayoutRows(); }
    void emptyPeriodsPrintNoSeparator()
    {
        QFETCH(QString, layout);
        // Cleared before the layout is prepared, so that the run finds periods without their dates
        // and any separator still printed stands alone.
        test::clearPeriods(test::FinalReportFixture::Transactionno);
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        const QStringList stray = test::straySeparators(text);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral(" | "))));
    }

    // Each photograph prints with its file name, as its row holds it, for its caption.
    void photoCaptionsAreTheRowsFileNames_data() { addLayoutRows(); }
    void photoCaptionsAreTheRowsFileNames()
    {
        QFETCH(QString, layout);
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        const QString text = test::pdfText(r, m_folder->file(layout + QStringLiteral(".pdf")), QString());
        // Finds captions that count the photographs, such as "Photograph 1" or "Photographs2",
        // which must not appear. The message shows the surroundings, from 40 characters before the
        // match.
        static const QRegularExpression numbered(QStringLiteral("Photogra\\w*\\s*\\d"));
        QVERIFY2(!text.contains(numbered), qPrintable(text.mid(text.indexOf(numbered) - 40, 80)));
        // Exactly once: neither missing nor repeated under another photograph.
        for (const char* file : {"DSC_0001.jpg", "DSC_0002.jpg", "DSC_0003.jpg"})
            QCOMPARE(text.count(QLatin1String(file)), 1);
    }

    void laidOutObjectsMatchGolden_data() { addLayoutRows(); }
    void laidOutObjectsMatchGolden()
    {
        QFETCH(QString, layout);
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        // Compares the placed objects rather than the text read from the PDF, against a golden
        // file of its own with "Objects" in its name.
        const QString diff = test::compareWithGolden(layout + QStringLiteral("Objects.txt"), test::describedPages(r));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // No two texts of a page cover each other and none runs off the page, with the layout's
    // own fonts and with the report kind's font that the preview gives every text.
    void noTextCoversAnother_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("reportFonts");
        for (const Regional& r : regionals()) {
            // Two rows for each layout, ten in all; the suffix keeps their names distinct.
            QTest::newRow(qPrintable(QString::fromLatin1(r.name) + QStringLiteral(" own fonts"))) << r.name << false;
            QTest::newRow(qPrintable(QString::fromLatin1(r.name) + QStringLiteral(" report fonts"))) << r.name << true;
        }
    }
    void noTextCoversAnother()
    {
        QFETCH(QString, layout);
        QFETCH(bool, reportFonts);
        PhotoAttachOn = true;
        auto report = prepared(layout);
        if (reportFonts) {
            // The stored font is changed first and then applied under the same code, 1. Both
            // happen before the run, because the layout must be measured with the fonts it prints.
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = 1"));
            ApplyReportFonts(*report, 1);
        }
        const RenderedReport r = run(*report);
        QVERIFY(r.errors.empty());
        // Holds a description of the texts at fault, and is empty when there are none.
        const QString covering = test::textsCovering(r);
        QVERIFY2(covering.isEmpty(), qPrintable(covering));
        if (reportFonts)
            test::pdfText(r, m_folder->file(layout + QStringLiteral("Fonts.pdf")), layout + QStringLiteral("Fonts.pdf"));
    }

    // The loss section prints the ticked basis only while IsLossHide is False.
    void lossSectionFollowsIsLossHide_data() { addLayoutRows(); }
    void lossSectionFollowsIsLossHide()
    {
        QFETCH(QString, layout);
        auto report = prepared(layout);
        // Runs the same report anew at each call, so the flag has to act at print time and not
        // only when the layout is prepared.
        const auto printed = [&] { return test::allText(run(*report)); };
        const QString shown = printed();
        // The bars separate the texts of neighbouring objects, so this asks for the heading with
        // the ticked basis directly after it.
        QVERIFY(shown.contains(QStringLiteral("|ASSESSMENT OF LOSS ON THE BASES CONSIDERED|Repair basis|")));
        QVERIFY(!shown.contains(QStringLiteral("Total loss basis"))); // not ticked for printing
        report->IsLossHide = true;
        const QString hidden = printed();
        QVERIFY(!hidden.contains(QStringLiteral("|Repair basis|")));
        QVERIFY(!hidden.contains(QStringLiteral("ASSESSMENT OF LOSS ON THE BASES CONSIDERED")));
        report->IsLossHide = false;
        // The whole text is compared, so hiding the section once must not have altered anything
        // else for good.
        QCOMPARE(printed(), shown);
    }

    void photographsPrintOnlyWhileAttached_data() { addLayoutRows(); }
    void photographsPrintOnlyWhileAttached()
    {
        QFETCH(QString, layout);
        const Regional& rules = regional(layout);
        auto report = prepared(layout);
        const QString rows = QString::fromLatin1(rules.photoSubreport) + QStringLiteral("_Section10");
        // Gives the photograph rows as text together with the number of objects in the photograph
        // section, so an empty subreport under a printed heading is noticed too.
        const auto printed = [&] {
            const RenderedReport r = run(*report);
            return std::make_pair(test::photoRows(r, rows), int(r.objectsOf(QString::fromLatin1(rules.photoSection)).size()));
        };
        QCOMPARE(printed(), std::make_pair(QString(), 0));
        PhotoAttachOn = true;
        // Each row is its file name and then P with a picture or N without one.
        QCOMPARE(printed().first, QStringLiteral("DSC_0001.jpg:P DSC_0002.jpg:P DSC_0003.jpg:P"));
        // Switched off again on the same report, which must not go on showing the rows of the run
        // before.
        PhotoAttachOn = false;
        QCOMPARE(printed(), std::make_pair(QString(), 0));
    }

    // The second photograph row spoilt as each case says; the rows as each layout's variant
    // prints them. A row without its photograph never shows another row's picture.
    void photoRowsFollowTheLayoutsVariant_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("spoilt");
        QTest::addColumn<QString>("rows");
        // What remains when the second row is dropped altogether. The table below calls it "first
        // third".
        const QString second = QStringLiteral("DSC_0001.jpg:P DSC_0003.jpg:P");
        struct Case
        {
            // One way of spoiling the data, with the rows expected from each variant of the
            // layouts; an empty text means that no row prints.
            const char* spoilt;
            const char* gujrat; // file test only
            const char* nameAndFile; // HUB, Classic 5 Legal
            const char* folderFirst; // Classic 5 A4
            const char* nameOnly;    // Classic 6
        };
        // The variants differ most at the deleted file: Classic 6 still prints that row, without a
        // picture, while the others leave it out. An empty file name does the same in Gujrat,
        // which prints the row as "-:N".
        const std::vector<Case> cases{
            {"empty folder name", "first third", "first third", "first third", "first third"},
            {"empty file name", "DSC_0001.jpg:P -:N DSC_0003.jpg:P", "first third", "first third", "first third"},
            {"deleted file", "first third", "first third", "first third", "DSC_0001.jpg:P DSC_0002.jpg:N DSC_0003.jpg:P"},
            {"missing folder", "", "", "", "DSC_0001.jpg:N DSC_0002.jpg:N DSC_0003.jpg:N"},
            {"empty folder", "", "", "", "DSC_0001.jpg:N DSC_0002.jpg:N DSC_0003.jpg:N"},
        };
        for (const Case& c : cases)
            for (const Regional& r : regionals()) {
                // Only two Classic layouts are told apart by the end of their names; HUB and
                // Classic 5 Legal fall through to the last choice.
                const QString name = QString::fromLatin1(r.name);
                const char* expected = isGujrat(name) ? c.gujrat
                                       : name.endsWith(QLatin1String("Classic5_A4")) ? c.folderFirst
                                       : name.endsWith(QLatin1String("Classic6"))    ? c.nameOnly
                                                                                     : c.nameAndFile;
                const QString rows = QLatin1String(expected) == QLatin1String("first third") ? second
                                                                                              : QString::fromUtf8(expected);
                // Five cases for five layouts make 25 rows, named like "MotorFinalReportClassic6
                // deleted file".
                QTest::newRow(qPrintable(name + u' ' + QLatin1String(c.spoilt))) << name << c.spoilt << rows;
            }
    }
    void photoRowsFollowTheLayoutsVariant()
    {
        QFETCH(QString, layout);
        QFETCH(QString, spoilt);
        QFETCH(QString, rows);
        // The folder of the photograph files. "missing folder" removes the directory itself and
        // "empty folder" only the files in it, so a layout that looks for the directory alone
        // would give itself away.
        const QString folder = m_folder->file(QStringLiteral("Photo/FINAL_301"));
        if (spoilt == QLatin1String("empty folder name"))
            DbCon().execute(QStringLiteral("UPDATE phototransaction SET Pathname = '' WHERE Filename1 = 'DSC_0002.jpg'"));
        else if (spoilt == QLatin1String("empty file name"))
            DbCon().execute(QStringLiteral("UPDATE phototransaction SET Filename1 = '' WHERE Filename1 = 'DSC_0002.jpg'"));
        else if (spoilt == QLatin1String("deleted file"))
            QVERIFY(QFile::remove(folder + QStringLiteral("/DSC_0002.jpg")));
        else if (spoilt == QLatin1String("missing folder"))
            QVERIFY(QDir(folder).removeRecursively());
        else if (spoilt == QLatin1String("empty folder"))
            for (const QString& file : QDir(folder).entryList(QDir::Files))
                QVERIFY(QFile::remove(folder + u'/' + file));
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const QString section = QString::fromLatin1(regional(layout).photoSubreport) + QStringLiteral("_Section10");
        for (int pass = 0; pass < 2; ++pass) { // the same at a later pass
            const RenderedReport r = run(*report);
            QVERIFY(r.errors.empty());
            QCOMPARE(test::photoRows(r, section), rows);
        }
    }

    // Tables, loss bases and photographs without rows leave no heading behind.
    void partsWithoutRowsPrintNothing_data() { addLayoutRows(); }
    void partsWithoutRowsPrintNothing()
    {
        QFETCH(QString, layout);
        // Takes away only group 2, so the spare parts stay and their heading can show below that
        // the report did print.
        DbCon().execute(QStringLiteral("DELETE FROM Assessment WHERE groupcode = 2"));
        DbCon().execute(QStringLiteral("DELETE FROM phototransaction"));
        // The loss bases keep their rows and are only unticked, which must hide the heading just
        // as well.
        DbCon().execute(QStringLiteral("UPDATE LossAssess SET printyesno = 0"));
        // Switched on, so that a missing photograph heading is due to the missing rows and not to
        // the switch.
        PhotoAttachOn = true;
        auto report = prepared(layout);
        const QString text = test::allText(run(*report));
        QVERIFY(text.contains(QStringLiteral("SPARE PARTS")));
        for (const char* heading : {"LABOUR CHARGES", "PAINTING AND DENTING", "PHOTOGRAPHS", "BASES CONSIDERED"})
            QVERIFY2(!text.contains(QLatin1String(heading)), heading);
    }

    // SplitFieldWidth from the designed geometry: the same at a second call.
    void splitFieldWidthFromTheDesign_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        // Both fields stand at the first one's left edge, 1000, with a width of 1500, the one
        // designed for the second.
        QTest::newRow("over each other") << true << QRect(1000, 0, 1500, 250) << QRect(1000, 0, 1500, 250);
        // The 4000 designed for the first field are halved. It keeps 2000 - 100 = 1900, the second
        // begins 100 after its end, at 3000, and both end at 5000, where the first was designed to
        // end.
        QTest::newRow("side by side") << false << QRect(1000, 0, 1900, 250) << QRect(3000, 0, 2000, 250);
    }
    void splitFieldWidthFromTheDesign()
    {
        QFETCH(bool, flag);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        ReportObject a(ObjectKind::Field, QStringLiteral("a")), b(ObjectKind::Field, QStringLiteral("b"));
        a.setDesignedRect(QRect(1000, 0, 4000, 250));
        b.setDesignedRect(QRect(6000, 0, 1500, 250));
        // Worked out from the current rectangle instead of the designed one, the second call would
        // halve again: 1900 / 2 - 100 is 850.
        for (int pass = 0; pass < 2; ++pass) {
            SplitFieldWidth(a, b, flag);
            QCOMPARE(a.rect(), first);
            QCOMPARE(b.rect(), second);
        }
    }

    // Name and address side by side at every pass; without an address the name takes the place.
    void pairSharesItsPlaceByTheDecidingValue_data() { addLayoutRows(); }
    void pairSharesItsPlaceByTheDecidingValue()
    {
        QFETCH(QString, layout);
        const QString section = QString::fromLatin1(regional(layout).pairSection);
        const auto rects = [&](Report& report) {
            // If a name was not placed at all, the lookup below yields an empty rectangle, whose
            // width of 0 makes the comparisons fail.
            std::map<QString, QRect> placed;
            const RenderedReport r = run(report);
            for (const PlacedObject* o : r.objectsOf(section))
                placed[o->name] = o->rect;
            return std::make_pair(placed[QStringLiteral("INSURED")], placed[QStringLiteral("INSUREDADDRESS")]);
        };
        auto report = prepared(layout);
        // Read before the first run, while the field still has its designed width; afterwards it
        // would be the halved one.
        const int width = report->object(QString(), QStringLiteral("INSURED")).width();
        for (int pass = 0; pass < 3; ++pass) {
            const auto [a, b] = rects(*report);
            QCOMPARE(a.width(), width / 2 - 100);
            // The edges are computed as left plus width because QRect::right() is one less than
            // that.
            QCOMPARE(b.left(), a.left() + a.width() + 100);
            QCOMPARE(b.left() + b.width(), a.left() + width);
        }
        // Changed between two runs of the same report, so the next run has to read the rows again
        // and undo the split it made before.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET INSUREDADDRESS = ''"));
        const auto [a, b] = rects(*report);
        // Both fields now lie over each other at one width, the empty address adding nothing to
        // the print.
        QCOMPARE(b.left(), a.left());
        QCOMPARE(a.width(), b.width());
    }

    // The layouts of the IRDA numbering print their letterhead and remarks whatever a caller
    // set; Gujrat keeps what the caller set.
    void sectionsSetToPrint_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<bool>("printsAnyway");
        // No remarks section is named for Gujrat, so the test leaves out the steps on remarks for
        // it.
        QTest::newRow("Gujrat") << "MotorFinalReportGujrat1" << "" << false;
        for (const Regional& r : regionals())
            if (!isGujrat(QString::fromLatin1(r.name)))
                QTest::newRow(r.name) << r.name << "Section14" << true;
    }
    void sectionsSetToPrint()
    {
        QFETCH(QString, layout);
        QFETCH(QString, remarks);
        QFETCH(bool, printsAnyway);
        auto report = prepared(layout);
        // Set after the layout is prepared, as a caller would do it, so the layout's own rules in
        // the run have the last word.
        report->section(QStringLiteral("Section1")).setSuppress(true);
        if (!remarks.isEmpty())
            report->section(remarks).setSuppress(true);
        const RenderedReport r = run(*report);
        // Must hold in both directions: the IRDA layouts print the letterhead in spite of the
        // suppression, and Gujrat must not print it.
        QCOMPARE(test::sectionText(r, QStringLiteral("Section1")).contains(QStringLiteral("R. K. SURVEYORS")), printsAnyway);
        if (!remarks.isEmpty())
            QVERIFY(test::sectionText(r, remarks).contains(QStringLiteral("REMARKS")));
    }

    // The net liability of the report's totals (parts and labour with taxes, less depreciation,
    // excess and salvage, plus towing), in figures and words.
    void netLiabilityInFiguresAndWords_data() { addLayoutRows(); }
    void netLiabilityInFiguresAndWords()
    {
        QFETCH(QString, layout);
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        const QString text = test::sectionText(r, QString::fromLatin1(regional(layout).summary) + QStringLiteral("_Section5"));
        // The bars make this the whole text of one object, so the figure cannot be part of a
        // longer number.
        QVERIFY2(text.contains(QStringLiteral("|29563.13|")), qPrintable(text));
        // The same amount in words: 29563 in the rupees and the two decimals, 13, in the paise.
        QVERIFY2(text.contains(QStringLiteral("RUPEES TWENTY NINE THOUSAND FIVE HUNDRED SIXTY THREE AND PAISE THIRTEEN ONLY")), qPrintable(text));
    }

    // Mended: however many lines the parts and labour tables hold, an assessment table's
    // heading never stands at a page foot without two of its lines, or all of a shorter table
    // (a sub-group of one line, with its sub-total).
    void aTableHeadingGoesOnWithTwoOfItsLines_data() { addLayoutRows(); }
    void aTableHeadingGoesOnWithTwoOfItsLines()
    {
        QFETCH(QString, layout);
        // Thirteen rounds, from 0 to 36 extra lines in steps of 3 with a third as many for the
        // second argument, for example 12 and 4. Each round moves the tables down the page, so the
        // page foot falls at different places in them.
        for (int extra = 0; extra <= 36; extra += 3) {
            // Clears the lines above number 10 first, so the additions of one round do not pile up
            // on those of the round before.
            DbCon().execute(QStringLiteral("DELETE FROM Assessment WHERE Transactionno = ? AND srno > 10"),
                            {test::FinalReportFixture::Transactionno});
            test::FinalReportFixture::addLines(extra, extra / 3);
            auto report = prepared(layout);
            const RenderedReport r = run(*report);
            QVERIFY(r.errors.empty());
            // The part of the section name before the first underscore: "Subreport3_Section3"
            // belongs to "Subreport3".
            const auto tableOf = [](const PlacedObject& o) { return o.section.section(u'_', 0, 0); };
            // Each line has one serial number, so counting the Srno objects of the line section
            // counts the lines.
            const auto isLine = [](const PlacedObject& o) {
                return o.name == QLatin1String("Srno") && o.section.endsWith(QLatin1String("_Section3"));
            };
            // Filled from all pages before any heading is judged, because a short table is
            // measured by its full number of lines.
            std::map<QString, int> lines; // of each table
            for (const RenderedPage& page : r.pages)
                for (const PlacedObject& o : page.objects)
                    lines[tableOf(o)] += isLine(o) ? 1 : 0;
            for (const RenderedPage& page : r.pages)
                for (const PlacedObject& title : page.objects) {
                    // A heading repeated on a later page is marked as continued and does not fall
                    // under the rule.
                    if (title.name != QLatin1String("LinesTitle") || title.text.endsWith(QLatin1String("(continued)")))
                        continue;
                    // Its lines under it, and whether a sub-group's lines are there whole.
                    int under = 0;
                    bool subTotal = false;
                    // Only objects of the same table on the same page and below the heading count,
                    // so lines that moved to the next page are not credited to it.
                    for (const PlacedObject& o : page.objects)
                        if (tableOf(o) == tableOf(title) && o.rect.top() > title.rect.top()) {
                            under += isLine(o) ? 1 : 0;
                            subTotal = subTotal || o.name == QLatin1String("LblSubTotal");
                        }
                    // A table of eight lines needs two under its heading and a table of one line
                    // needs min(2, 1) = 1. A single line of a longer table is enough only with a
                    // sub-total on the page. The page number in the message comes from the page's
                    // place in the list, counted from 1.
                    QVERIFY2(under >= std::min(2, lines[tableOf(title)]) || (under > 0 && subTotal),
                             qPrintable(QStringLiteral("\"%1\" with %2 of its lines on page %3, %4 lines more")
                                            .arg(title.text)
                                            .arg(under)
                                            .arg(&page - &r.pages[0] + 1)
                                            .arg(extra)));
                }
        }
    }

    // Mended: an insured's Gujarati name and a driver's Hindi name read out of the PDF (by
    // pdftotext, on the page that prints them) as typed, the letterhead's rich fields beside them.
    void indianNamesReadBackAsTyped_data() { addLayoutRows(); }
    void indianNamesReadBackAsTyped()
    {
        QFETCH(QString, layout);
        // In these scripts the signs are not drawn in the order they are typed: the vowel sign in
        // the last syllable of the second word stands before its consonant on paper but after it
        // in the text. The PDF must therefore carry the typed order along with the drawn shapes.
        const QString insured = QStringLiteral("ગુજરાત પ્લાસ્ટિક, પટેલ");
        const QString driver = QStringLiteral("राजेश कुमार शर्मा");
        // Passed as a bound value, so the text needs no quoting inside the statement.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET INSURED = ?"), {insured});
        DbCon().execute(QStringLiteral("UPDATE SpotFinalRegister SET drivername = ?"), {driver});
        auto report = prepared(layout);
        const RenderedReport r = run(*report);
        const QString pdf = m_folder->file(QStringLiteral("indian.pdf"));
        writePdf(r, pdf);
        test::keepForViewing(pdf, layout + QStringLiteral("Indian.pdf"));
        // Gives the first page with an object that contains the text, counted from 0, or -1 when
        // it is not placed anywhere.
        const auto pageOf = [&](const QString& text) {
            for (int p = 0; p < r.pageCount(); ++p)
                for (const PlacedObject& o : r.pages[size_t(p)].objects)
                    if (o.text.contains(text))
                        return p;
            return -1;
        };
        for (const QString& name : {insured, driver}) {
            const int page = pageOf(name);
            QVERIFY2(page >= 0, qPrintable(name));
            QProcess pdftotext;
            // Reads one page only and writes it to standard output. The tool counts pages from 1,
            // hence page + 1 for both the first and the last.
            pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                                                          QString::number(page + 1), pdf, QStringLiteral("-")});
            // Also false when pdftotext cannot be started, so the test needs the tool on the
            // search path.
            QVERIFY(pdftotext.waitForFinished(30000));
            // Line breaks and repeated blanks become single blanks, so a name that was wrapped
            // between two words is still found.
            const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
            QVERIFY2(text.contains(name), qPrintable(name + u'\n' + text));
        }
    }

private:
    // Made by init() and released by cleanup(), so it is valid only within a test row. It also
    // gives the paths for the PDF files the tests write.
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_MAIN(TestRegionalFinalLayouts)
#include "tst_regionalfinallayouts.moc"
