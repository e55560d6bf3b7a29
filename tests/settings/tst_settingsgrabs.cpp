/*
 * Fills the settings windows and hands each one to grabWindow under the name of its picture. Each
 * slot gets a program folder and a connection of its own from init, and cleanup drops them, so
 * rows written for one picture do not reach the next. Where a picture needs special rows, they go
 * into the database before the window is constructed. The slots compare no values themselves.
 */
#include "TestProgramFolder.h"
#include "WindowGrab.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/richtext/RichTextBox.h"
#include "settings/DefaultData.h"
#include "settings/PolicyHeading.h"
#include "settings/ReportHed.h"
#include "textservices/MiniToolBar.h"
#include "settings/Settings.h"
#include "settings/spotFinalseating.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// Each settings window filled, as a picture: shown and grabbed, and written as PNG into the
// folder VESK_GRAB_DIR names (when it is set) for a look.
class TestSettingsGrabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;


private Q_SLOTS:
    // Qt's standard paths lead to test locations from here on, so the user's own settings folders
    // stay out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->installResources();
        m_folder->connect();
    }
    // Dropped here and not left to init: an assignment there would build the next folder while the
    // old one still exists.
    void cleanup() { m_folder.reset(); }

    void policyHeading()
    {
        PolicyHeading window;
        window.loadRow(1);
        test::grabWindow(window, QStringLiteral("PolicyHeading"));
    }

    void letterhead()
    {
        // RTF counts font sizes in half points, so the first paragraph is 14 pt, bold and centred,
        // and the second 9 pt. Both texts go in with one call of arg, so a percent sign in the
        // first is not taken for a place marker.
        const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\b\\f0\\fs28 %1\\b0\\par"
                                           "\\fs18 %2\\par}");
        // There is no WHERE, so the letterhead is written to whatever rows TitelMaster holds, and
        // none is added. The RTF is bound as parameters, which spares its backslashes and quotes
        // any SQL escaping.
        DbCon().execute(
            QStringLiteral("UPDATE TitelMaster SET Companyname = 'Sharma Surveyors & Loss Assessors', "
                           "Licence = 'IRDA/SLA/2011/4521', FirstLine = ?, HeaderLeft = ?, HeaderRight = ?"),
            {rtf.arg("SHARMA SURVEYORS & LOSS ASSESSORS", "Motor, Fire, Engineering and Miscellaneous"),
             rtf.arg("R. K. Sharma", "B.E. (Mech.), A.I.I.I., Surveyor and Loss Assessor"),
             rtf.arg("Office", "12, Station Road, Pune 411001\\line Tel. 020 2612 3456")});
        ReportHed window;
        test::grabWindow(window, QStringLiteral("ReportHed"));
        // These two blocks are filled in the open window after the first picture, so only the
        // second can show them.
        window.block(5)->setTextRtf(rtf.arg("For Sharma Surveyors", "Authorised Signatory"));
        window.block(6)->setTextRtf(rtf.arg("PAN: AAKPS1234F", "Service Tax No. ST/PN/2011/77"));
        window.tabs()->setCurrentIndex(2);
        test::grabWindow(window, QStringLiteral("ReportHed-billfooter"));
        window.miniToolBar()->popupAt(window.mapToGlobal(QPoint(300, 300)));
        test::grabWindow(*window.miniToolBar(), QStringLiteral("MiniToolBar"));
        window.miniToolBar()->hide();
    }

    void settings()
    {
        Settings window;
        test::grabWindow(window, QStringLiteral("Settings-general"));
        window.tabs()->setCurrentIndex(1);
        test::grabWindow(window, QStringLiteral("Settings-fonts"));
    }

    void firstPageSettings()
    {
        // Emptied first, so the table holds just the eight rows below and their numbers 1 to 8
        // meet no older ones.
        DbCon().execute(QStringLiteral("DELETE FROM SpotFinalMaster"));
        // The rows vary what the window has to show: right-hand text or none, hidden or not, and
        // category 3 under two pages with different titles.
        const struct { const char* page; int cat; const char* catogary; const char* left; const char* right; int hide; } rows[] = {
            {"SF1", 1, "Policy Particulars", "Policy No.", "", 0},
            {"SF1", 1, "Policy Particulars", "Period of Insurance", "", 0},
            {"SF1", 1, "Policy Particulars", "Cover Note No.", "NA", 1},
            {"SF1", 2, "Vehicle Particulars", "Registration No.", "", 0},
            {"SF1", 2, "Vehicle Particulars", "Make / Model", "", 0},
            {"FP2", 3, "Final Survey", "Repairer's Bill No.", "", 0},
            {"FP2", 3, "Final Survey", "Date of Reinspection", "", 1},
            {"SP2", 3, "Spot Survey", "Place of Spot Survey", "At site", 0},
        };
        // Counts on across pages and categories: the first FP2 row gets 6 and the SP2 row 8.
        int srno = 1;
        for (const auto& r : rows)
            DbCon().execute(QStringLiteral("INSERT INTO SpotFinalMaster (PgNo, CatogaryId, Srno, Catogary, LeftColum, "
                                           "RightFirstColum, Ishide) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            {QString::fromLatin1(r.page), r.cat, srno++, QString::fromLatin1(r.catogary),
                             QString::fromUtf8(r.left), QString::fromLatin1(r.right), r.hide});
        spotFinalseating window;
        test::grabWindow(window, QStringLiteral("spotFinalseating"));
    }

    void defaultText()
    {
        DbCon().execute(QStringLiteral("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('Enclose', ?)"),
                        {QStringLiteral("{\\rtf1\\ansi\\b Enclosures:\\b0\\par 1. Claim form\\par 2. Copy of RC book"
                                        "\\par 3. Repairer's estimate\\par}")});
        // Names the row just inserted. It is set before the window is constructed, because the
        // constructor is passed no key.
        CurDefaID = QStringLiteral("Enclose");
        DefaultData window;
        window.title()->setText(QStringLiteral("Default Enclose"));
        test::grabWindow(window, QStringLiteral("DefaultData"));
    }
};

QTEST_MAIN(TestSettingsGrabs)
#include "tst_settingsgrabs.moc"
