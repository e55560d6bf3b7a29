#include "JourneyMasters.h"
#include "PacedTyping.h"
#include "ReportJourney.h"
#include "app/CommandDispatcher.h"
#include "claimreport/ReportHeadingLine.h"
#include "miscreport/Macelepolicy.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>

using namespace vesk;
using namespace vesk::test;

namespace {

enum Kind { Misc, MotorValuation, MachineryValuation, LetterPad };

const QString TypedPolicyNo = QStringLiteral("141200/11/2026/000321");

// The box that shows the number the program proposed.
QLineEdit* numberBox(QWidget& w)
{
    if (auto* heading = w.findChild<ReportHeadingLine*>())
        return heading->reporttext();
    return w.findChild<QLineEdit*>(QStringLiteral("reportno"));
}

// A row whose value is plain text, typed and ended with Enter without a list or editor.
bool isTextRow(const ParticularsGrid& fg, int row)
{
    const ParticularsRow* r = fg.rowAt(row);
    return r && !r->readOnly() && !fg.grid()->rowHidden(row) &&
           !(r->is("Dtp") || r->is("Memo") || r->is("Combo") || r->is("Lists") || r->is("List") || r->is("Int"));
}

// The next row after the row that holds a value (a heading passed), or -1.
int nextValueRow(const ParticularsGrid& fg, int row)
{
    for (int r = row + 1; r < fg.grid()->rows(); ++r)
        if (fg.rowAt(r) && !fg.grid()->rowHidden(r))
            return r;
    return -1;
}

} // namespace

// What a typist types goes where it is meant: a new window takes the first keys in the field
// the user fills, never in the number the program proposed; Tab moves on in grids and text
// boxes and passes over tab strips.
class TestTypistKeysJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("typistkeys-")};

    void closeAll()
    {
        for (QMdiSubWindow* sub : s.f.m_main->mdiArea()->subWindowList())
            delete sub;
        activeWindowBack();
    }

private Q_SLOTS:
    void initTestCase() { s.start(addJourneyMasters); }
    void cleanupTestCase() { s.finish(); }
    void cleanup() { closeAll(); }

    // Typed at once, before the window has painted: the policy number (or the addressee)
    // lands in the first field and Enter takes it; the proposed number is stored as proposed.
    void theFirstKeysNeverReplaceTheProposedNumber_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("kind");
        QTest::newRow("fire") << Cmd::NewFire << int(Misc);
        QTest::newRow("engineering") << Cmd::NewEngineering << int(Misc);
        QTest::newRow("miscellaneous") << Cmd::NewMiscellaneous << int(Misc);
        QTest::newRow("motor valuation") << Cmd::NewMotorValuation << int(MotorValuation);
        QTest::newRow("machinery valuation") << Cmd::MachinaryValuation << int(MachineryValuation);
        QTest::newRow("letter pad") << Cmd::LetterPad << int(LetterPad);
    }
    void theFirstKeysNeverReplaceTheProposedNumber()
    {
        QFETCH(int, command);
        QFETCH(int, kind);
        // The number the window proposes when opened without typing.
        s.clickRibbon(command);
        QTRY_VERIFY(s.f.m_main->activeChild());
        const QString proposed = numberBox(*s.f.m_main->activeChild())->text();
        QVERIFY(!proposed.isEmpty());
        closeAll();

        QTimer::singleShot(0, this, [this, command] { s.f.m_main->dispatcher().execute(command); });
        typeAtPace(TypedPolicyNo + QLatin1Char('\r'), 15);
        QWidget* w = s.f.m_main->activeChild();
        QVERIFY(w);
        QCOMPARE(numberBox(*w)->text(), proposed);

        QString stored;
        switch (kind) {
        case Misc: {
            auto* report = qobject_cast<Macelepolicy*>(w);
            QVERIFY(report);
            QCOMPARE(report->fg()->valueOf(QStringLiteral("PolicyNo")), TypedPolicyNo);
            s.enterFields(*report->fg(), {{"Companycode", "N", JourneyInsurer}, {"Branchautocode", "N", JourneyOffice}});
            press(Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(!report->isNewReport());
            stored = scalar(QStringLiteral("SELECT Reporttext FROM PolicyMaster WHERE Transactionno = ?"),
                            {report->transactionno()});
            break;
        }
        case MotorValuation:
            QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("toname"))->text(), TypedPolicyNo);
            press(Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(!scalar(QStringLiteral("SELECT Count(*) FROM ValuationMaster")).startsWith(u'0'));
            stored = scalar(QStringLiteral("SELECT ReportLeft FROM ValuationMaster ORDER BY ValuationID DESC LIMIT 1"));
            break;
        case MachineryValuation:
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("Fors"))->currentText(), TypedPolicyNo);
            typeInto(w->findChild<QLineEdit*>(QStringLiteral("Froms")), QStringLiteral("Shreeji Textiles"));
            press(Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(!scalar(QStringLiteral("SELECT Count(*) FROM ValuationMain")).startsWith(u'0'));
            stored = scalar(QStringLiteral("SELECT ReportLeft FROM ValuationMain ORDER BY ValuationID DESC LIMIT 1"));
            break;
        case LetterPad:
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("Tothe"))->currentText(), TypedPolicyNo);
            typeInto(w->findChild<QLineEdit*>(QStringLiteral("NameofLet")), QStringLiteral("A. R. Mehta"));
            press(Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(!scalar(QStringLiteral("SELECT Count(*) FROM letter")).startsWith(u'0'));
            stored = scalar(QStringLiteral("SELECT Reportno FROM letter ORDER BY SrNo DESC LIMIT 1"));
            break;
        }
        QCOMPARE(stored, proposed);
    }

    // Reached by the keys, the number text is entered with the caret at its end: a key typed
    // there adds to it.
    void theNumberTextIsEnteredWithTheCaretAtItsEnd()
    {
        s.clickRibbon(Cmd::NewFire);
        auto* w = s.child<Macelepolicy>();
        QVERIFY(w);
        QLineEdit* text = w->headingLine()->reporttext();
        const QString proposed = text->text();
        click(w->headingLine()->ReportDate());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(text->hasFocus());
        QVERIFY(!text->hasSelectedText());
        QCOMPARE(text->cursorPosition(), proposed.size());
        type(QStringLiteral("A"));
        QCOMPARE(text->text(), proposed + QLatin1Char('A'));
    }

    // Tab and Shift+Tab on a particulars cell, an editor open or not, go to the next and the
    // previous value row; "Test" typed after Tab lands in the next row, not in the number.
    void tabOnAParticularsCellGoesToTheNextRow_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("motor final") << Cmd::NewFinal;
        QTest::newRow("re-inspection") << Cmd::NewReinspection;
        QTest::newRow("fire") << Cmd::NewFire;
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion;
        QTest::newRow("investigation") << Cmd::NewInvestigation;
    }
    void tabOnAParticularsCellGoesToTheNextRow()
    {
        QFETCH(int, command);
        s.clickRibbon(command);
        QTRY_VERIFY(s.f.m_main->activeChild());
        QWidget* w = s.f.m_main->activeChild();
        s.maximizeChild();
        auto* fg = w->findChild<ParticularsGrid*>();
        QVERIFY(fg);
        showTabsOf(fg);
        const QString number = numberBox(*w)->text();
        VeskGrid& g = *fg->grid();
        // Two text rows one after the other, the first not the grid's first.
        int from = -1;
        for (int r = nextValueRow(*fg, nextValueRow(*fg, 0)); r > 0 && from < 0; r = nextValueRow(*fg, r))
            if (isTextRow(*fg, r) && isTextRow(*fg, nextValueRow(*fg, r)))
                from = r;
        QVERIFY(from > 0);
        const int next = nextValueRow(*fg, from);
        clickCell(g, from, 3);
        QTRY_COMPARE(g.row(), from);
        QVERIFY(!g.isEditing());
        press(Qt::Key_Tab);
        QCOMPARE(g.row(), next);
        QVERIFY(g.view()->hasFocus());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(g.row(), from);
        press(Qt::Key_Tab);
        typeAtPace(QStringLiteral("Test\r"), 15);
        QCOMPARE(g.textMatrix(next, 3), QStringLiteral("Test"));
        QCOMPARE(numberBox(*w)->text(), number);
        // With the editor open: Shift+Tab ends the edit and goes back a row.
        clickCell(g, next, 3);
        type(QStringLiteral("X"));
        QVERIFY(g.isEditing());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(g.textMatrix(next, 3), QStringLiteral("X"));
        QCOMPARE(g.row(), from);
        QVERIFY(g.view()->hasFocus());
    }
};

QTEST_MAIN(TestTypistKeysJourney)
#include "tst_typistkeysjourney.moc"
