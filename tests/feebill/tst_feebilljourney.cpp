/*
 * Drives reports in the main window with clicks and typed keys, then checks the messages, the grid
 * cells, the focus and the rows that the save leaves in the database. A test opens its report
 * through storedBill, which stores it first, and takes its number with lastReport before typing
 * into the bill. After the typing it waits for the cell editor to close, empties the message
 * script and presses Ctrl+S, so that what the script then holds came from that save. The window is
 * started once for the class, and its child windows are closed after each test.
 */
#include "JourneyMasters.h"
#include "PacedTyping.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "feebill/FeeBillPage.h"
#include "common/AppState.h"
#include "miscreport/Macelepolicy.h"
#include "motor/MotorReport.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QScopeGuard>

using namespace vesk;
using namespace vesk::test;

// The fee bill typed through the main window at a typist's pace, and what the save stores.
class TestFeeBillJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("feebill-")};

    // A new report of the kind, stored with the journey's insurer; its bill's tab shown.
    FeeBillPage* storedBill(int command)
    {
        s.clickRibbon(command);
        s.maximizeChild();
        QWidget* w = s.f.m_main->activeChild();
        // QVERIFY cannot be used in a function that returns a value, so a missing window or bill
        // comes back as null and the caller checks it before going on.
        if (!w)
            return nullptr;
        storeWithJourneyInsurer(s, *w);
        auto* bill = w->findChild<FeeBillPage*>();
        if (bill)
            showTabsOf(bill);
        return bill;
    }

    // The highest number is that of the report just stored, so the tests read it straight after
    // storedBill, keep it and query by it.
    static qint32 lastReport() { return scalar(QStringLiteral("SELECT MAX(Transactionno) FROM PolicyMaster")).toInt(); }

    static QStringList shownTexts(const MessageBoxScript& script)
    {
        QStringList texts;
        for (const ShownMessage& m : script.shown())
            texts << m.text;
        return texts;
    }

    // Both ends count, so 1 to 4 gives four texts. The callers start at column 1, the row's first
    // typed cell.
    static QStringList cells(const VeskGrid& grid, int row, int from, int to)
    {
        QStringList texts;
        for (int c = from; c <= to; ++c)
            texts << grid.textMatrix(row, c);
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { s.start(addJourneyMasters); }
    void cleanupTestCase() { s.finish(); }
    // Runs after each data row too, so that the next row's activeChild() cannot be a report left
    // open by the one before.
    void cleanup() { s.closeChildren(); }

    void aRowTypedWithoutItsAmountIsRefusedAtTheSave_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("keys"); // from the row's first cell, the amount passed by
        QTest::addColumn<int>("lastTyped");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("query"); // the row's fields (and the report's sub-total)
        QTest::addColumn<QString>("stored"); // what it reads once the amount is typed
        // Each Tab ends a cell: A, 1, 4 and 500 go into columns 1 to 4 and the last Tab passes the
        // empty column 5, so lastTyped is 4. The command is cast because a value streamed into a
        // data row must have exactly the column's type.
        QTest::newRow("re-inspection, halting")
            << int(Cmd::NewReinspection) << "fg2" << "A\t1\t4\t500\t\t" << 4
            << "Halting Details, row 1, has no Amount"
            << "SELECT class || '/' || days || '/' || hours || '/' || rate_applied || '/' || amount || '/' || "
               "(SELECT Heltage FROM PolicyMaster p WHERE p.Transactionno = h.Transactionno) "
               "FROM halting_details h WHERE Transactionno = ?"
            << "A/1/4/500.0/2000.0/2000";
        QTest::newRow("spot report, halting")
            << int(Cmd::NewSpot) << "fg2" << "A\t1\t4\t500\t\t" << 4 << "Halting Details, row 1, has no Amount"
            << "SELECT class || '/' || days || '/' || hours || '/' || rate_applied || '/' || amount "
               "FROM halting_details WHERE Transactionno = ?"
            << "A/1/4/500.0/2000.0";
        QTest::newRow("re-inspection, other details")
            << int(Cmd::NewReinspection) << "fg3" << "Courier\t\t" << 1 << "Other Details, row 1, has no Amount"
            << "SELECT Description || '/' || Amount || '/' || "
               "(SELECT Other FROM PolicyMaster p WHERE p.Transactionno = o.Transactionno) "
               "FROM other_details o WHERE Transactionno = ?"
            << "Courier/2000.0/2000";
        // The doubled Tabs skip columns 2 and 4, so Pune, Bhosari and Car land in columns 1, 3 and
        // 5. The query leaves the skipped date out, since joining a NULL with || would make the
        // whole text NULL.
        QTest::newRow("spot report, travelling")
            << int(Cmd::NewSpot) << "fg1" << "Pune\t\tBhosari\t\tCar\t\t\t" << 5
            << "Travelling Details, row 1, has no Total Amount"
            << "SELECT travel_from || '/' || travel_to || '/' || mode_of_travel || '/' || total_amount "
               "FROM travelling_details WHERE Transactionno = ?"
            << "Pune/Bhosari/Car/2000.0";
    }
    // A row typed with its amount passed by is refused at the save with a message that says
    // which and why; nothing is stored, the typing stays and the keyboard is on the amount, so
    // that the amount typed then is stored with the row.
    void aRowTypedWithoutItsAmountIsRefusedAtTheSave()
    {
        QFETCH(int, command);
        QFETCH(QString, grid);
        QFETCH(QString, keys);
        QFETCH(int, lastTyped);
        QFETCH(QString, said);
        QFETCH(QString, query);
        QFETCH(QString, stored);
        FeeBillPage* bill = storedBill(command);
        QVERIFY(bill);
        const qint32 id = lastReport();
        auto* g = bill->findChild<VeskGrid*>(grid);
        QVERIFY(g);
        // The amount's column depends on the grid: 8 in fg1, 5 in fg2 and 2 in fg3, the remaining
        // case.
        const int amountCol = grid == QLatin1String("fg1") ? 8 : grid == QLatin1String("fg2") ? 5 : 2;
        clickCell(*g, 1, 1);
        typeAtPace(keys);
        // The last cell's text is sure to be in the grid only once its editor has closed, so the
        // cells are read after this wait.
        QTRY_VERIFY(!g->isEditing());
        const QStringList typed = cells(*g, 1, 1, lastTyped);
        // Wrapping the row's own query counts its rows for any of the tables: 0 after the refusal,
        // 1 after the second save.
        const QString countQuery = QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(query);
        s.f.m_script->clear();
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(s.f.m_script->shown().size(), 1);
        QVERIFY2(shownTexts(*s.f.m_script).first().contains(said), qPrintable(shownTexts(*s.f.m_script).first()));
        QCOMPARE(scalar(countQuery, {id}), QStringLiteral("0"));
        QCOMPARE(cells(*g, 1, 1, lastTyped), typed);
        // The next keys are typed without a click, so the focus and the current cell must already
        // be on the amount when the message is gone.
        QTRY_COMPARE(QApplication::focusWidget(), g->view());
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), amountCol);

        s.f.m_script->clear();
        typeAtPace(QStringLiteral("2000\t"));
        QTRY_VERIFY(!g->isEditing());
        press(Qt::Key_S, Qt::ControlModifier);
        // Waiting for the stored row gives the save time to run; only then does an empty message
        // list show that it was accepted silently.
        QTRY_COMPARE(scalar(countQuery, {id}), QStringLiteral("1"));
        QCOMPARE(shownTexts(*s.f.m_script), QStringList());
        QCOMPARE(scalar(query, {id}), stored);
    }

    // The motor report's save after each particular (auto-save) neither stores such a row nor
    // stops on it: a message at every particular would take the keys typed on. The user's own
    // save refuses it.
    void anAutomaticSaveLeavesTheRowToTheUsersOwn()
    {
        FeeBillPage* bill = storedBill(int(Cmd::NewSpot));
        QVERIFY(bill);
        const qint32 id = lastReport();
        auto* g = bill->findChild<VeskGrid*>(QStringLiteral("fg2"));
        QVERIFY(g);
        clickCell(*g, 1, 1);
        typeAtPace(QStringLiteral("A\t1\t4\t500\t\t"));
        QTRY_VERIFY(!g->isEditing());
        auto* report = qobject_cast<MotorReport*>(s.f.m_main->activeChild());
        QVERIFY(report);
        IsAutoSave = true;
        // IsAutoSave is global and a failing check returns at once, so the guard resets it on each
        // way out, for the tests that follow.
        const auto restore = qScopeGuard([] { IsAutoSave = false; });
        s.f.m_script->clear();
        Q_EMIT report->fg()->editEnded(report->fg()->rowOf(QStringLiteral("INSURED")));
        QCOMPARE(shownTexts(*s.f.m_script), QStringList());
        const QString halting = QStringLiteral("SELECT COUNT(*) FROM halting_details WHERE Transactionno = ?");
        QCOMPARE(scalar(halting, {id}), QStringLiteral("0"));
        // IsAutoSave is still true here, so the refusal has to come from how the save was asked
        // for and not from the flag alone.
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(s.f.m_script->shown().size(), 1);
        QVERIFY(shownTexts(*s.f.m_script).first().contains(QStringLiteral("Halting Details, row 1, has no Amount")));
        QCOMPARE(scalar(halting, {id}), QStringLiteral("0"));
    }

    void tabFromTheSubjectGoesToTheFirstTravelField_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    // The fire report's bill begins with its subject: Tab from there goes into the travelling
    // grid's first field, so a burst typed on fills the row column by column.
    void tabFromTheSubjectGoesToTheFirstTravelField()
    {
        QFETCH(QSize, screen);
        s.f.m_main->resize(screen);
        FeeBillPage* bill = storedBill(Cmd::NewFire);
        QVERIFY(bill);
        const qint32 id = lastReport();
        auto* w = s.child<Macelepolicy>();
        QVERIFY(w);
        click(w->Subject());
        QTRY_VERIFY(w->Subject()->hasFocus());
        // The first Tab leaves the subject, and the next four end columns 1 to 4 of the first row.
        // No amount is typed, yet the save below must store the row without a message.
        typeAtPace(QStringLiteral("Fire at the godown\tPune\t10/03/2025\tBhosari\t40\t"));
        QTRY_VERIFY(!bill->fg1()->isEditing());
        QCOMPARE(cells(*bill->fg1(), 1, 1, 4),
                 (QStringList{QStringLiteral("Pune"), QStringLiteral("10/03/2025"), QStringLiteral("Bhosari"),
                              QStringLiteral("40")}));
        s.f.m_script->clear();
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM travelling_details WHERE Transactionno = ?"), {id}),
                     QStringLiteral("1"));
        QCOMPARE(shownTexts(*s.f.m_script), QStringList());
        QCOMPARE(scalar(QStringLiteral("SELECT Subject FROM PolicyMaster WHERE Transactionno = ?"), {id}),
                 QStringLiteral("Fire at the godown"));
        // The date is typed day first, so 10/03/2025 is stored as 2025-03-10; substr keeps the
        // first ten characters, so that only the date part is compared.
        QCOMPARE(scalar(QStringLiteral("SELECT travel_from || '/' || substr(travel_date, 1, 10) || '/' || travel_to "
                                       "|| '/' || dist_km FROM travelling_details WHERE Transactionno = ?"),
                        {id}),
                 QStringLiteral("Pune/2025-03-10/Bhosari/40"));
    }
};

QTEST_MAIN(TestFeeBillJourney)
#include "tst_feebilljourney.moc"
