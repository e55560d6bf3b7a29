#include "JourneyMasters.h"
#include "PacedTyping.h"
#include "ReportJourney.h"
#include "app/CommandDispatcher.h"
#include "common/ReportForm.h"
#include "claimreport/ReportHeadingLine.h"
#include "miscreport/Macelepolicy.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "motor/HeadingTextBox.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxKeys.h"
#include "platform/ui/MessageBoxScript.h"
#include "platform/ui/FirstFieldFocus.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

using namespace vesk;
using namespace vesk::test;

namespace {

enum Kind { Particulars, MotorValuation, MachineryValuation, LetterPad };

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


// Whether the widget stands after the box on the screen: lower down, or beside it further
// right (on its line, or in a column to its right).
bool standsAfter(const QWidget& widget, const QWidget& box)
{
    // A later page of the strip that holds the box comes after it.
    for (QWidget* up = box.parentWidget(); up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            int boxPage = -1;
            int widgetPage = -1;
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(&box))
                    boxPage = i;
                if (tabs->widget(i)->isAncestorOf(&widget))
                    widgetPage = i;
            }
            if (boxPage >= 0 && widgetPage >= 0 && widgetPage != boxPage)
                return widgetPage > boxPage;
        }
    const QRect w(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    const QRect b(box.mapToGlobal(QPoint(0, 0)), box.size());
    return w.top() > b.center().y() || (w.top() < b.bottom() && w.bottom() > b.top() && w.left() > b.left());
}

// Whether Tab from the widget can go on to a field of the window that stands after it; from
// the last one on the screen it goes round.
bool fieldStandsAfter(QWidget& window, const QWidget& box)
{
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w != &box && !box.isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) && FirstFieldFocus::isField(*w) && standsAfter(*w, box))
            return true;
    return false;
}

// Tab in the box moves the keyboard on, to a field that stands after it, and types no tab;
// Ctrl+Tab types one and keeps the keyboard (and the tab page) where it is. The number of
// boxes tried.
int checkTabInBoxes(QWidget& window)
{
    // Pages made when first shown are made: every tab of every tab strip shown once.
    for (int made = -1; made != int(window.findChildren<QTabWidget*>().size());) {
        made = int(window.findChildren<QTabWidget*>().size());
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            showTabsOf(tabs);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                    clickTab(tabs, i);
        }
    }
    int tried = 0;
    for (RichTextBox* box : window.findChildren<RichTextBox*>()) {
        showTabsOf(box);
        // Editors laid over cells are shown only while a cell is edited.
        if (!box->isVisible() || box->isReadOnly())
            continue;
        ++tried;
        const QString name = box->objectName();
        click(box);
        if (!QTest::qWaitFor([&] { return box->hasFocus(); }, 2000)) {
            qWarning() << name << "took no keyboard";
            return -1;
        }
        type(QStringLiteral("ab"));
        press(Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        const bool onward = now && ((now != box && standsAfter(*now, *box)) || !fieldStandsAfter(window, *box));
        if (box->toPlainText().contains(u'\t') || !onward) {
            qWarning() << name << "Tab went to" << now << (now ? now->parentWidget() : nullptr)
                       << (now ? now->mapToGlobal(QPoint(0, 0)) : QPoint()) << box->mapToGlobal(QPoint(0, 0))
                       << box->size() << box->toPlainText();
            return -1;
        }
        QWidget* page = box->parentWidget();
        showTabsOf(box); // Tab from a page's last box may have shown the next page
        click(box);
        if (!QTest::qWaitFor([&] { return box->hasFocus(); }, 2000)) {
            qWarning() << name << "a click gave the box no keyboard";
            return -1;
        }
        const bool pageShown = page->isVisible();
        press(Qt::Key_Tab, Qt::ControlModifier);
        if (!box->hasFocus() || !box->toPlainText().contains(u'\t') || page->isVisible() != pageShown) {
            qWarning() << name << "Ctrl+Tab typed no tab" << box->toPlainText();
            return -1;
        }
    }
    return tried;
}

} // namespace

// What a typist types goes where it is meant: a new window takes the first keys in the field
// the user fills, never in the number the program proposed; Tab moves on in grids and text
// boxes and passes over tab strips.
class TestTypistKeysJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("typistkeys-")};

    // A new window of the kind, opened from the ribbon and filling the area, its particulars
    // shown; none when it did not open or has none.
    ParticularsGrid* newParticulars(int command)
    {
        s.clickRibbon(command);
        if (!QTest::qWaitFor([this] { return s.f.m_main->activeChild() != nullptr; }))
            return nullptr;
        s.maximizeChild();
        auto* fg = s.f.m_main->activeChild()->findChild<ParticularsGrid*>();
        if (fg)
            showTabsOf(fg);
        return fg;
    }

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
        QTest::newRow("fire") << Cmd::NewFire << int(Particulars);
        QTest::newRow("engineering") << Cmd::NewEngineering << int(Particulars);
        QTest::newRow("miscellaneous") << Cmd::NewMiscellaneous << int(Particulars);
        QTest::newRow("motor final") << Cmd::NewFinal << int(Particulars);
        QTest::newRow("motor spot") << Cmd::NewSpot << int(Particulars);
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
        case Particulars: {
            auto* fg = w->findChild<ParticularsGrid*>();
            QVERIFY(fg);
            // The first particular (the policy number where the kind asks for it first).
            QCOMPARE(fg->grid()->textMatrix(nextValueRow(*fg, 0), 3), TypedPolicyNo);
            s.enterFields(*fg, {{"Companycode", "N", JourneyInsurer}, {"Branchautocode", "N", JourneyOffice}});
            press(Qt::Key_S, Qt::ControlModifier);
            const auto* report = dynamic_cast<const ReportForm*>(w);
            QVERIFY(report);
            QTRY_VERIFY(!scalar(QStringLiteral("SELECT Reporttext FROM PolicyMaster WHERE Transactionno = ?"),
                                {report->shownReport()})
                             .isEmpty());
            stored = scalar(QStringLiteral("SELECT Reporttext FROM PolicyMaster WHERE Transactionno = ?"),
                            {report->shownReport()});
            break;
        }
        case MotorValuation:
            QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("toname"))->text(), TypedPolicyNo);
            press(Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(!scalar(QStringLiteral("SELECT Count(*) FROM ValuationMaster")).startsWith(u'0'));
            stored = scalar(QStringLiteral("SELECT ReportLeft FROM ValuationMaster ORDER BY ValuationID DESC LIMIT 1"));
            break;
        case MachineryValuation:
            // The addressee the program began is written on.
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("Fors"))->currentText(),
                     QStringLiteral("The Divisional ") + TypedPolicyNo);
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
        ParticularsGrid* fg = newParticulars(command);
        QVERIFY(fg);
        QWidget* w = s.f.m_main->activeChild();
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
        // Only past the last row the keyboard leaves the grid.
        int last = -1;
        for (int r = nextValueRow(*fg, 0); r > 0; r = nextValueRow(*fg, r))
            last = r;
        clickCell(g, last, 3);
        QTRY_COMPARE(g.row(), last);
        QVERIFY(!g.isEditing());
        press(Qt::Key_Tab);
        QVERIFY(!g.isAncestorOf(QApplication::focusWidget()));
    }

    // The insurer's name typed whole, blanks and all, into its list and Tab, the office and
    // the insured after it in one burst: each lands in its row (a blank used to open the list,
    // which swallowed the Tab and every key after it).
    void aNameTypedWholeIntoAListMovesOnWithTab_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("motor final") << Cmd::NewFinal;
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion;
    }
    void aNameTypedWholeIntoAListMovesOnWithTab()
    {
        QFETCH(int, command);
        const int interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(600000); // one search however slow the machine
        const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        ParticularsGrid* fg = newParticulars(command);
        QVERIFY(fg);
        const int office = fg->rowOf(QStringLiteral("Branchautocode"));
        const int after = nextValueRow(*fg, office);
        QVERIFY(office > 0 && isTextRow(*fg, after));
        s.goTo(*fg, QStringLiteral("Companycode"));
        typeAtPace(JourneyInsurer + QStringLiteral("\tNI3001\tRamesh Patil\t"), 15);
        QTRY_COMPARE(fg->grid()->textMatrix(after, 3), QStringLiteral("Ramesh Patil"));
        QCOMPARE(fg->valueOf(QStringLiteral("Companycode")), JourneyInsurer);
        QCOMPARE(fg->valueOf(QStringLiteral("Branchautocode")), JourneyOffice);
    }

    // A make not in its list refused while the typist goes on: the keys typed on before the
    // message showed land in no row after it, the message takes none, and the refused name is
    // back in its cell (the keys used to fill the rows below with the model, the year...).
    void aRefusalMetInABurstTakesNoKeyOfIt()
    {
        // No make in the master yet: the make's row takes a typed name and checks it.
        DbCon().execute(QStringLiteral("DELETE FROM Model"));
        DbCon().execute(QStringLiteral("DELETE FROM Make"));
        const auto mastersBack = qScopeGuard([] {
            addMake(40001, QStringLiteral("Mahindra"));
            addModel(70002, 40001, QStringLiteral("Scorpio N"));
        });
        ParticularsGrid* fg = newParticulars(Cmd::NewTheftOpinion);
        QVERIFY(fg);
        VeskGrid& g = *fg->grid();
        const int make = fg->rowOf(QStringLiteral("Makeno"));
        QVERIFY(make > 0);
        QStringList below; // the rows the burst goes on into
        for (int r = nextValueRow(*fg, make), n = 0; r > 0 && n < 4; r = nextValueRow(*fg, r), ++n)
            below << QString::number(r);
        s.goTo(*fg, QStringLiteral("Makeno"));
        const int pause = MessageBoxKeys::pause();
        MessageBoxKeys::setPause(600000); // longer than any machine's burst
        s.f.m_script.reset(); // the refusal is a real message box
        QStringList filledBeforeTheBox;
        QString said;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answer.stop();
            said = box->text();
            for (const QString& r : below)
                if (!g.textMatrix(r.toInt(), 3).isEmpty())
                    filledBeforeTheBox << g.textMatrix(r.toInt(), 3);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        answer.start();
        typeAhead(QStringLiteral("Maruti\tSwift VXi\t2019\tMA3EXXX123\t"));
        QTRY_VERIFY(!said.isEmpty());
        s.f.m_script = std::make_unique<MessageBoxScript>();
        MessageBoxKeys::setPause(pause);
        QVERIFY2(said.contains(QStringLiteral("Maruti")), qPrintable(said));
        QCOMPARE(filledBeforeTheBox, QStringList());
        QTRY_VERIFY(g.isEditing());
        QCOMPARE(g.editRow(), make);
        QCOMPARE(g.editText(), QStringLiteral("Maruti"));
        for (const QString& r : below)
            QCOMPARE(g.textMatrix(r.toInt(), 3), QString());
        press(Qt::Key_Escape);
    }

    // Every rich-text box of a form: Tab moves on down the screen, Ctrl+Tab types a tab.
    void tabMovesOnFromEveryTextBox_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("motor final") << Cmd::NewFinal;
        QTest::newRow("motor spot") << Cmd::NewSpot;
        QTest::newRow("re-inspection") << Cmd::NewReinspection;
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion;
        QTest::newRow("investigation") << Cmd::NewInvestigation;
        QTest::newRow("fire") << Cmd::NewFire;
        QTest::newRow("motor valuation") << Cmd::NewMotorValuation;
        QTest::newRow("machinery valuation") << Cmd::MachinaryValuation;
        QTest::newRow("letter pad") << Cmd::LetterPad;
    }
    void tabMovesOnFromEveryTextBox()
    {
        QFETCH(int, command);
        s.clickRibbon(command);
        QTRY_VERIFY(s.f.m_main->activeChild());
        s.maximizeChild();
        const int tried = checkTabInBoxes(*s.f.m_main->activeChild());
        QVERIFY(tried > 0);
    }

    void tabMovesOnFromTheLetterheadBoxes()
    {
        int tried = 0;
        bool seen = false;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            tried = checkTabInBoxes(w);
        });
        s.f.m_main->dispatcher().execute(Cmd::ReportHeaderFooter);
        QVERIFY(seen);
        QCOMPARE(tried, 7);
    }

    // Tab passes over a tab strip: the page's first box takes what is typed next.
    void tabPassesOverTheLetterheadTabs()
    {
        bool seen = false;
        QString heading;
        QString focus;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            click(w.findChild<QLineEdit*>(QStringLiteral("VMCompanyname")));
            typeAtPace(QStringLiteral("VESK Surveyors\t"), 15);
            typeAtPace(QStringLiteral("SLA-204\tShah & Associates"), 15);
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            heading = w.findChild<RichTextBox*>(QStringLiteral("FirstLine"))->toPlainText();
        });
        s.f.m_main->dispatcher().execute(Cmd::ReportHeaderFooter);
        QVERIFY(seen);
        QCOMPARE(focus, QStringLiteral("FirstLine"));
        QCOMPARE(heading, QStringLiteral("Shah & Associates"));
    }

    // From the last address box of the machinery letter Tab goes into the details, and from
    // the details on to their grid.
    void tabPassesOverTheValuationDetailsTab()
    {
        s.clickRibbon(Cmd::MachinaryValuation);
        QTRY_VERIFY(s.f.m_main->activeChild());
        QWidget* w = s.f.m_main->activeChild();
        auto* instruction = w->findChild<RichTextBox*>(QStringLiteral("Instruction"));
        auto* grid = w->findChild<VeskGrid*>(QStringLiteral("fg"));
        click(w->findChild<QLineEdit*>(QStringLiteral("FromsAddress")));
        typeAtPace(QStringLiteral("Ring Road, Surat\tPlant and machinery at the works\t"), 15);
        QCOMPARE(instruction->toPlainText(), QStringLiteral("Plant and machinery at the works"));
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
    }

    // On the letter, Tab goes down the boxes as they stand: address, salutation, subject; the
    // address, salutation and subject the program proposed are written after, never replaced.
    void tabGoesDownTheCoveringLetter()
    {
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        clickTab(w->C1Tab1(), MotorTabs::AttachLetter);
        auto* address = w->findChild<RichTextBox*>(QStringLiteral("address"));
        auto* tothe = w->findChild<QLineEdit*>(QStringLiteral("Tothe"));
        auto* subject = w->findChild<RichTextBox*>(QStringLiteral("Subject"));
        click(address);
        QTRY_VERIFY(address->hasFocus());
        press(Qt::Key_Tab);
        QVERIFY(tothe->hasFocus());
        press(Qt::Key_Tab);
        QVERIFY(subject->hasFocus());

        address->setPlainText(QStringLiteral("M/s Acme Insurance\nPune"));
        const QString proposedSubject = subject->toPlainText();
        QVERIFY(!proposedSubject.isEmpty());
        click(w->findChild<DatePicker*>(QStringLiteral("LetDate")));
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        typeAtPace(QStringLiteral("Kind Attn: Claims\t,\t - Claim No. CL/2026/5001"), 15);
        QCOMPARE(address->toPlainText(), QStringLiteral("M/s Acme Insurance\nPune\nKind Attn: Claims"));
        QCOMPARE(tothe->text(), QStringLiteral("Dear Sir / Madam,"));
        QCOMPARE(subject->toPlainText(), proposedSubject + QStringLiteral(" - Claim No. CL/2026/5001"));
    }

    // A stored default the box proposed is written after: the enclosures typed on from the end
    // remark follow it.
    void aProposedDefaultIsWrittenAfter()
    {
        DbCon().execute(QStringLiteral("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('Enclose', 'Estimate')"));
        auto forget = qScopeGuard([] { DbCon().execute(QStringLiteral("DELETE FROM DefaultText WHERE DefaID = 'Enclose'")); });
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        clickTab(w->C1Tab1(), MotorTabs::EndRemark);
        auto* remark = w->findChild<RichTextBox*>(QStringLiteral("Remark"));
        auto* enclose = w->findChild<RichTextBox*>(QStringLiteral("Enclose"));
        QTRY_COMPARE(enclose->toPlainText(), QStringLiteral("Estimate"));
        click(remark);
        typeAtPace(QStringLiteral("Payable.\t, bills and photographs"), 15);
        QCOMPARE(enclose->toPlainText(), QStringLiteral("Estimate, bills and photographs"));
    }

    // A text the program proposes in a box, reached by Tab from the field before it, takes the
    // typing after it.
    void aProposedTextReachedByTabIsWrittenAfter_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("box");
        QTest::newRow("bill check description") << int(Cmd::NewFinal) << int(MotorTabs::BillCheck) << "FbcDate" << "FBCDesc";
        QTest::newRow("motor valuation description") << int(Cmd::NewMotorValuation) << -1 << "subjectbox" << "Description";
    }
    void aProposedTextReachedByTabIsWrittenAfter()
    {
        QFETCH(int, command);
        QFETCH(int, tab);
        QFETCH(QString, from);
        QFETCH(QString, box);
        DbCon().execute(QStringLiteral("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('Headerdesc', 'We have valued the vehicle')"));
        auto forget = qScopeGuard([] { DbCon().execute(QStringLiteral("DELETE FROM DefaultText WHERE DefaID = 'Headerdesc'")); });
        s.clickRibbon(command);
        QTRY_VERIFY(s.f.m_main->activeChild());
        s.maximizeChild();
        QWidget* w = s.f.m_main->activeChild();
        if (tab >= 0)
            clickTab(w->findChild<QTabWidget*>(QStringLiteral("C1Tab1")), tab);
        auto* before = w->findChild<QWidget*>(from);
        auto* text = w->findChild<RichTextBox*>(box);
        QVERIFY(before && text);
        QTRY_VERIFY(!text->toPlainText().trimmed().isEmpty());
        const QString proposed = text->toPlainText();
        click(before);
        press(Qt::Key_Tab);
        QTRY_VERIFY(text->hasFocus());
        typeAtPace(QStringLiteral(" Noted."), 15);
        QCOMPARE(text->toPlainText(), proposed + QStringLiteral(" Noted."));
    }

    // The opinion's proposed description, reached by Tab past the last particular, takes the
    // typing after its last line.
    void theProposedOpinionTextIsWrittenAfter()
    {
        ParticularsGrid* fg = newParticulars(Cmd::NewTheftOpinion);
        QVERIFY(fg);
        auto* description = s.f.m_main->activeChild()->findChild<RichTextBox*>(QStringLiteral("Description"));
        const QString proposed = description->toPlainText();
        QVERIFY(!proposed.isEmpty());
        int last = -1;
        for (int r = nextValueRow(*fg, 0); r > 0; r = nextValueRow(*fg, r))
            last = r;
        clickCell(*fg->grid(), last, 3);
        QTRY_COMPARE(fg->grid()->row(), last);
        press(Qt::Key_Tab);
        QTRY_VERIFY(description->hasFocus());
        typeAtPace(QStringLiteral(" the last year."), 15);
        QCOMPARE(description->toPlainText(), proposed + QStringLiteral(" the last year."));
    }

    // Two parts with their descriptions typed in one burst, Tab between them: two lines.
    // Two parts typed with their descriptions in one burst, Tab between them: two lines. The
    // first line begun by "Insert New Row", or by typing on the grid that has no line yet (no
    // heading in the master), reached by Tab from the heading text (those keys were lost).
    void spotDamagesTypedWithTabGiveOneLineEach_data()
    {
        QTest::addColumn<bool>("byInsertButton");
        QTest::newRow("Insert New Row") << true;
        QTest::newRow("typed on the empty grid") << false;
    }
    void spotDamagesTypedWithTabGiveOneLineEach()
    {
        QFETCH(bool, byInsertButton);
        s.clickRibbon(Cmd::NewSpot);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        s.enterFields(*w->fg(), {{"Companycode", "N", JourneyInsurer}, {"Branchautocode", "N", JourneyOffice}});
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w->isNewReport());
        clickTab(w->C1Tab1(), MotorTabs::SpotDamages);
        SpotDamagePage& page = *w->spotDamages();
        VeskGrid& g = *page.Spot3Grid();
        int first = g.rows();
        QString burst = QStringLiteral("Rear Bumper\tDented and cracked\tTail Lamp LH\tBroken\t");
        if (byInsertButton) {
            click(page.iNSSPNEWROW());
            first = g.rows() - 1;
            QTRY_COMPARE(g.row(), first);
        } else {
            QCOMPARE(g.rows(), 1); // the master holds no heading
            click(page.FinalSpotHed2());
            burst.prepend(QStringLiteral("Front side damages\t"));
        }
        typeAtPace(burst, 15);
        QTRY_COMPARE(g.rows(), first + 3);
        QCOMPARE(g.textMatrix(first, SpotDamagePage::HeadingCol), QStringLiteral("Rear Bumper"));
        QCOMPARE(g.textMatrix(first, SpotDamagePage::DescriptionCol), QStringLiteral("Dented and cracked"));
        QCOMPARE(g.textMatrix(first + 1, SpotDamagePage::HeadingCol), QStringLiteral("Tail Lamp LH"));
        QCOMPARE(g.textMatrix(first + 1, SpotDamagePage::DescriptionCol), QStringLiteral("Broken"));
        // The keyboard waits on the next new line's part name.
        QCOMPARE(g.row(), first + 2);
        QCOMPARE(g.col(), int(SpotDamagePage::HeadingCol));
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(Heading || ':' || Description, '|') FROM SpotSheet3 "
                                        "WHERE Transactionno = (SELECT MAX(Transactionno) FROM PolicyMaster)")),
                 QStringLiteral("Rear Bumper:Dented and cracked|Tail Lamp LH:Broken"));
    }
};

QTEST_MAIN(TestTypistKeysJourney)
#include "tst_typistkeysjourney.moc"
