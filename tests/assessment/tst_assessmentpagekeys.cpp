#include "MotorFixture.h"
#include "PacedTyping.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "assessment/BillCheckTaxes.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/PageKeys.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

namespace {

enum class Shown { AltA, CtrlPageDown, TabClicked };

QString cellOf(const VeskGrid& g)
{
    return QStringLiteral("%1,%2").arg(g.row()).arg(g.col());
}

} // namespace

Q_DECLARE_METATYPE(Shown)

// The Assessment tab of a motor final report reached by the keys a typist uses: the first keys
// are the first line's particular, never the sub-group or serial number the sheet put there.
class TestAssessmentPageKeys : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    std::unique_ptr<test::ConfirmAnswer> m_confirm;
    std::unique_ptr<PageKeys> m_pageKeys;
    std::unique_ptr<FocusReturn> m_focusReturn;
    static constexpr qint32 Report = 640;

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(test::keyboardReceiver(), key, modifiers);
    }

    MotorReport* openWindow(qint32 id)
    {
        MotorReport* w = f.open(QStringLiteral("MOT"), id);
        if (!w)
            return nullptr;
        if (id == 0) {
            // The insurer's office the save asks for.
            w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
            w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        }
        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        QApplication::setActiveWindow(f.m_area.get());
        return w;
    }

    static void showAssessment(MotorReport* w, Shown how)
    {
        switch (how) {
        case Shown::AltA:
            press(Qt::Key_A, Qt::AltModifier);
            break;
        case Shown::CtrlPageDown:
            press(Qt::Key_PageDown, Qt::ControlModifier);
            break;
        case Shown::TabClicked: {
            QTabBar* bar = w->C1Tab1()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(MotorTabs::Assessment).center());
            break;
        }
        }
        QTRY_COMPARE(w->C1Tab1()->currentIndex(), int(MotorTabs::Assessment));
    }

    static QVariantList storedLine(qint32 report)
    {
        QSqlQuery q = DbCon().query(
            QStringLiteral("SELECT PartLabour, Subgroupcode, srno FROM Assessment WHERE Transactionno = ? ORDER BY Auttran"),
            {report});
        QVariantList line;
        if (q.next())
            line = {q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()};
        return line;
    }

    // The saved report opened on its particulars, then its Assessment tab by Alt+A: the sheet
    // with the keyboard.
    VeskGrid* savedSheetByAltA()
    {
        MotorReport* w = openWindow(Report);
        if (!w || !QTest::qWaitFor([w] { return w->fg()->isAncestorOf(QApplication::focusWidget()); }))
            return nullptr;
        press(Qt::Key_A, Qt::AltModifier);
        VeskGrid* g = w->assessment()->AssessmentGrid();
        const bool shown = QTest::qWaitFor([w, g] {
            return w->C1Tab1()->currentIndex() == int(MotorTabs::Assessment) && g->view()->hasFocus();
        });
        return shown ? g : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        f.setUp();
        m_confirm = std::make_unique<test::ConfirmAnswer>();
        m_pageKeys = std::make_unique<PageKeys>();
        m_focusReturn = std::make_unique<FocusReturn>();
        test::MotorFixture::insertReport(Report, 14, QStringLiteral("FIN"), 1, QStringLiteral("F-14/2026"),
                                         QStringLiteral("2026-04-10"));
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep) VALUES (?, 25)"), {Report});
    }
    void cleanup()
    {
        f.tearDown();
        m_focusReturn.reset();
        m_pageKeys.reset();
        m_confirm.reset();
    }

    // From the particulars, the tab shown by its access key, Ctrl+PgDn or a click: the part
    // name typed at once is the first line's, under the sub-group and number proposed.
    void firstKeysAreTheFirstParticular_data()
    {
        QTest::addColumn<bool>("newReport");
        QTest::addColumn<Shown>("how");
        QTest::newRow("saved report, Alt+A") << false << Shown::AltA;
        QTest::newRow("saved report, Ctrl+PgDn") << false << Shown::CtrlPageDown;
        QTest::newRow("saved report, tab clicked") << false << Shown::TabClicked;
        QTest::newRow("new report saved, Alt+A") << true << Shown::AltA;
    }
    void firstKeysAreTheFirstParticular()
    {
        QFETCH(bool, newReport);
        QFETCH(Shown, how);
        MotorReport* w = openWindow(newReport ? 0 : Report);
        QVERIFY(w);
        if (newReport) {
            w->Save_data();
            QVERIFY(!w->isNewReport());
            // The save's questions answered, the window below is active again, as a desktop makes it.
            QApplication::setActiveWindow(f.m_area.get());
        }
        const qint32 report = w->m_transactionno;
        QTRY_VERIFY(w->fg()->isAncestorOf(QApplication::focusWidget()));
        showAssessment(w, how);
        VeskGrid& g = *w->assessment()->AssessmentGrid();
        QTRY_VERIFY(g.view()->hasFocus());
        test::typeAtPace(QStringLiteral("Front Bumper\r"));
        QTRY_COMPARE(storedLine(report), (QVariantList{QStringLiteral("Front Bumper"), 1, 1}));
        QCOMPARE(g.displayText(1, Under), g.displayText(2, Under));
        QCOMPARE(f.m_script->shown().size(), 0);
    }

    // Tab passes the serial number the sheet filled, both ways; the sub-group stays reachable.
    void tabPassesTheSerialNumber()
    {
        VeskGrid* sheet = savedSheetByAltA();
        QVERIFY(sheet);
        VeskGrid& g = *sheet;
        QCOMPARE(cellOf(g), QStringLiteral("1,%1").arg(Particular));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(cellOf(g), QStringLiteral("1,%1").arg(Under));
        press(Qt::Key_Tab);
        QCOMPARE(cellOf(g), QStringLiteral("1,%1").arg(Particular));
        // From the sub-group clicked, Tab then the name.
        QWidget* viewport = g.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&g, g.cellRect(1, Under).center()));
        QCOMPARE(cellOf(g), QStringLiteral("1,%1").arg(Under));
        test::typeAtPace(QStringLiteral("\tBonnet\r"));
        QTRY_COMPARE(storedLine(Report), (QVariantList{QStringLiteral("Bonnet"), 1, 1}));
        QCOMPARE(g.textMatrix(1, SrNo), QStringLiteral("1"));
    }

    // Shift+Tab in a cell being typed stores it and goes back to the cell before, as it does on
    // the sheet; it moved on as Enter does, and the keys typed next went into a later column.
    void shiftTabInAnEditGoesBack()
    {
        VeskGrid* sheet = savedSheetByAltA();
        QVERIFY(sheet);
        VeskGrid& g = *sheet;
        test::typeAtPace(QStringLiteral("Front Bumper\rCracked"));
        QTRY_VERIFY(g.isEditing() && g.editCol() == Remark);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(cellOf(g), QStringLiteral("1,%1").arg(Particular));
        QVERIFY(!g.isEditing());
        QCOMPARE(g.textMatrix(1, Remark), QStringLiteral("Cracked"));
        test::typeAtPace(QStringLiteral("Rear Bumper\r"));
        QTRY_COMPARE(storedLine(Report), (QVariantList{QStringLiteral("Rear Bumper"), 1, 1}));
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT remark FROM Assessment WHERE Transactionno = ?"), {Report}).toString(),
                 QStringLiteral("Cracked"));
    }

    // A saved report opened again shows its bill check's taxes under their group captions, as
    // they were shown before it was closed.
    void billCheckTaxCaptionsAfterReopening()
    {
        MotorReport* w = openWindow(0);
        QVERIFY(w);
        w->Save_data();
        const qint32 report = w->m_transactionno;
        QVERIFY(report > 0);
        const VeskGrid& before = *w->billCheckTaxes()->Fbctax();
        QStringList shown;
        for (int row = 1; row < before.rows(); ++row)
            shown << before.textMatrix(row, TaxGrid::GroupCol);
        QVERIFY(!shown.join(QString()).isEmpty());
        f.m_area->closeAllSubWindows();
        QTRY_VERIFY(f.m_area->subWindowList().isEmpty());

        MotorReport* again = openWindow(report);
        QVERIFY(again);
        const VeskGrid& after = *again->billCheckTaxes()->Fbctax();
        QStringList reopened;
        for (int row = 1; row < after.rows(); ++row)
            reopened << after.textMatrix(row, TaxGrid::GroupCol);
        QCOMPARE(reopened, shown);
    }
};

QTEST_MAIN(TestAssessmentPageKeys)
#include "tst_assessmentpagekeys.moc"
