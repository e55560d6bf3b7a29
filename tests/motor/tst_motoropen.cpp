// Opening a saved final or spot report whose every tab holds content, and looking at each
// of its tabs, writes nothing into the database.
#include "SpotFixture.h"
#include "billcheck/BillCheckPage.h"
#include "billcheck/BillCheckSummaryPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/SpotDamagePage.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "photos/PhotoStore.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "totals/PaintingPage.h"
#include "totals/SummaryPage.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace vesk;

namespace {

// The one key that ties the stored rows together: the policy, register, sheet, letter and fee bill
// rows below carry this transaction number, and the same number opens the report.
constexpr qint32 Report = 800;

// %1 takes the visible text. The doubled backslashes are C++ escapes, so the stored string holds
// single ones, and Rtf.arg("Dented") gives a complete document with one paragraph.
const QString Rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard %1\\par}");

// SQLite's count of the commits other connections made to the file, read through a
// connection of its own.
class CommitWatch
{
public:
    explicit CommitWatch(const QString& databasePath)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(databasePath);
        db.open();
    }
    // Qt wants no QSqlDatabase or QSqlQuery object of a connection alive when it is removed. That
    // holds here because the constructor and version() keep theirs only as locals.
    ~CommitWatch() { QSqlDatabase::removeDatabase(Name); }

    // Only comparing two readings of the same connection tells something: equal values mean that
    // no other connection committed in between. A failed query gives -1, which the test rules out
    // at its first reading, since two failures would otherwise compare as equal.
    qint64 version() const
    {
        QSqlQuery q(QSqlDatabase::database(Name));
        return q.exec(QStringLiteral("PRAGMA data_version")) && q.next() ? q.value(0).toLongLong() : -1;
    }

private:
    static inline const QString Name = QStringLiteral("commit-watch");
};

// The parameters are bound in order to the question marks of the statement.
void exec(const QString& sql, const QVariantList& params = {})
{
    DbCon().execute(sql, params);
}

// What every report has beside its kind's own pages: insurer and office, particulars, remarks,
// a covering letter, fee bill lines, a photograph.
void storeCommonParts(test::TestProgramFolder& folder, const QString& photoFolder)
{
    // Company 5 and branch 8 are the keys the PolicyMaster update below points to, so the three
    // statements have to agree on them.
    exec(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (5, 'Acme General')"));
    exec(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BRDIV, BranchCode, BranchAddress1, City, "
                        "state) VALUES (8, 5, 'DO 2', '1202', 'Station Road', 'Pune', 'MH')"));
    // This is an UPDATE, so the caller must have stored the report's policy row first. Without
    // that row SQLite changes nothing and reports no error, and the report would open with empty
    // tabs.
    exec(QStringLiteral("UPDATE PolicyMaster SET Companycode = 5, Branchautocode = 8, INSURED = 'R. Kulkarni', "
                        "PolicyNo = 'P/11/2026', SumInsured = 450000, LessExcess = 1000, LessSalvage = 200, "
                        "Photofolder = ? WHERE Transactionno = ?"),
         {QString("\\" + photoFolder), Report});
    // The register row has to exist already as well; storeFinalReport() inserts it just before it
    // calls this function.
    exec(QStringLiteral("UPDATE SpotFinalRegister SET RegistereNo = 'MH-12 AB 1234', chassisno = 'CH1', enginno = 'EN1' "
                        "WHERE Transactionno = ?"),
         {Report});
    exec(QStringLiteral("INSERT INTO LetterAtch (Transactionno, LetDate, Tothe, Name, Ccto) "
                        "VALUES (?, '2026-05-05', 'The Manager', 'Acme General', 'Insured')"),
         {Report});
    exec(QStringLiteral("INSERT INTO travelling_details (Transactionno, srno, travel_from, travel_date, travel_to, "
                        "dist_km, per_km, total_amount) VALUES (?, 1, 'Pune', '2026-05-03', 'Wakad', 20, 5, 100)"),
         {Report});
    exec(QStringLiteral("INSERT INTO halting_details (Transactionno, srno, class, days, rate_applied, amount) "
                        "VALUES (?, 1, 'A', 1, 500, 500)"),
         {Report});
    exec(QStringLiteral("INSERT INTO other_details (Transactionno, srno, description, amount) VALUES (?, 1, 'Photos', 120)"),
         {Report});
    // On disk the folder lies under Photo/ by its bare name, while PolicyMaster.Photofolder above
    // holds the same name with a leading backslash.
    const QString dir = folder.file(QStringLiteral("Photo/") + photoFolder);
    QDir().mkpath(dir);
    // A real, decodable JPEG is written before addPhoto() records it, so the photo entry has a
    // picture behind it when its tab is shown.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(QDir(dir).filePath(QStringLiteral("front.jpg")), "JPG");
    PhotoStore::addPhoto(Report, photoFolder, QStringLiteral("front.jpg"));
}

// The order matters: the report and its register row come first because storeCommonParts() at the
// end only updates them.
void storeFinalReport(test::TestProgramFolder& folder)
{
    test::MotorFixture::insertReport(Report, 7, QStringLiteral("FIN"), 1, QStringLiteral("F-7/2026"),
                                     QStringLiteral("2026-05-04"));
    exec(QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno) VALUES (?)"), {Report});
    exec(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, AddTwingchrg, ImposedExcess, AddStonlabor, "
                        "VATonpainting, Vat, Addtax, AddtaxFbc, FbcDate, isautocalculate) "
                        "VALUES (?, 15, 800, 500, 12.36, 4, 12.5, 1, 1, '2026-05-06', 1)"),
         {Report});
    // One assessment row: its group and subgroup, its name, and the amount in the glass, metal or
    // labour column. Each row of the table below fills just one of the three.
    struct Line
    {
        int group, sub;
        const char* name;
        double glass, metal, labour;
    };
    // The lines cover parts of both kinds and three sorts of labour, painting and denting among
    // them, so that the totals and painting pages have figures to show.
    const Line lines[] = {
        {1, 1, "Front bumper", 0, 4000, 0},
        {1, 1, "Windshield glass", 6000, 0, 0},
        {2, 6, "Bumper removing and refitting", 0, 0, 600},
        {2, 7, "Painting of bonnet", 0, 0, 3000},
        {2, 13, "Bonnet denting", 0, 0, 1500},
    };
    int srno = 0;
    // srno runs on across the groups, 1 to 5. The estimate is the assessed sum plus 100, so the
    // front bumper is estimated at 4100 and assessed at 4000. Group 1 lines get tax type 1 at
    // 12.5, the group 2 lines type 3 at 12.36.
    for (const Line& l : lines)
        exec(QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, EQty, AQty, "
                            "Estimated, NilDep, AssessedXdep, labour, TaxType, Tax1, Tax2) "
                            "VALUES (?, ?, ?, ?, ?, '1', '1', ?, ?, ?, ?, ?, ?, 0)"),
             {Report, l.group, l.sub, ++srno, QString::fromLatin1(l.name), l.glass + l.metal + l.labour + 100, l.glass,
              l.metal, l.labour, l.group == 1 ? 1 : 3, l.group == 1 ? 12.5 : 12.36});
    storeCommonParts(folder, QStringLiteral("FINAL_800"));
}

void storeSpotReport(test::TestProgramFolder& folder)
{
    test::SpotRows rows;
    rows.transactionno = Report;
    rows.storeReport();
    exec(QStringLiteral("UPDATE SpotSheet2 SET Nameofpolicestation = 'Wakad' WHERE Transactionno = ?"), {Report});
    // The keys of the stored headings are needed below, since each damage line refers to its
    // heading by number as well as by name.
    const QList<qint64> headings = test::SpotRows::storeHeadings({QStringLiteral("Front"), QStringLiteral("Rear")});
    int srno = 0;
    // Each heading gets one line: "Front" with SRNO 1 and "Rear" with SRNO 2, both with subsrno 1.
    // The description is stored twice, as plain text and as RTF.
    for (qint64 heading : headings)
        exec(QStringLiteral("INSERT INTO SpotSheet3 (Transactionno, Heading, Description, DescriptionRTF, HeadingNumber, "
                            "SRNO, subsrno) VALUES (?, ?, 'Dented', ?, ?, ?, 1)"),
             {Report, QString(heading == headings.first() ? "Front" : "Rear"), Rtf.arg("Dented"), heading, ++srno});
    storeCommonParts(folder, QStringLiteral("SPOT_800"));
}

// The report's rich texts in an RTF of another writer than the program's own, as a report
// saved by another installation holds them.
void storeRichTexts(const QString& kind)
{
    // These are updates too, so the function has to run after storeFinalReport() or
    // storeSpotReport() has made the rows.
    exec(QStringLiteral("UPDATE PolicyMaster SET Remark = ?, Enclose = ? WHERE Transactionno = ?"),
         {Rtf.arg("End remark"), Rtf.arg("Estimate, bills"), Report});
    exec(QStringLiteral("UPDATE SpotFinalRegister SET FinalSpotHed = ? WHERE Transactionno = ?"),
         {Rtf.arg("Damages noted"), Report});
    exec(QStringLiteral("UPDATE LetterAtch SET Address = ?, Subject = ?, LetterDesc = ? WHERE Transactionno = ?"),
         {Rtf.arg("Station Road"), Rtf.arg("Survey report"), Rtf.arg("Dear Sir"), Report});
    // Only the kind's own sheet exists: a final report has its texts in FinalSheet2, a spot report
    // in SpotSheet2.
    if (kind == "MOT")
        exec(QStringLiteral("UPDATE FinalSheet2 SET FBCDesc = ?, FbCRemark = ?, TotallossHeader = ?, TotallossFooter = ? "
                            "WHERE Transactionno = ?"),
             {Rtf.arg("Bills checked"), Rtf.arg("Bill remark"), Rtf.arg("Loss header"), Rtf.arg("Loss footer"), Report});
    else
        exec(QStringLiteral("UPDATE SpotSheet2 SET actiontak = ? WHERE Transactionno = ?"), {Rtf.arg("FIR lodged"), Report});
}

} // namespace

class TestMotorOpen : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;
    QStringList m_figures; // what the working session on a final report showed at its end

    // Enters a percentage in column 3 as a user would. The text is set by code, so the afterEdit
    // signal that ends a user's edit is emitted by hand for the page to react.
    static void typePercent(PaintingPage* page, int row, const QString& text)
    {
        VeskGrid* g = page->Fgpaintcalc();
        g->setTextMatrix(row, 3, text);
        Q_EMIT g->afterEdit(row, 3, GridEditEnd::Enter);
    }

    // The report as the program leaves it after a working session: every tab looked at, on
    // a final report the painting split on both painting pages and the assessment taken
    // into the bill check, the report saved and closed.
    void workOn(const QString& kind)
    {
        MotorReport* w = f.open(kind, Report);
        QVERIFY(w);
        if (kind == "MOT") {
            w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
            // The two shares make 100 together, and so do the 12.5 and 87.5 typed into the bill
            // check below. The uneven values make a rounding difference on reopening visible.
            typePercent(w->paintingPage(), 1, QStringLiteral("33.33"));
            typePercent(w->paintingPage(), 2, QStringLiteral("66.67"));
            w->C1Tab1()->setCurrentIndex(MotorTabs::BillCheck);
            // The button comes before the bill check's own percentages, so these are typed on top
            // of the assessment it has taken over.
            w->billCheck()->PushButton2()->click();
            typePercent(w->billCheck()->painting(), 3, QStringLiteral("12.5"));
            typePercent(w->billCheck()->painting(), 4, QStringLiteral("87.5"));
        }
        showEveryTab(w);
        w->Save_data();
        // The figures are read after the save and before the close, because close() waits until
        // the window is destroyed.
        if (kind == "MOT")
            m_figures = figures(w);
        close(w);
    }

    // The figures of a final report's totals and painting pages, as shown.
    static QStringList figures(MotorReport* w)
    {
        QStringList texts;
        // The grids are read in a fixed order, heading rows included, so two lists can be compared
        // cell by cell.
        for (const VeskGrid* g : {w->summaryPage()->fgtotal(), w->paintingPage()->Fgpaintcalc(),
                                  w->paintingPage()->fgpaintdentsummary(), w->billCheck()->summary()->fgtotal2(),
                                  w->billCheck()->painting()->Fgpaintcalc(),
                                  w->billCheck()->painting()->fgpaintdentsummary()})
            for (int row = 0; row < g->rows(); ++row)
                for (int col = 0; col < g->cols(); ++col)
                    texts << g->textMatrix(row, col);
        return texts;
    }

    static void showEveryTab(MotorReport* w)
    {
        // Hidden tabs are passed over, since which tabs are visible depends on the kind of report.
        for (int tab = 0; tab < MotorTabs::Count; ++tab)
            if (w->C1Tab1()->isTabVisible(tab))
                w->C1Tab1()->setCurrentIndex(tab);
    }

    void close(MotorReport* w)
    {
        // The QPointer turns null once the window is destroyed. Closing may delete it only later
        // in the event loop, so the check is retried instead of made once.
        QPointer<MotorReport> guard(w);
        f.m_area->closeAllSubWindows();
        QTRY_VERIFY(!guard);
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void openingWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("final") << "MOT";
        QTest::newRow("spot") << "SPO";
    }
    void openingWritesNothing()
    {
        QFETCH(QString, kind);
        if (kind == "MOT")
            storeFinalReport(*f.m_folder);
        else
            storeSpotReport(*f.m_folder);
        // The texts are stored before the working session, so that the session already opens and
        // saves a report with foreign RTF.
        storeRichTexts(kind);
        workOn(kind);
        // The session's save may have put the program's own RTF in their place, so the foreign
        // texts are stored again for the opening that is watched.
        storeRichTexts(kind);
        QVERIFY(f.m_script->shown().isEmpty());
        // The watch starts after the last write of the preparation; from here on a changed version
        // can only come from opening or looking at the report.
        const CommitWatch watch(f.m_folder->databasePath());
        const qint64 before = watch.version();
        QVERIFY(before >= 0);

        MotorReport* w = f.open(kind, Report);
        QVERIFY(w);
        QVERIFY(!w->takeLoadError());
        // Checked before a tab is touched, so a write by the opening itself is told apart from one
        // by a tab.
        QCOMPARE(watch.version(), before);
        QCOMPARE(w->fg()->valueOf(QStringLiteral("INSURED")), QStringLiteral("R. Kulkarni"));

        // Each tab looked at as a user does, the spot heading read with the caret in it.
        f.activate(w);
        // The clicks below and the caret in the heading depend on an active window, so the test
        // waits for it.
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        QTabBar* tabs = w->C1Tab1()->tabBar();
        for (int tab = 0; tab < MotorTabs::Count; ++tab) {
            if (!tabs->isTabVisible(tab))
                continue;
            // A real mouse click on the tab bar, where showEveryTab() only sets the index. The
            // check after it proves that the click hit the intended tab.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QCOMPARE(w->C1Tab1()->currentIndex(), tab);
            if (tab == MotorTabs::SpotDamages) {
                QWidget* heading = w->spotDamages()->FinalSpotHed2()->box()->viewport();
                QTest::mouseClick(heading, Qt::LeftButton, {}, QPoint(5, 5));
            }
            // Gives events and short timers that the tab has started a chance to run, so a delayed
            // write is blamed on this tab and not on the next.
            QTest::qWait(20);
            QVERIFY2(watch.version() == before, qPrintable(tabs->tabText(tab) + " wrote"));
        }
        QVERIFY2(f.m_script->shown().isEmpty(), qPrintable(f.m_script->shown().value(0).text));
        if (kind == "MOT") {
            // Guards the comparison below: without a typed percentage among the figures, two lists
            // of empty cells would match and prove nothing.
            QVERIFY(m_figures.contains(QStringLiteral("33.33")));
            QCOMPARE(figures(w), m_figures);
        }
    }
};

// The class with Q_OBJECT stands in this source file, so its moc output is included here, after
// the class.
QTEST_MAIN(TestMotorOpen)
#include "tst_motoropen.moc"
