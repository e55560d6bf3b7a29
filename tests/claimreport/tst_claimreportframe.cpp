/*
 * Drives a report window against a fresh database per test. init() creates the kind's own table
 * FrameSheet and three definition rows, whose fields typeInto() later looks up in the window's
 * grid. The tests open a window with opened(), type values, call Save_data(), then read the tables
 * through the shared DbCon() connection, so the outcome is judged by what was stored and not just
 * by what the window shows. The database must exist before a window is loaded.
 */
#include "DefinitionFixture.h"
#include "FrameTestWindow.h"
#include "claimreport/ReportHeadingLine.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace vesk;
using namespace vesk::test;

// A window of a new report kind made of the frame alone opens, numbers, saves and reopens
// its report as the motor window does, with no motor code.
class TestClaimReportFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<DefinitionDatabase> m_db;

    static QString thisYearsText(int number)
    {
        // The year is taken at the time of the call, so number 1 in 2031 reads RI-1/2031; the
        // number itself is not padded.
        return QStringLiteral("RI-%1/%2").arg(number).arg(QDate::currentDate().year(), 4, 10, QLatin1Char('0'));
    }

    static int rowsOf(const char* table)
    {
        return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    static QVariant stored(const char* table, const char* field, qint32 transactionno)
    {
        // SQL cannot bind table or column names, so these are spliced into the text and only the
        // key is bound. Pass literals from the test here.
        return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?")
                                  .arg(QLatin1String(field), QLatin1String(table)),
                              {transactionno});
    }

    // Types the text into the row's value cell as a user does, ending with Return.
    static void typeInto(FrameTestWindow& w, const QString& field, const QString& text)
    {
        VeskGrid* grid = w.fg()->grid();
        const int row = w.fg()->rowOf(field);
        // Row 0 is rejected as well as a negative result. A failed check returns from this helper
        // alone; the calling test goes on with its next statement.
        QVERIFY(row > 0);
        grid->showCell(row, ParticularsCol::Value);
        grid->setCurrentCell(row, ParticularsCol::Value);
        grid->view()->setFocus();
        // The focus widget is asked for again at each key, because an editor opened by the first
        // key can take the focus from the view. Text must be Latin-1, since toLatin1() turns other
        // characters into 0.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Waits for the editor to close, so the comparison below reads the committed value.
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(w.fg()->valueOf(field), text);
    }

    static std::unique_ptr<FrameTestWindow> opened(qint32 id)
    {
        auto w = std::make_unique<FrameTestWindow>();
        // The id has to be set before load(); 0 opens a new report, a stored Transactionno reopens
        // that one.
        w->open_id = id;
        w->load();
        return w;
    }

private Q_SLOTS:
    // Points QStandardPaths at its test locations, so a run stays away from the user's own
    // settings and data folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A new database per test is what lets the tests expect exact keys, numbers and row
        // counts.
        m_db = std::make_unique<DefinitionDatabase>();
        DbCon().execute("CREATE TABLE FrameSheet (Transactionno INTEGER PRIMARY KEY, RegistereNo VARCHAR(40), "
                        "Surveyors VARCHAR(90))");
        const QString table = QStringLiteral("ReinspectionMaster");
        createDefinitionTable(table);
        Definition row;
        row.category = QStringLiteral("Particulars");
        // The tag decides where a value is stored: the Pol row ends up in PolicyMaster, the two
        // TST rows in FrameSheet. The same object is reused for all three rows, so the category
        // set above carries over.
        row.id = 1, row.srno = 1, row.label = "Claim No.", row.field = "Claimno", row.tag = "Pol";
        addDefinition(table, row);
        row.id = 2, row.srno = 2, row.label = "Registration No.", row.field = "RegistereNo", row.tag = "TST";
        addDefinition(table, row);
        row.id = 3, row.srno = 3, row.label = "Surveyor", row.field = "Surveyors", row.tag = "TST";
        addDefinition(table, row);
    }

    // Runs after the test function has returned, when its local windows are already destroyed, so
    // no window outlives the database.
    void cleanup() { m_db.reset(); }

    void newReportIsNumberedSavedAndSavedAgainWithoutNewRows()
    {
        auto w = opened(0);
        QVERIFY(showActive(*w));
        QVERIFY(w->isNewReport());
        QCOMPARE(w->heading()->reporttext()->text(), thisYearsText(1));
        typeInto(*w, "Claimno", "CLM-9");
        typeInto(*w, "RegistereNo", "MH12AB1234");
        w->Save_data();
        QVERIFY(!w->isNewReport());
        const qint32 tn = w->transactionno();
        QCOMPARE(tn, 1);
        QCOMPARE(rowsOf("PolicyMaster"), 1);
        QCOMPARE(rowsOf("FrameSheet"), 1);
        QCOMPARE(stored("PolicyMaster", "Reportno", tn).toInt(), 1);
        QCOMPARE(stored("PolicyMaster", "Reporttext", tn).toString(), thisYearsText(1));
        QCOMPARE(stored("PolicyMaster", "Shiftto", tn).toString(), QString("RIN"));
        QCOMPARE(stored("PolicyMaster", "PolicyCode", tn).toInt(), 3);
        QCOMPARE(stored("PolicyMaster", "Claimno", tn).toString(), QString("CLM-9"));
        QCOMPARE(stored("FrameSheet", "RegistereNo", tn).toString(), QString("MH12AB1234"));
        // The first window is destroyed before the second opens, so what the second shows must
        // come from the database.
        w.reset();

        auto again = opened(tn);
        QVERIFY(showActive(*again));
        QVERIFY(!again->isNewReport());
        QCOMPARE(again->heading()->reporttext()->text(), thisYearsText(1));
        QCOMPARE(again->fg()->valueOf("Claimno"), QString("CLM-9"));
        QCOMPARE(again->fg()->valueOf("RegistereNo"), QString("MH12AB1234"));
        // Only the field left empty by the first save is typed. RegistereNo must then survive the
        // second save, which shows that the row is updated and its other values kept.
        typeInto(*again, "Surveyors", "R. Rao");
        again->Save_data();
        QCOMPARE(again->transactionno(), tn);
        QCOMPARE(rowsOf("PolicyMaster"), 1);
        QCOMPARE(rowsOf("FrameSheet"), 1);
        QCOMPARE(stored("PolicyMaster", "Reportno", tn).toInt(), 1);
        QCOMPARE(stored("FrameSheet", "Surveyors", tn).toString(), QString("R. Rao"));
        QCOMPARE(stored("FrameSheet", "RegistereNo", tn).toString(), QString("MH12AB1234"));
    }

    // The kind's own table refusing its row undoes the whole save: nothing is stored and the
    // window keeps its proposal, so the next save stores the report once.
    void aRefusedRowOfTheKindsTableLeavesTheReportNew()
    {
        // The seeded row makes the next key 40 + 1 = 41. Its Reportno 3 belongs to another Shiftto
        // and must not advance this kind's numbering, which still starts at 1.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Shiftto) VALUES (40, 3, 'FIN')");
        auto w = opened(0);
        QVERIFY(showActive(*w));
        const qint32 proposed = w->transactionno();
        QCOMPARE(proposed, 41);
        typeInto(*w, "RegistereNo", "MH12AB1234");
        // ABORT undoes just the failing insert, so a PolicyMaster row written in the same save
        // disappears only if the save itself rolls back. The trigger is added after the window has
        // loaded, so that the refusal comes at the save.
        DbCon().execute("CREATE TRIGGER RefuseFrameSheet BEFORE INSERT ON FrameSheet "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(VeskError, w->Save_data());
        QVERIFY(w->isNewReport());
        QCOMPARE(w->transactionno(), proposed);
        // The one row is the seeded report 40.
        QCOMPARE(rowsOf("PolicyMaster"), 1);
        QCOMPARE(rowsOf("FrameSheet"), 0);

        DbCon().execute("DROP TRIGGER RefuseFrameSheet");
        w->Save_data();
        QVERIFY(!w->isNewReport());
        QCOMPARE(rowsOf("PolicyMaster"), 2);
        QCOMPARE(rowsOf("FrameSheet"), 1);
        QCOMPARE(stored("FrameSheet", "RegistereNo", w->transactionno()).toString(), QString("MH12AB1234"));
        QCOMPARE(stored("PolicyMaster", "Reporttext", w->transactionno()).toString(), thisYearsText(1));
    }
};

QTEST_MAIN(TestClaimReportFrame)
#include "tst_claimreportframe.moc"
