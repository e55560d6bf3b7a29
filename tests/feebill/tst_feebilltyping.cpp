#include "PacedTyping.h"
#include "MotorFixture.h"
#include "common/ReportWindow.h"
#include "feebill/FeeBillPage.h"
#include "investigation/Investigation.h"
#include "miscreport/Macelepolicy.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "reinspection/ReinspectionReport.h"
#include "theftopinion/Theft_Opinion.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QWheelEvent>
#include <QTest>

using namespace vesk;

namespace {

// The step on the report window as the kind of window it is.
template <class Step> auto asReport(const ReportWindow* w, Step step)
{
    if (auto* r = qobject_cast<const ReinspectionReport*>(w))
        return step(r);
    if (auto* r = qobject_cast<const Theft_Opinion*>(w))
        return step(r);
    if (auto* r = qobject_cast<const Investigation*>(w))
        return step(r);
    if (auto* r = qobject_cast<const Macelepolicy*>(w))
        return step(r);
    return step(qobject_cast<const MotorReport*>(w));
}

bool isNewReport(const ReportWindow* w)
{
    return asReport(w, [](auto* r) { return r->isNewReport(); });
}

ParticularsGrid* particularsOf(const ReportWindow* w)
{
    return asReport(w, [](auto* r) { return r->fg(); });
}

// Keys go to the widget that has the focus, as a keyboard's do.
void type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        QTest::keyClick(focus, c.toLatin1());
    }
}

void press(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the focus");
    QTest::keyClick(focus, key);
    QCoreApplication::processEvents();
}

void clickCell(VeskGrid& grid, int row, int col)
{
    grid.showCell(row, col);
    QCoreApplication::processEvents();
    QWidget* viewport = grid.view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&grid, grid.cellRect(row, col).center()));
    QCoreApplication::processEvents();
}

} // namespace

// Amounts typed into the fee bill of each of the five report windows that carry it, as a
// user types them: a click on the cell, then the keys. A new report's message comes with
// the click, before the first key, so that every key reaches the cell.
class TestFeeBillTyping : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;

    ReportWindow* open(const QString& kind, bool saved)
    {
        ReportWindow* w = ReportOpening::SurveyRepor(*f.m_area, kind, 0);
        if (!w)
            return nullptr;
        // The size the window opens at on the smallest screen the program is for.
        w->parentWidget()->resize(1055, 590);
        f.m_area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        QApplication::setActiveWindow(f.m_area.get());
        (void)QTest::qWaitForWindowActive(f.m_area.get());
        ParticularsGrid* fg = particularsOf(w);
        fg->setKey(QStringLiteral("Companycode"), QStringLiteral("11"));
        fg->setKey(QStringLiteral("Branchautocode"), QStringLiteral("21"));
        if (saved) {
            w->Save_data();
            // The save's questions were the active window.
            f.m_area->activateWindow();
            QApplication::setActiveWindow(f.m_area.get());
            (void)QTest::qWaitForWindowActive(f.m_area.get());
        }
        return w;
    }

    // The bill's tab clicked; its page.
    static FeeBillPage* showBill(ReportWindow* w, const QString& caption)
    {
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (QString(tabs->tabText(i)).remove(u'&') == caption) {
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
                    QCoreApplication::processEvents();
                    return w->findChild<FeeBillPage*>();
                }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        f.setUp();
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'Acme General')"));
        DbCon().execute(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchAddress1, BRDIV, "
                                       "BranchCode, City) VALUES (21, 11, 'MG Road', 'DO', '11', 'Pune')"));
    }
    void cleanup()
    {
        for (const char* kind : {"RIN", "OPI", "INV", "MIS", "ENG", "FIR"})
            ReportWindows::unregisterKind(QString::fromLatin1(kind));
        f.tearDown();
    }

    void everyKeyReachesTheCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("atClick");   // the message the click brings, if any
        QTest::addColumn<QString>("afterEnter"); // the message Enter brings, if any
        struct Host
        {
            const char* kind;
            const char* tab;
            const char* notSaved;
            const char* afterHalting;
            const char* afterOther;
            const char* afterLine;
        };
        const Host hosts[] = {
            {"MOT", "Survey Bill", "", "Please Save first page ", "", ""},
            {"RIN", "Survey \nBill", "Please Save first Reinspection Report", "Please Save first Reinspection Report",
             "Please Save first Reinspection Report", "Please Save first Reinspection Report"},
            {"OPI", "Survey fee Bill", "Please Save first Theft Opinion Report", "Please Save first Theft Opinion Report",
             "Please Save first Theft OPinion Report", "Please Save first Theft OPinion Report"},
            {"INV", "Survey Fee Bill", "Please Save first Investigation Report", "Please Save first Investigation Report",
             "Please Save first Investigation Report", "Please Save first Investigation Report"},
            {"MIS", "Survey Fees Bill", "Please Save first Current Report", "Please Save first Current Report",
             "Please Save first Current Report", "Please Save first Current Report"},
        };
        for (const Host& h : hosts)
            for (const bool saved : {false, true}) {
                const QString state = saved ? QStringLiteral("saved") : QStringLiteral("new");
                const QString notSaved = saved ? QString() : QString::fromLatin1(h.notSaved);
                const auto row = [&](const char* grid, int col, const char* after) {
                    QTest::addRow("%s %s, %s", h.kind, qPrintable(state), grid)
                        << h.kind << h.tab << saved << grid << col << notSaved
                        << (saved ? QString() : QString::fromLatin1(after));
                };
                row("fg4", 2, h.afterLine);
                row("fg2", 5, h.afterHalting);
                row("fg3", 2, h.afterOther);
            }
    }
    // A click on an amount and 3000 typed: the cell holds 3000, the message came with the
    // click and none under a key; Enter brings the message of the edit's end.
    void everyKeyReachesTheCell()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QFETCH(bool, saved);
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(QString, atClick);
        QFETCH(QString, afterEnter);
        ReportWindow* w = open(kind, saved);
        QVERIFY(w);
        QCOMPARE(isNewReport(w), !saved);
        f.m_script->clear();
        FeeBillPage* bill = showBill(w, tab);
        QVERIFY(bill);
        // The page shown may put the keyboard in its first grid: all it says then is a new
        // report's message.
        QStringList atShow;
        for (const ShownMessage& m : f.m_script->shown())
            atShow << m.text;
        QVERIFY2(atShow.isEmpty() || (!atClick.isEmpty() && atShow == QStringList{atClick}),
                 qPrintable(atShow.join(u'|')));
        f.m_script->clear();
        auto* g = bill->findChild<VeskGrid*>(grid);
        QVERIFY(g);

        clickCell(*g, 1, col);
        QCOMPARE(f.m_script->shown().size(), atClick.isEmpty() ? 0 : 1);
        if (!atClick.isEmpty()) {
            QCOMPARE(f.m_script->shown().first().text, atClick);
            QCOMPARE(f.m_script->shown().first().title, QStringLiteral("VESK"));
            QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        }
        type(QStringLiteral("3000"));
        QCOMPARE(f.m_script->shown().size(), atClick.isEmpty() ? 0 : 1);
        QVERIFY(g->isEditing());
        press(Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
        QCOMPARE(g->textMatrix(1, col), QStringLiteral("3000"));
        QStringList after;
        for (const ShownMessage& m : f.m_script->shown().mid(atClick.isEmpty() ? 0 : 1))
            after << m.text;
        QCOMPARE(after, afterEnter.isEmpty() ? QStringList() : QStringList{afterEnter});
        // The first save stores what was typed before it.
        w->Save_data();
        QVERIFY(!isNewReport(w));
        const QString stored = grid == QLatin1String("fg4")   ? QStringLiteral("SELECT Rs FROM SurveyfeeBill WHERE Sequence = 1")
                               : grid == QLatin1String("fg2") ? QStringLiteral("SELECT amount FROM halting_details")
                                                              : QStringLiteral("SELECT amount FROM other_details");
        QCOMPARE(DbCon().scalar(stored).toDouble(), 3000.0);
    }

    void theBillKeepsItsLayoutAsItsTotalsChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        QTest::newRow("motor") << "MOT" << "Survey Bill";
        QTest::newRow("re-inspection") << "RIN" << "Survey \nBill";
        QTest::newRow("theft opinion") << "OPI" << "Survey fee Bill";
        QTest::newRow("investigation") << "INV" << "Survey Fee Bill";
        QTest::newRow("miscellaneous") << "MIS" << "Survey Fees Bill";
    }
    // The first amount of a new report brings the totals and the amount in words; the grids
    // and boxes stay where they were, every bill line in sight.
    void theBillKeepsItsLayoutAsItsTotalsChange()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        ReportWindow* w = open(kind, false);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, tab);
        QVERIFY(bill);
        VeskGrid& lines = *bill->fg4();
        const QRect linesAt = lines.geometry();
        const QRect travelAt = bill->fg1()->geometry();
        clickCell(lines, 1, 2);
        type(QStringLiteral("3000"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!lines.isEditing());
        QVERIFY(!bill->amountInWords()->text().isEmpty());
        QCOMPARE(lines.geometry(), linesAt);
        QCOMPARE(bill->fg1()->geometry(), travelAt);
        QWidget* viewport = lines.view()->viewport();
        const QRect lastLine = lines.cellRect(lines.rows() - 1, 2);
        QVERIFY(viewport->rect().contains(
            QRect(viewport->mapFrom(&lines, lastLine.topLeft()), viewport->mapFrom(&lines, lastLine.bottomRight()))));
    }

    // The wheel over a grid of a bill taller than its window scrolls the page, not the grid's
    // rows behind a hidden scroll bar: the cell under the pointer is the one the user sees.
    void theWheelOverAGridScrollsThePage_data()
    {
        QTest::addColumn<int>("grid");
        QTest::newRow("travelling") << 1;
        QTest::newRow("bill lines") << 4;
    }
    void theWheelOverAGridScrollsThePage()
    {
        QFETCH(int, grid);
        ReportWindow* w = open(QStringLiteral("MOT"), false);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, QStringLiteral("Survey Bill"));
        QVERIFY(bill);
        auto* page = bill->findChild<QScrollArea*>(QStringLiteral("SurveyBillScroll"));
        QVERIFY(page);
        w->window()->resize(w->window()->width(), 300);
        page->resize(page->width(), 200);
        QTRY_VERIFY(page->verticalScrollBar()->maximum() > 0);
        VeskGrid& g = grid == 1 ? *bill->fg1() : *bill->fg4();
        page->ensureWidgetVisible(&g, 0, 0);
        QWidget* viewport = g.view()->viewport();
        const int gridRowsAt = g.view()->verticalScrollBar()->value();
        const int pageAt = page->verticalScrollBar()->value();
        const QPoint at = viewport->rect().center();
        const bool down = pageAt < page->verticalScrollBar()->maximum();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QTRY_VERIFY(page->verticalScrollBar()->value() != pageAt);
        QCOMPARE(g.view()->verticalScrollBar()->value(), gridRowsAt);
    }

    // Tab from the box before the bill lines enters them: the message comes then, before a
    // key is typed into a line.
    void tabbingIntoTheLinesOfANewReport()
    {
        ReportWindow* w = open(QStringLiteral("INV"), false);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, QStringLiteral("Survey Fee Bill"));
        QVERIFY(bill);
        QTest::mouseClick(bill->txtrateperphoto(), Qt::LeftButton);
        f.m_script->clear();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bill->fg4()->view());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QStringLiteral("Please Save first Investigation Report"));
        // A move on within the grid says it no more.
        press(Qt::Key_Right);
        QCOMPARE(f.m_script->shown().size(), 1);
    }

    // Tab on a bill line, its cell edited or not, goes on to the next cell (Shift+Tab back);
    // only past the grid's last cell the keyboard leaves it for the next box.
    void tabGoesThroughTheCellsOfABillGrid_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col"); // a cell with a shown cell on each side
        QTest::newRow("halting, Hours") << "fg2" << 3;
        QTest::newRow("other details, Description") << "fg3" << 1;
        QTest::newRow("travelling, Dist K.M.") << "fg1" << 4;
    }
    void tabGoesThroughTheCellsOfABillGrid()
    {
        QFETCH(QString, grid);
        QFETCH(int, col);
        ReportWindow* w = open(QStringLiteral("MIS"), true);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, QStringLiteral("Survey Fees Bill"));
        QVERIFY(bill);
        auto* g = bill->findChild<VeskGrid*>(grid);
        QVERIFY(g);
        clickCell(*g, 1, col);
        QCOMPARE(QApplication::focusWidget(), g->view());
        QVERIFY(!g->isEditing());
        const auto next = [&](int c) {
            do
                ++c;
            while (g->colHidden(c));
            return c;
        };
        press(Qt::Key_Tab);
        QCOMPARE(g->col(), next(col));
        QCOMPARE(QApplication::focusWidget(), g->view());
        QTest::keyClick(g->view(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(g->col(), col);
        QCOMPARE(QApplication::focusWidget(), g->view());
        type(QStringLiteral("2"));
        QVERIFY(g->isEditing());
        press(Qt::Key_Tab);
        QVERIFY(!g->isEditing());
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), next(col));
        QCOMPARE(QApplication::focusWidget(), g->view());
        // The last shown cell of the last line: Tab leaves the grid.
        int last = g->cols() - 1;
        while (g->colHidden(last))
            --last;
        clickCell(*g, g->rows() - 1, last);
        QCOMPARE(QApplication::focusWidget(), g->view());
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != g->view());
        QVERIFY(!g->isAncestorOf(QApplication::focusWidget()));
        // So does Tab that ends an edit there, the value kept.
        clickCell(*g, g->rows() - 1, last);
        type(QStringLiteral("7"));
        QVERIFY(g->isEditing());
        press(Qt::Key_Tab);
        QVERIFY(!g->isEditing());
        QCOMPARE(g->textMatrix(g->rows() - 1, last).left(1), QStringLiteral("7"));
        QVERIFY(!g->isAncestorOf(QApplication::focusWidget()));
    }

    // The bill's row totals take no keys: a burst typed on past the last grid goes to the
    // box the bill is addressed in, after its addressee, none of it lost in a total.
    void tabPastTheGridsPassesTheTotals()
    {
        ReportWindow* w = open(QStringLiteral("INV"), true);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, QStringLiteral("Survey Fee Bill"));
        QVERIFY(bill);
        VeskGrid* other = bill->findChild<VeskGrid*>(QStringLiteral("fg3"));
        QVERIFY(other);
        const QString addressee = bill->txtbillto()->toPlainText();
        QVERIFY(!addressee.isEmpty());
        clickCell(*other, other->rows() - 1, 2);
        test::typeAtPace(QStringLiteral("120\tKind attn "));
        // Written after the addressee the program proposed.
        QTRY_COMPARE(bill->txtbillto()->toPlainText(), addressee + QStringLiteral("Kind attn "));
        QCOMPARE(other->textMatrix(other->rows() - 1, 2).left(3), QStringLiteral("120"));
    }

    // The motor window's travelling grid refuses a new report's edit before it starts: the
    // key brings the message and no editor opens, so nothing is typed that would be lost.
    void newMotorTravellingGridRefusesBeforeTheEdit()
    {
        ReportWindow* w = open(QStringLiteral("MOT"), false);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, QStringLiteral("Survey Bill"));
        QVERIFY(bill);
        VeskGrid& fg1 = *bill->fg1();
        f.m_script->clear();
        clickCell(fg1, 1, 4);
        QVERIFY(f.m_script->shown().isEmpty());
        type(QStringLiteral("1"));
        QVERIFY(!fg1.isEditing());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QStringLiteral("Please Save first Current Report"));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        QCOMPARE(fg1.textMatrix(1, 4), QString());
    }

    void theTravelDatePickerTakesTheKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("keys"); // typed into the picker; "^" Up, "v" Down
        QTest::addColumn<QString>("date");
        const char* const hosts[][2] = {{"MOT", "Survey Bill"},
                                        {"RIN", "Survey \nBill"},
                                        {"OPI", "Survey fee Bill"},
                                        {"INV", "Survey Fee Bill"},
                                        {"MIS", "Survey Fees Bill"}};
        for (const auto& h : hosts) {
            QTest::addRow("%s, a whole date", h[0]) << h[0] << h[1] << true << "23/12/2026" << "23/12/2026";
            QTest::addRow("%s, a day alone", h[0]) << h[0] << h[1] << true << "23" << "23/03/2026";
            QTest::addRow("%s, Up and Down", h[0]) << h[0] << h[1] << true << "^^v" << "06/03/2026";
            // The motor window refuses a new report's travelling edits.
            if (QByteArray(h[0]) != "MOT")
                QTest::addRow("%s new, a day alone", h[0]) << h[0] << h[1] << false << "23" << "23/03/2026";
        }
    }
    // Enter on the travel date opens its picker with the keyboard: the keys typed are the
    // picker's (Down scrolls no page), Enter takes the date and goes on to the next column,
    // and what is typed then lands in its own column; a new report's message comes as that
    // column is entered, before a key that it would take.
    void theTravelDatePickerTakesTheKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QFETCH(bool, saved);
        QFETCH(QString, keys);
        QFETCH(QString, date);
        ReportWindow* w = open(kind, saved);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, tab);
        QVERIFY(bill);
        VeskGrid& travel = *bill->fg1();
        travel.setTextMatrix(1, 2, QStringLiteral("05/03/2026"));
        auto* scroll = bill->findChild<QScrollArea*>();
        QVERIFY(scroll);
        const int scrolled = scroll->verticalScrollBar()->value();
        clickCell(travel, 1, 1);
        type(QStringLiteral("Surat"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!travel.isEditing());
        QCOMPARE(travel.col(), 2);
        f.m_script->clear();
        press(Qt::Key_Return);
        QVERIFY(bill->DTPicker13()->isVisible());
        QCOMPARE(QApplication::focusWidget(), bill->DTPicker13());
        for (const QChar c : keys) {
            if (c == u'^' || c == u'v')
                press(c == u'^' ? Qt::Key_Up : Qt::Key_Down);
            else
                type(QString(c));
        }
        press(Qt::Key_Return);
        QVERIFY(!bill->DTPicker13()->isVisible());
        QCOMPARE(travel.textMatrix(1, 2), date);
        QCOMPARE(travel.col(), 3);
        QCOMPARE(QApplication::focusWidget(), travel.view());
        QCOMPARE(scroll->verticalScrollBar()->value(), scrolled);
        QCOMPARE(f.m_script->shown().size(), saved ? 0 : 1);
        type(QStringLiteral("Udhna"));
        QCOMPARE(f.m_script->shown().size(), saved ? 0 : 1);
        press(Qt::Key_Return);
        QTRY_VERIFY(!travel.isEditing());
        type(QStringLiteral("40"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!travel.isEditing());
        QCOMPARE(travel.textMatrix(1, 1), QStringLiteral("Surat"));
        QCOMPARE(travel.textMatrix(1, 2), date);
        QCOMPARE(travel.textMatrix(1, 3), QStringLiteral("Udhna"));
        QCOMPARE(travel.textMatrix(1, 4), QStringLiteral("40"));
    }

    void aCommaIsTakenOnlyWhereItGroups_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // empty: refused, the cell keeps its text
        QTest::addColumn<QString>("field"); // what the refusal names: the column and the line
        QTest::newRow("per km 2,5") << "fg1" << 7 << "2,5" << "" << "Per km of line 1";
        QTest::newRow("per km 2,50") << "fg1" << 7 << "2,50" << "" << "Per km of line 1";
        QTest::newRow("halting 1250,50") << "fg2" << 5 << "1250,50" << "" << "Amount of line 1";
        QTest::newRow("bill line 1,2,3") << "fg4" << 2 << "1,2,3" << "" << "Amount of Professional Fees";
        QTest::newRow("halting 1,500") << "fg2" << 5 << "1,500" << "1500" << "Amount of line 1";
        QTest::newRow("bill line in lakhs") << "fg4" << 2 << "1,25,000" << "125000" << "Amount of Professional Fees";
        QTest::newRow("bill line 1,50,000") << "fg4" << 2 << "1,50,000" << "150000" << "Amount of Professional Fees";
        QTest::newRow("bill line in thousands") << "fg4" << 2 << "1,250,000" << "1250000" << "Amount of Professional Fees";
        QTest::newRow("bill line with paise") << "fg4" << 2 << "1,500.50" << "1500.5" << "Amount of Professional Fees";
    }
    // A comma in an amount typed is taken only where it groups the digits; any other is
    // refused as "12abc" is, naming the column and the line, and the cell keeps its amount.
    void aCommaIsTakenOnlyWhereItGroups()
    {
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, field);
        ReportWindow* w = open(QStringLiteral("MOT"), true);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, QStringLiteral("Survey Bill"));
        QVERIFY(bill);
        auto* g = bill->findChild<VeskGrid*>(grid);
        QVERIFY(g);
        clickCell(*g, 1, col);
        type(QStringLiteral("300"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
        QCOMPARE(g->textMatrix(1, col), QStringLiteral("300"));
        clickCell(*g, 1, col);
        f.m_script->clear();
        type(typed);
        press(Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
        QCoreApplication::processEvents(); // a refusal is said once the edit is done
        QStringList said;
        for (const ShownMessage& m : f.m_script->shown())
            said << m.text;
        if (shown.isEmpty()) {
            QCOMPARE(said, QStringList{QStringLiteral("\"%1\" cannot hold \"%2\": it is not a number.").arg(field, typed)});
            QCOMPARE(g->textMatrix(1, col), QStringLiteral("300"));
        } else {
            QCOMPARE(said, QStringList());
            QCOMPARE(g->textMatrix(1, col), shown);
        }
    }

    void eachHostLaysOutItsOwnBill_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QList<int>>("widths"); // fg1 columns 4, 6, 7 and 9
        QTest::addColumn<int>("totalsRow");
        QTest::addColumn<int>("templateRow");
        QTest::newRow("motor") << "MOT" << "Survey Bill" << QList<int>{1200, 1260, 870, 1620} << 350 << 450;
        QTest::newRow("re-inspection") << "RIN" << "Survey \nBill" << QList<int>{795, 1095, 645, 1410} << 400 << 450;
        QTest::newRow("theft opinion") << "OPI" << "Survey fee Bill" << QList<int>{795, 1320, 645, 1590} << 400
                                       << 350;
        QTest::newRow("investigation") << "INV" << "Survey Fee Bill" << QList<int>{795, 1260, 645, 1665} << 400
                                       << 450;
        QTest::newRow("miscellaneous") << "MIS" << "Survey Fees Bill" << QList<int>{795, 1380, 645, 1650} << 400
                                       << 450;
    }
    // A new report's bill: the travelling grid's widths, the totals row and the template's
    // bill lines as the window has them.
    void eachHostLaysOutItsOwnBill()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QFETCH(QList<int>, widths);
        QFETCH(int, totalsRow);
        QFETCH(int, templateRow);
        ReportWindow* w = open(kind, false);
        QVERIFY(w);
        FeeBillPage* bill = showBill(w, tab);
        QVERIFY(bill);
        QList<int> shown;
        for (const int c : {4, 6, 7, 9})
            shown << bill->fg1()->colWidth(c);
        QCOMPARE(shown, widths);
        QCOMPARE(bill->Fgtot()->rowHeight(0), totalsRow);
        QVERIFY(bill->fg4()->rows() > 1);
        for (int r = 1; r < bill->fg4()->rows(); ++r)
            QCOMPARE(bill->fg4()->rowHeight(r), templateRow);
    }
};

QTEST_MAIN(TestFeeBillTyping)
#include "tst_feebilltyping.moc"
