#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "miscreport/LossPage.h"
#include "miscreport/Macelepolicy.h"
#include "platform/richtext/RichTextBox.h"
#include "particulars/ParticularsMemoEditor.h"
#include "PacedTyping.h"
#include "platform/ui/MessageBoxScript.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "motor/HeadingTextBox.h"
#include "motor/SpotDamagePage.h"
#include "motor/AttachLetterPage.h"
#include "platform/grid/DatePicker.h"
#include <QRadioButton>
#include "particulars/ParticularsGrid.h"
#include "billcheck/BillCheckPage.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VeskGrid.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

using namespace vesk;
using namespace vesk::test;

namespace {

enum Away { OtherWindowClosed, ExportReport, OwnTab };

} // namespace

// A report window that comes back (another window closed by Ctrl+F4, a dialog of the ribbon,
// another tab of its own) gives the keyboard to the widget that last had it, never to its
// first field: what is typed next lands where the typist was.
class TestFocusComesBack : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("focuscomesback-")};

private Q_SLOTS:
    void initTestCase()
    {
        s.start([] {
            addJourneyMasters();
            addKindHeading(QStringLiteral("FIR"), 1, QStringLiteral("Occurrence"));
        });
    }
    void cleanupTestCase() { s.finish(); }
    void cleanup()
    {
        s.f.m_main->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(s.f.m_main->mdiArea()->subWindowList().isEmpty());
    }

    void theKeyboardIsWhereItWas_data()
    {
        QTest::addColumn<int>("away");
        QTest::newRow("another window closed by Ctrl+F4") << int(OtherWindowClosed);
        QTest::newRow("Export Report") << int(ExportReport);
        QTest::newRow("the Import Estimate tab and back") << int(OwnTab);
    }
    void theKeyboardIsWhereItWas()
    {
        QFETCH(int, away);
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        ParticularsGrid& fg = *w->findChild<ParticularsGrid*>();
        s.goTo(fg, QStringLiteral("INSURED"));
        const int row = fg.grid()->row();
        const QString reportText = w->findChild<ReportHeadingLine*>()->reporttext()->text();
        switch (away) {
        case OtherWindowClosed:
            s.clickRibbon(Cmd::LetterPad);
            QTRY_VERIFY(s.f.m_main->activeChild() != w);
            activeWindowBack();
            press(Qt::Key_F4, Qt::ControlModifier);
            QTRY_COMPARE(s.f.m_main->activeChild(), w);
            break;
        case ExportReport:
            // A report not saved yet: a message says so, and the window comes back.
            s.f.m_script->clear();
            s.clickRibbon(Cmd::ExportReport);
            QTRY_VERIFY(!s.f.m_script->shown().isEmpty());
            break;
        case OwnTab:
            clickTab(w->C1Tab1(), MotorTabs::ImportEstimate);
            clickTab(w->C1Tab1(), MotorTabs::Particulars);
            break;
        }
        activeWindowBack();
        QTRY_COMPARE(QApplication::focusWidget(), fg.grid()->view());
        QCOMPARE(fg.grid()->row(), row);
        type(QStringLiteral("1500"));
        press(Qt::Key_Return);
        QTRY_COMPARE(fg.valueOf(QStringLiteral("INSURED")), QStringLiteral("1500"));
        QCOMPARE(w->findChild<ReportHeadingLine*>()->reporttext()->text(), reportText);
    }

    // A cell being typed into when another window opens is open again, caret at its end,
    // once that window is closed by Ctrl+F4: the rest of the word goes on after it.
    void aCellBeingTypedIsOpenAgainWhenTheWindowComesBack()
    {
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        ParticularsGrid& fg = *w->findChild<ParticularsGrid*>();
        s.goTo(fg, QStringLiteral("drivername"));
        typeAtPace(QStringLiteral("Suresh"), 15);
        QTRY_VERIFY(fg.grid()->isEditing());
        s.clickRibbon(Cmd::NewSpot);
        QTRY_VERIFY(s.f.m_main->activeChild() != w);
        activeWindowBack();
        press(Qt::Key_F4, Qt::ControlModifier);
        QTRY_COMPARE(s.f.m_main->activeChild(), w);
        activeWindowBack();
        typeAtPace(QStringLiteral(" Patil"), 15);
        press(Qt::Key_Return);
        QTRY_COMPARE(fg.valueOf(QStringLiteral("drivername")), QStringLiteral("Suresh Patil"));
    }

    // A tab shown for the first time by its Alt+letter gives the keyboard to its first field,
    // never to the report number the hidden tab's focus fell back on.
    void aTabShownFirstTakesTheKeysInItsFirstField()
    {
        s.clickRibbon(Cmd::NewSpot);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        const QString reportText = w->findChild<ReportHeadingLine*>()->reporttext()->text();
        press(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(w->C1Tab1()->currentWidget(), w->spotDamages());
        RichTextBox* heading = w->spotDamages()->FinalSpotHed2()->box();
        QTRY_VERIFY(heading->hasFocus());
        typeAtPace(QStringLiteral("Rear"), 15);
        QCOMPARE(heading->toPlainText(), QStringLiteral("Rear"));
        QCOMPARE(w->findChild<ReportHeadingLine*>()->reporttext()->text(), reportText);
    }

    // A page that begins with a choice of radio buttons (the covering letter's Insurer /
    // Insured) shown by its letter takes the first keys in its first box: the letter's date
    // typed at once is the date, and Tab goes on to the address.
    void aPageBeginningWithAChoiceTakesTheKeysInItsFirstBox()
    {
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        press(Qt::Key_T, Qt::AltModifier);
        AttachLetterPage* letter = w->attachLetter();
        QTRY_COMPARE(w->C1Tab1()->currentWidget(), letter);
        typeAtPace(QStringLiteral("05012025"), 15);
        press(Qt::Key_Tab);
        QTRY_VERIFY(letter->address()->hasFocus());
        QCOMPARE(letter->LetDate()->date(), QDate(2025, 1, 5));
        QVERIFY(!letter->Option3()->isChecked() && !letter->Option4()->isChecked());
    }

    // Arrow keys on the tabs themselves walk the tabs: a page shown keeps the keyboard off.
    void theTabsWalkedByArrowsKeepTheKeyboard()
    {
        s.clickRibbon(Cmd::NewSpot);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        QTabBar* bar = w->C1Tab1()->tabBar();
        // The second tab on that a spot report offers (its final report's tabs are out of reach).
        int expected = bar->currentIndex();
        for (int steps = 0; steps < 2;)
            if (bar->isTabEnabled(++expected) && bar->isTabVisible(expected))
                ++steps;
        bar->setFocus(Qt::TabFocusReason); // as a step of the window may place it
        QTRY_VERIFY(bar->hasFocus());
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QTRY_COMPARE(w->C1Tab1()->currentIndex(), expected);
        QVERIFY(bar->hasFocus());
    }

    // Typed on a report's tab strip, letters and Down go to the page's first field: no key is
    // lost there.
    void typingOnTheTabsGoesToThePage_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("engineering") << Cmd::NewEngineering;
        QTest::newRow("motor final") << Cmd::NewFinal;
        QTest::newRow("re-inspection") << Cmd::NewReinspection;
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion;
        QTest::newRow("investigation") << Cmd::NewInvestigation;
    }
    void typingOnTheTabsGoesToThePage()
    {
        QFETCH(int, command);
        s.clickRibbon(command);
        QTRY_VERIFY(s.f.m_main->activeChild());
        QWidget* w = s.f.m_main->activeChild();
        s.maximizeChild();
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("C1Tab1"));
        QVERIFY(tabs);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_A}) {
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(tabs->tabBar()->hasFocus());
            press(key);
            QTRY_VERIFY(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // Typed after Tab Tab Tab from the engineering report's number, "Abc" lands in the field
    // the keyboard reached.
    void typingAfterTheHeadingLandsInTheParticulars()
    {
        s.clickRibbon(Cmd::NewEngineering);
        auto* w = s.child<Macelepolicy>();
        QVERIFY(w);
        s.maximizeChild();
        click(w->findChild<ReportHeadingLine*>()->reporttext());
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Tab);
        typeAtPace(QStringLiteral("Abc"), 15);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Abc"));
    }

    // The bill check shown by its Alt+letter on a new report: its grid has the focus, and a key
    // typed on its blank row, which is no line, is said at the grid rather than shown unstored.
    void theBillCheckShownByItsKeyTakesTheKeys()
    {
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        press(Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(w->C1Tab1()->currentWidget(), w->billCheck());
        VeskGrid& grid = *w->billCheck()->BillCheckGrid();
        QTRY_COMPARE(QApplication::focusWidget(), grid.view());
        typeAtPace(QStringLiteral("Abc"), 15);
        QCOMPARE(QToolTip::text(), NoLineToTypeInto);
        QVERIFY(!grid.isEditing());
        QCOMPARE(grid.textMatrix(grid.row(), grid.col()), QString());
        QCOMPARE(QApplication::focusWidget(), grid.view());
    }

    // A fire report's loss line opened by a double-click after its first tabs were shown: what
    // is typed goes into the line's description only, never also into the box above the grid.
    void aLossLineTakesItsKeysAlone()
    {
        s.clickRibbon(Cmd::NewFire);
        auto* w = s.child<Macelepolicy>();
        QVERIFY(w);
        s.maximizeChild();
        for (int tab : {0, 1, 2})
            clickTab(w->C1Tab1(), tab);
        LossPage& page = *w->loss();
        auto* assDesc = page.findChild<RichTextBox*>(QStringLiteral("AssDesc"));
        click(assDesc->viewport());
        typeAtPace(QStringLiteral("Fire in the godwon "), 15);
        const QString above = assDesc->toPlainText();
        doubleClickCell(*page.FgAs(), 1, LossPage::Description);
        QTRY_VERIFY(page.RichTextBox3()->isVisible());
        typeAtPace(QStringLiteral("Burnt windings of the motor"), 15);
        QCOMPARE(page.RichTextBox3()->toPlainText(), QStringLiteral("Burnt windings of the motor"));
        QCOMPARE(assDesc->toPlainText(), above);
    }
};

QTEST_MAIN(TestFocusComesBack)
#include "tst_focuscomesback.moc"
