/*
 * Checks that a save takes along an edit that is still open, across the program's report, letter,
 * valuation and receipt windows. The main test is driven by a table: a row names the window's
 * command, the way of saving, the editor, the typed text, and a query with the value it must
 * return. openEdit() leaves the editor open, saveBy() saves, and the database is then polled. The
 * remaining tests cover the assessment grid and the cases where the save is refused. Windows are
 * closed after every test row, because the helpers work on whichever child window is active.
 */
#include "JourneyMasters.h"
#include "ReceiptFixture.h"
#include "PacedTyping.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "claimreport/ReportHeadingLine.h"
#include "investigation/Investigation.h"
#include "letterpad/Letterpad.h"
#include "miscreport/LossPage.h"
#include "miscreport/NarrativePage.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsMemoEditor.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "receipts/ReceiptForm.h"
#include "valuation/ValuMachin.h"
#include "valuation/ValuationMotor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace vesk;
using namespace vesk::test;

namespace {

// Every way of saving: the key, the ribbon's button, the item of its drop-down, the
// window's own button.
enum Way { CtrlS, RibbonSave, RibbonMenu, SaveButton };
// Where the edit is open when the save starts.
enum Editor { Cell, Memo, DateCell, Narrative, LossLine, LossAmount, AmountBox, DateBox, GridCell };

// Counts the times a widget is given the keyboard.
class FocusCount : public QObject
{
public:
    // The widget becomes the counter's parent and deletes it, so callers create it with new and do
    // not free it. Counting starts here: focus the widget received earlier is not included.
    explicit FocusCount(QWidget& w) : QObject(&w) { w.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            ++count;
        // The event is passed on, so the watched widget behaves as it would without the counter.
        return false;
    }
};

// Indexed by Way, so the order has to follow that enum.
const char* const wayNames[] = {"Ctrl+S", "ribbon Save", "ribbon menu Save", "Save button"};

// First row that can be typed into: below the fixed rows and not a heading row inside the grid.
// Returns -1 when the grid has headings only.
int firstLineRow(const VeskGrid& g)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (!g.isHeadingRow(r))
            return r;
    return -1;
}

} // namespace

// A save by every way with an edit still open in each kind of editor of the window stores
// what the window shows: the typed value, without Enter or a click elsewhere first. Each
// report kind, the letters and the receipt form.
class TestSaveTakesEdit : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("savetakesedit-")};

    // The active child window, asked for anew each time; null when none is open, which the tests
    // check after opening one.
    QWidget* window() const { return s.f.m_main->activeChild(); }

    // The drop-down of the ribbon's Save split button opened by its arrow, its "&Save" clicked.
    void clickSaveMenu()
    {
        RibbonWidget* ribbon = s.f.m_main->ribbon();
        QTabBar* bar = ribbon->tabBar();
        QToolButton* split = nullptr;
        // A ribbon button is visible while its tab is in front, so the tabs are clicked through
        // until a visible Save with a separate arrow turns up. Buttons of the same name without
        // the arrow are passed over.
        for (int tab = 0; tab < bar->count() && !split; ++tab) {
            click(bar, bar->tabRect(tab).center());
            for (auto* b : ribbon->findChildren<QToolButton*>(QStringLiteral("Control%1").arg(Cmd::Save)))
                if (b->isVisible() && b->popupMode() == QToolButton::MenuButtonPopup)
                    split = b;
        }
        QVERIFY(split);
        bool clicked = false;
        // An open menu runs its own event loop, so the click that opens it may not return until
        // the menu is closed. The menu item is therefore clicked from a timer started beforehand.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, &clicked] {
            // Until the menu is up there is nothing to do, and the next tick looks again.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("&Save")) {
                    // Stopped before the item is clicked, because the save that follows can
                    // process events and a further tick would click a second time. The timer is
                    // inside its own signal here, so it is deleted later and not at once.
                    timer->stop();
                    timer->deleteLater();
                    clicked = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
        });
        timer->start(10);
        // Three pixels from the right edge lies on the arrow; a click in the middle would save
        // directly without opening the menu.
        click(split, QPoint(split->width() - 3, split->height() / 2));
        QTRY_VERIFY(clicked);
    }

    // Takes an int because the way comes from a test data column of that type.
    void saveBy(int way)
    {
        switch (way) {
        case CtrlS:
            press(Qt::Key_S, Qt::ControlModifier);
            break;
        case RibbonSave:
            s.clickRibbon(Cmd::Save);
            break;
        case RibbonMenu:
            clickSaveMenu();
            break;
        case SaveButton:
            // Found by its object name in the active window; the table uses this way for the
            // receipt form alone.
            click(window()->findChild<QPushButton*>(QStringLiteral("CmdSave")));
            break;
        }
    }

    // The edit opened and the value typed into it key by key, left open.
    void openEdit(int editor, const QString& field, const QString& typed)
    {
        QWidget* w = window();
        auto* fg = w->findChild<ParticularsGrid*>();
        switch (editor) {
        // The first key typed on the cell opens its editor, with no Enter before it.
        case Cell:
            s.goTo(*fg, field);
            type(typed);
            QVERIFY(fg->grid()->isEditing());
            break;
        case Memo:
            s.goTo(*fg, field);
            type(typed);
            QTRY_VERIFY(fg->memoEditor()->isVisible());
            break;
        // Here Enter opens the date editor first, and the text is typed once it is visible.
        case DateCell:
            s.goTo(*fg, field);
            press(Qt::Key_Return);
            QTRY_VERIFY(fg->dateEditor()->isVisible());
            type(typed);
            break;
        // The field name is not used: the text goes into the description of the first line that is
        // not a heading.
        case Narrative: {
            auto* page = w->findChild<NarrativePage*>();
            showTabsOf(page);
            clickCell(*page->Fgd(), firstLineRow(*page->Fgd()), NarrativePage::Description);
            type(typed);
            QTRY_VERIFY(page->RichTextBox2()->isVisible());
            break;
        }
        case LossLine:
        case LossAmount: {
            auto* page = w->findChild<LossPage*>();
            showTabsOf(page);
            clickCell(*page->FgAs(), 1, editor == LossLine ? LossPage::Description : LossPage::Claimed);
            type(typed);
            if (editor == LossLine)
                QTRY_VERIFY(page->RichTextBox3()->isVisible());
            else
                QVERIFY(page->FgAs()->isEditing());
            break;
        }
        case AmountBox:
        // A plain box has no editing state of its own, so having the keyboard is what counts as an
        // open edit.
        case DateBox: {
            auto* box = w->findChild<QLineEdit*>(field);
            QVERIFY2(box, qPrintable(field));
            showTabsOf(box);
            typeInto(box, typed);
            QVERIFY(box->hasFocus());
            break;
        }
        case GridCell: {
            // The field holds grid name, row and column: "fg:1:2" is the cell in row 1, column 2
            // of the grid named fg.
            const QStringList at = field.split(QLatin1Char(':'));
            auto* g = w->findChild<VeskGrid*>(at.at(0));
            QVERIFY2(g, qPrintable(field));
            showTabsOf(g);
            clickCell(*g, at.at(1).toInt(), at.at(2).toInt());
            type(typed);
            QVERIFY(g->isEditing());
            break;
        }
        }
    }

    // An outstanding bill of the seed picked, the bank, cheque and amount typed.
    static void prepareReceipt(ReceiptForm& w)
    {
        VeskGrid& outstanding = *w.FgPolicy();
        QTRY_VERIFY(outstanding.rows() > 1);
        // Takes the first listed bill whose number begins with FIN/9, which the bills FIN/901 to
        // FIN/906 of initTestCase() do. Six are seeded for the five receipt rows of the table, so
        // there is one for each even if a receipt takes its bill off the list.
        int bill = outstanding.fixedRows();
        while (bill < outstanding.rows() && !outstanding.textMatrix(bill, 1).startsWith(QLatin1String("FIN/9")))
            ++bill;
        QVERIFY(bill < outstanding.rows());
        doubleClickCell(outstanding, bill, 1);
        typeInto(w.CmbBank(), QStringLiteral("State Bank of India"));
        typeInto(w.TxtCheqNo(), QStringLiteral("004512"));
        // The full amount of the seeded bill. The table's receipt amounts all differ from it, so
        // 1180 in the database means that the amount typed last was lost.
        typeInto(w.TxtReceivedAmt(), QStringLiteral("1180"));
        press(Qt::Key_Tab);
    }

    // The messages shown since the script was last cleared, joined into one line such as "said:
    // first | second". It explains a failed check and is also compared as a whole where one exact
    // message is expected.
    QString saidMessages() const
    {
        QStringList texts;
        for (const ShownMessage& m : s.f.m_script->shown())
            texts << m.text;
        return QStringLiteral("said: ") + texts.join(QStringLiteral(" | "));
    }

    // Waits until the list of windows is empty, so that window() cannot return a window of the
    // previous row. QTest calls cleanup() after each test row, even a failed one.
    void closeWindows()
    {
        s.f.m_main->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(s.f.m_main->mdiArea()->subWindowList().isEmpty());
    }

    static void addRow(int command, int way, int editor, const char* field, const char* typed, const char* sql,
                       const char* stored, const char* window)
    {
        // Indexed by Editor, so the order has to follow that enum.
        static const char* const editorNames[] = {"cell",      "memo editor", "date editor", "narrative cell", "loss line",
                                                  "loss amount", "amount box", "date box",   "grid cell"};
        // Names a row after its contents, for example "motor final, cell in INSURED, Ctrl+S". The
        // texts are copied into QStrings, which lets callers pass the data of temporary byte
        // arrays.
        QTest::addRow("%s, %s in %s, %s", window, editorNames[editor], field, wayNames[way])
            << command << way << editor << QString::fromLatin1(field) << QString::fromLatin1(typed)
            << QString::fromLatin1(sql) << QString::fromLatin1(stored);
    }

private Q_SLOTS:
    void initTestCase()
    {
        s.start([] {
            addJourneyMasters();
            // The three kinds MIS, ENG and FIR each get a narrative heading, besides the masters
            // that the journeys share.
            for (const char* kind : {"MIS", "ENG", "FIR"})
                addKindHeading(QLatin1String(kind), 1, QStringLiteral("Occurrence"));
            ReceiptFolder::addOffice();
            for (int n = 901; n <= 906; ++n)
                ReceiptFolder::addReport(n, QStringLiteral("FIN/%1").arg(n), QStringLiteral("Patel Motors"), 1180, 180, {1180});
        });
    }
    void cleanupTestCase() { s.finish(); }
    void cleanup() { closeWindows(); }

    void saveStoresTheOpenEdit_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sql"); // of the report stored last
        QTest::addColumn<QString>("stored");
        // The queries have no number to go by, since the window is new; they read the row with the
        // highest one, which is the report just saved.
        const char* insured = "SELECT INSURED FROM PolicyMaster ORDER BY Transactionno DESC LIMIT 1";
        const char* address = "SELECT INSUREDADDRESS FROM PolicyMaster ORDER BY Transactionno DESC LIMIT 1";
        // The first ten characters are the ISO date, without a time of day that may follow it.
        const char* periodFrom = "SELECT substr(PeriodFromdate, 1, 10) FROM PolicyMaster ORDER BY Transactionno DESC LIMIT 1";
        const char* reportDate = "SELECT substr(ReportDate, 1, 10) FROM PolicyMaster ORDER BY Transactionno DESC LIMIT 1";
        const char* photos = "SELECT PhotoNo FROM PolicyMaster ORDER BY Transactionno DESC LIMIT 1";
        for (const auto& [command, name] : {std::pair{Cmd::NewFinal, "motor final"}, std::pair{Cmd::NewSpot, "motor spot"}}) {
            // The bar splits the typing: "Vijay " is typed and saved, then "More" is typed on and
            // saved again, and the stored name must be "Vijay More" with neither part lost.
            addRow(command, CtrlS, Cell, "INSURED", "Vijay |More", insured, "Vijay More", name);
            addRow(command, RibbonSave, Cell, "INSUREDADDRESS", "12 MG R|oad, Nashik", address, "12 MG Road, Nashik", name);
            addRow(command, RibbonMenu, Cell, "INSURED", "Vijay More", insured, "Vijay More", name);
            // The first save meets just the day, "15"; with "062024" typed on, the date is
            // 15062024 and must be stored as 2024-06-15.
            addRow(command, CtrlS, DateCell, "PeriodFromdate", "15|062024", periodFrom, "2024-06-15", name);
            addRow(command, RibbonSave, DateBox, "ReportDate", "06|012025", reportDate, "2025-01-06", name);
        }
        // Asks whether the typed words occur in the column, so whatever is stored around them
        // makes no difference; SQLite answers 1 for yes.
        addRow(Cmd::NewFinal, CtrlS, Memo, "Causeandnarure", "Skidded on |wet road",
               "SELECT instr(Causeandnarure, 'Skidded on wet road') > 0 FROM SpotFinalRegister ORDER BY Transactionno DESC LIMIT 1",
               "1", "motor final");
        for (const auto& [command, name] : {std::pair{Cmd::NewReinspection, "re-inspection"},
                                            std::pair{Cmd::NewTheftOpinion, "theft opinion"},
                                            std::pair{Cmd::NewInvestigation, "investigation"}}) {
            addRow(command, CtrlS, Cell, "INSURED", "Vijay More", insured, "Vijay More", name);
            addRow(command, RibbonSave, Cell, "INSURED", "Anil P|atil", insured, "Anil Patil", name);
            // The same date as for the motor reports, but typed with slashes and split before the
            // first of them.
            addRow(command, RibbonMenu, DateCell, "PeriodFromdate", "15|/06/2024", periodFrom, "2024-06-15", name);
            addRow(command, CtrlS, DateBox, "ReportDate", "06|/01/2025", reportDate, "2025-01-06", name);
        }
        addRow(Cmd::NewTheftOpinion, CtrlS, AmountBox, "txtnophoto", "7", photos, "7", "theft opinion");
        addRow(Cmd::NewInvestigation, RibbonSave, Memo, "Ref", "Your le|tter of 02/01/2025",
               "SELECT instr(Ref, 'Your letter of 02/01/2025') > 0 FROM Invistigation ORDER BY Transactionno DESC LIMIT 1",
               "1", "investigation");
        for (const auto& [command, name] : {std::pair{Cmd::NewMiscellaneous, "miscellaneous"},
                                            std::pair{Cmd::NewEngineering, "engineering"}, std::pair{Cmd::NewFire, "fire"}}) {
            addRow(command, CtrlS, Cell, "INSURED", "Shreeji T|extiles", insured, "Shreeji Textiles", name);
            // Texts of their own, so that a report left unsaved cannot pass for the one before.
            const QByteArray narrative = QByteArray("The ") + name + " machine was burnt";
            // The replacement below puts the bar before " of", which occurs once in the sentence:
            // "Burnt windings |of the fire motor". A second match would add a second bar, and that
            // one would be typed as text.
            const QByteArray line = QByteArray("Burnt windings of the ") + name + " motor";
            // The replacement works on a copy, since it changes the array in place and the text
            // without the bar is still needed as the expected value.
            addRow(command, RibbonSave, Narrative, "", QByteArray(narrative).replace(" was", " |was"),
                   "SELECT Description FROM MachEleTran ORDER BY Transactionno DESC, Lineno DESC LIMIT 1", narrative, name);
            addRow(command, RibbonMenu, LossLine, "", QByteArray(line).replace(" of", " |of"),
                   "SELECT Details FROM MMEEBAssessment ORDER BY Transactionno DESC, ID DESC LIMIT 1", line, name);
        }
        addRow(Cmd::NewMiscellaneous, CtrlS, LossAmount, "", "45000",
               "SELECT Claimed FROM MMEEBAssessment ORDER BY Transactionno DESC, ID DESC LIMIT 1", "45000", "miscellaneous");
        addRow(Cmd::NewMiscellaneous, RibbonSave, AmountBox, "txtnophoto", "4", photos, "4", "miscellaneous");
        // "350" is saved first and "000" typed on, so the stored value has to end as 350000 and
        // not stay at 350.
        addRow(Cmd::NewMotorValuation, CtrlS, AmountBox, "NetAmount", "350|000",
               "SELECT Valuate FROM ValuationMaster ORDER BY ValuationID DESC LIMIT 1", "350000", "motor valuation");
        // Without a bar the whole text is typed before a single save.
        addRow(Cmd::NewMotorValuation, RibbonMenu, DateBox, "dtpick", "06012025",
               "SELECT substr(ReportDate, 1, 10) FROM ValuationMaster ORDER BY ValuationID DESC LIMIT 1", "2025-01-06",
               "motor valuation");
        addRow(Cmd::MachinaryValuation, CtrlS, GridCell, "fg:1:2", "CNC la|the LT-20",
               "SELECT Description FROM ValuationMachinTran ORDER BY trid DESC LIMIT 1", "CNC lathe LT-20",
               "machinery valuation");
        addRow(Cmd::MachinaryValuation, RibbonSave, DateBox, "ReportDate", "07/01/2025",
               "SELECT substr(ReportDate, 1, 10) FROM ValuationMain ORDER BY ValuationID DESC LIMIT 1", "2025-01-07",
               "machinery valuation");
        // The three letter rows use three different days. If a letter were not saved, the query
        // would find the one before it, whose date does not match.
        addRow(Cmd::LetterPad, CtrlS, DateBox, "LetDate", "07032026",
               "SELECT substr(LetDate, 1, 10) FROM letter ORDER BY SrNo DESC LIMIT 1", "2026-03-07", "letter");
        addRow(Cmd::LetterPad, RibbonSave, DateBox, "LetDate", "08/03/2026",
               "SELECT substr(LetDate, 1, 10) FROM letter ORDER BY SrNo DESC LIMIT 1", "2026-03-08", "letter");
        addRow(Cmd::LetterPad, RibbonMenu, DateBox, "LetDate", "09032026",
               "SELECT substr(LetDate, 1, 10) FROM letter ORDER BY SrNo DESC LIMIT 1", "2026-03-09", "letter");
        const char* received = "SELECT RecivedAmount FROM Receipt ORDER BY Reciptno DESC LIMIT 1";
        const char* receiptDate = "SELECT substr(Receiptdate, 1, 10) FROM Receipt ORDER BY Reciptno DESC LIMIT 1";
        addRow(Cmd::ReceiptForm, CtrlS, AmountBox, "TxtReceivedAmt", "1160", received, "1160", "receipt");
        // Typed with a thousands comma, which must be gone from the stored amount.
        addRow(Cmd::ReceiptForm, RibbonSave, AmountBox, "TxtReceivedAmt", "1,150", received, "1150", "receipt");
        addRow(Cmd::ReceiptForm, RibbonMenu, DateBox, "DTReceiptDate", "15032026", receiptDate, "2026-03-15", "receipt");
        // The first save comes at "11", and "70" is typed on behind it, so the amount that counts
        // is 1170.
        addRow(Cmd::ReceiptForm, SaveButton, AmountBox, "TxtReceivedAmt", "11|70", received, "1170", "receipt");
        addRow(Cmd::ReceiptForm, SaveButton, DateBox, "DTReceiptDate", "16|/03/2026", receiptDate, "2026-03-16", "receipt");
    }

    void saveStoresTheOpenEdit()
    {
        QFETCH(int, command);
        QFETCH(int, way);
        QFETCH(int, editor);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, sql);
        QFETCH(QString, stored);
        s.clickRibbon(command);
        QVERIFY(window());
        s.maximizeChild();
        // Windows with a particulars grid get their insurer and office first, because without them
        // the save is refused with a message and nothing is stored.
        if (auto* fg = window()->findChild<ParticularsGrid*>()) {
            showTabsOf(fg);
            s.pickEntry(*fg, QStringLiteral("Companycode"), QStringLiteral("Nat"), JourneyInsurer);
            s.pickEntry(*fg, QStringLiteral("Branchautocode"), QStringLiteral("N"), JourneyOffice);
        }
        // The name a letter is addressed to, which its save asks for.
        const QString to = QStringLiteral("The Divisional Manager");
        // Of these casts, those that do not match the open window give null and their step is
        // skipped.
        if (auto* letter = qobject_cast<Letterpad*>(window())) {
            typeInto(letter->Tothe()->lineEdit(), QStringLiteral("To The Manager"));
            typeInto(letter->NameofLet(), to);
        }
        if (auto* valuation = qobject_cast<ValuationMotor*>(window()))
            typeInto(valuation->toname(), to);
        if (auto* receipt = qobject_cast<ReceiptForm*>(window()))
            prepareReceipt(*receipt);
        // The two boxes are of different classes, so they are cast to QWidget to stand in one
        // list.
        if (auto* machinery = qobject_cast<ValuMachin*>(window()))
            for (QWidget* box : {static_cast<QWidget*>(machinery->Fors()->lineEdit()), static_cast<QWidget*>(machinery->Froms())})
                typeInto(box, to);
        // A "|" in the text is where the save comes: the rest is typed on at once, at a fast
        // typist's pace, and saved the same way.
        const qsizetype cut = typed.indexOf(QLatin1Char('|'));
        // Without a bar the cut is -1 and the whole text is typed; otherwise just the part before
        // the bar.
        openEdit(editor, field, cut < 0 ? typed : typed.left(cut));
        // A failed check inside openEdit() has not ended this function, so it stops here itself
        // instead of saving with no edit open.
        if (QTest::currentTestFailed())
            return;
        // Messages from the preparation are dropped, so that a failure reports what the save said.
        s.f.m_script->clear();
        saveBy(way);
        if (cut >= 0) {
            activeWindowBack(); // after a confirmation the save asked, as the window manager gives it
            typeAtPace(typed.mid(cut + 1), 15);
            saveBy(way);
        }
        (void)QTest::qWaitFor([&] { return scalar(sql) == stored; }, 3000);
        // The wait before this ignores its result: this check makes the same comparison and adds
        // the messages and the value found to the failure.
        QVERIFY2(scalar(sql) == stored, qPrintable(saidMessages() + QStringLiteral("; stored ") + scalar(sql)));
        s.stageDone();
    }

    // The assessment of a saved final report: a save with a line's particular still being
    // typed, or its description box, stores it; the cursor stays on the cell being typed.
    void saveStoresTheAssessmentBeingTyped_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("description");
        // The enum values are cast to int because QTest requires the type of the data to match the
        // column's.
        QTest::newRow("particular, Ctrl+S") << int(CtrlS) << false;
        QTest::newRow("particular, ribbon Save") << int(RibbonSave) << false;
        QTest::newRow("description box, Ctrl+S") << int(CtrlS) << true;
        QTest::newRow("description box, ribbon menu Save") << int(RibbonMenu) << true;
    }
    void saveStoresTheAssessmentBeingTyped()
    {
        using namespace AssessmentCol;
        QFETCH(int, way);
        QFETCH(bool, description);
        s.clickRibbon(Cmd::NewFinal);
        auto* w = qobject_cast<MotorReport*>(window());
        QVERIFY(w);
        s.maximizeChild();
        ParticularsGrid& fg = *w->findChild<ParticularsGrid*>();
        s.pickEntry(fg, QStringLiteral("Companycode"), QStringLiteral("Nat"), JourneyInsurer);
        s.pickEntry(fg, QStringLiteral("Branchautocode"), QStringLiteral("N"), JourneyOffice);
        // The report is stored once beforehand, which gives it the transaction number that the
        // query below looks for.
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w->isNewReport());
        s.f.m_script->clear();
        clickTab(w->C1Tab1(), MotorTabs::Assessment);
        VeskGrid& g = *w->assessment()->AssessmentGrid();
        clickCell(g, 1, Particular);
        const QString part = description ? QStringLiteral("Front bumper") : QStringLiteral("Bonnet hinge RH");
        // The particular saved in the middle, the rest typed on at once: one line, the whole name.
        const qsizetype cut = description ? part.size() : 9;
        type(part.left(cut));
        QVERIFY(g.isEditing());
        const QString text = QStringLiteral("Bent at its left corner");
        if (description) {
            press(Qt::Key_F3);
            // The box opened by F3 counts as ready when a text editor has the keyboard; typed
            // earlier, the text could land in the grid's cell.
            QTRY_VERIFY(qobject_cast<QTextEdit*>(QApplication::focusWidget()));
            type(text);
        }
        saveBy(way);
        if (cut < part.size()) {
            activeWindowBack();
            typeAtPace(part.mid(cut), 15);
            saveBy(way);
        }
        // The line is looked up by its full name, so a line stored as "Bonnet hi" is not found and
        // the test fails. The description stands inside an SQL literal and must therefore hold no
        // apostrophe.
        const QString sql = QStringLiteral("SELECT %1 FROM Assessment WHERE Transactionno = ? AND PartLabour = ?")
                                .arg(description ? QStringLiteral("instr(DescriptionRtf, '%1') > 0").arg(text)
                                                 : QStringLiteral("PartLabour"));
        const QString stored = description ? QStringLiteral("1") : part;
        QTRY_COMPARE(scalar(sql, {w->m_transactionno, part}), stored);
        // Row and column are unchanged, so the save did not move the cursor as a finished entry
        // would, and the check after them shows that it asked nothing.
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), int(Particular));
        QVERIFY2(s.f.m_script->shown().isEmpty(), qPrintable(saidMessages()));
        s.stageDone();
    }

    // The save ends the edit with the reactions of its end: the insurer typed into its
    // drop-down and saved at once is taken with its key, so that the office is what the save
    // misses; the cursor stays on the row, as after a click, not as after Enter.
    void saveEndsTheEditWithItsReactions()
    {
        s.clickRibbon(Cmd::NewFinal);
        auto* fg = window()->findChild<ParticularsGrid*>();
        QVERIFY(fg);
        s.maximizeChild();
        s.goTo(*fg, QStringLiteral("Companycode"));
        press(Qt::Key_Return);
        QTRY_VERIFY(fg->grid()->isEditing());
        type(QStringLiteral("Nat"));
        // Noted before the save, to be compared with the row after it.
        const int row = fg->grid()->row();
        s.f.m_script->clear();
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!s.f.m_script->shown().isEmpty());
        // The whole text is compared. A complaint about the office address means that the insurer
        // had been accepted by then.
        QCOMPARE(saidMessages(), QStringLiteral("said: Please Select valid Insurer Address "));
        QCOMPARE(fg->valueOf(QStringLiteral("Companycode")), JourneyInsurer);
        // The key shows that a list entry was chosen and that the typed "Nat" was not just
        // completed as text.
        QCOMPARE(fg->keyOf(QStringLiteral("Companycode")), QStringLiteral("40000"));
        QCOMPARE(fg->grid()->row(), row);
        QVERIFY(!fg->grid()->isEditing());
        s.f.m_script->clear();
    }

    // A number refused as the save ends its cell's edit refuses the save: one message, the
    // report still new, the cell's editor open again on the typed text, selected.
    void refusedCellStopsTheSave()
    {
        s.clickRibbon(Cmd::NewInvestigation);
        auto* w = qobject_cast<Investigation*>(window());
        QVERIFY(w);
        s.maximizeChild();
        ParticularsGrid& fg = *w->fg();
        showTabsOf(&fg);
        s.pickEntry(fg, QStringLiteral("Companycode"), QStringLiteral("Nat"), JourneyInsurer);
        s.pickEntry(fg, QStringLiteral("Branchautocode"), QStringLiteral("N"), JourneyOffice);
        s.goTo(fg, QStringLiteral("TotalClaimAmount"));
        // Two decimal points make this no number, although the cell takes the keys as they come.
        type(QStringLiteral("2.15.000"));
        s.f.m_script->clear();
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!s.f.m_script->shown().isEmpty());
        // Lets reactions still in the queue run before the messages are counted, so that a late
        // second one would be noticed.
        QCoreApplication::processEvents();
        QCOMPARE(s.f.m_script->shown().size(), 1);
        QVERIFY2(s.f.m_script->shown().at(0).text.contains(QLatin1String("2.15.000")), qPrintable(saidMessages()));
        QVERIFY(w->isNewReport());
        VeskGrid& g = *fg.grid();
        QCOMPARE(g.row(), fg.rowOf(QStringLiteral("TotalClaimAmount")));
        QVERIFY(g.isEditing());
        // The refused text has to be in the open editor as it was typed, so that the user can
        // correct it.
        QCOMPARE(g.editText(), QStringLiteral("2.15.000"));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), QStringLiteral("2.15.000"));
        // Cleared so that the last check sees just the messages of the second save.
        s.f.m_script->clear();
        // Typed again over the selection, the next Ctrl+S stores the report with it.
        type(QStringLiteral("215000"));
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w->isNewReport());
        QCOMPARE(fg.valueOf(QStringLiteral("TotalClaimAmount")), QStringLiteral("215000"));
        // Compared as a number, so the form in which the database writes the amount does not
        // matter.
        QCOMPARE(scalar("SELECT TotalClaimAmount FROM PolicyMaster ORDER BY Transactionno DESC LIMIT 1").toDouble(),
                 215000.0);
        // Other messages are allowed at this point; the refused text must not be mentioned again.
        QVERIFY2(!saidMessages().contains(QLatin1String("2.15.000")), qPrintable(saidMessages()));
        s.f.m_script->clear();
    }

    // A text that is no date, typed into a date cell and refused as the save ends its edit:
    // the report number never has the keyboard meanwhile, and after the message the date
    // editor is back over its cell with the typed text, selected. The message box takes the
    // keyboard from that editor, as any other window does: that ends no edit, so the refusal
    // is said once and the typed text waits in the editor when the window has the keyboard.
    void refusedDateStopsTheSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("otherWindow"); // another window takes the keyboard after the message
        QTest::newRow("no date") << "1005" << false;
        QTest::newRow("a day that does not exist, a box over it") << "31/02/2026" << true;
    }
    void refusedDateStopsTheSave()
    {
        QFETCH(QString, typed);
        QFETCH(bool, otherWindow);
        s.clickRibbon(Cmd::NewFinal);
        auto* w = qobject_cast<MotorReport*>(window());
        QVERIFY(w);
        s.maximizeChild();
        ParticularsGrid& fg = *w->fg();
        s.goTo(fg, QStringLiteral("Dateofbirth"));
        QLineEdit* reportNo = w->findChild<ReportHeadingLine*>()->reporttext();
        const QString reportText = reportNo->text();
        // Created after the cursor has gone to the date cell, so that focus changes of the opening
        // window are not counted. The heading line's box owns it.
        auto* reportNoFocus = new FocusCount(*reportNo);
        // Typing opens the date editor here without Enter, unlike in openEdit().
        typeAtPace(typed, 15);
        QTRY_VERIFY(fg.dateEditor()->isVisible());
        s.f.m_script->clear();
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!s.f.m_script->shown().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(s.f.m_script->shown().size(), 1);
        QVERIFY(w->isNewReport());
        // The editor may be hidden while the message is dealt with, so its return is waited for
        // before its text, focus and selection are checked.
        QTRY_VERIFY(fg.dateEditor()->isVisible());
        QCOMPARE(fg.dateEditor()->text(), typed);
        QCOMPARE(QApplication::focusWidget(), fg.dateEditor());
        QCOMPARE(fg.dateEditor()->selectedText(), typed);
        // Any count above 0 would mean that the keyboard passed through the report number on its
        // way back, where fast typing could have changed it; the next check compares its text.
        QCOMPARE(reportNoFocus->count, 0);
        QCOMPARE(reportNo->text(), reportText);
        if (otherWindow) {
            // A bare window stands in for the other window. It lives on the stack and goes away at
            // the end of the block, after the main window has been made active again.
            QWidget box; // where a message box takes the keyboard
            box.show();
            QApplication::setActiveWindow(&box);
            QTRY_VERIFY(!fg.dateEditor()->hasFocus());
            QApplication::setActiveWindow(s.f.m_main);
            QTRY_COMPARE(QApplication::focusWidget(), fg.dateEditor());
            QCoreApplication::processEvents();
            // The messages have not been cleared since the save, so a size of 1 means that losing
            // and regaining the keyboard did not repeat the refusal.
            QCOMPARE(s.f.m_script->shown().size(), 1);
            QVERIFY(fg.dateEditor()->isVisible());
            QCOMPARE(fg.dateEditor()->text(), typed);
        }
        // Empties the script, so that the expected refusal is not left over for the next row.
        s.f.m_script->clear();
    }
};

QTEST_MAIN(TestSaveTakesEdit)
#include "tst_savetakesedit.moc"
