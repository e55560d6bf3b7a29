/*
 * Drives the main window by key, click and dialog as a user would, and compares what it shows with
 * what was entered. start comes first and finish last, since the steps work on the window of the
 * fixture f. A wrong value is noted in m_checks and the stage goes on until stageDone; a failed
 * QVERIFY or QTRY_VERIFY fails the test at once, but returns only from the function or lambda it
 * stands in. A dialog's steps are armed before the key or click that opens it, because they must
 * run while that dialog is in its exec.
 */
#include "ReportJourney.h"

#include "DateTyping.h"
#include "WindowGrab.h"
#include "app/CommandIds.h"
#include "app/OpenRepor.h"
#include "app/OpenReportGrid.h"
#include "claimreport/ReportHeadingLine.h"
#include "common/Dialog.h"
#include "feebill/FeeBillPage.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsMemoEditor.h"
#include "particulars/ParticularsRow.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/GridList.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/CommonDialog.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PrintPreview.h"

#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace vesk::test {

namespace Col = ParticularsCol;

// Answers the save's plausibility questions with their first button while it lives.
struct JourneyConfirm
{
    QTimer m_timer;
    // Dialog is one shared instance, so a question is answered wherever it comes up, at the next 5
    // ms tick. The connection ends with m_timer: destroying this object stops the answers.
    JourneyConfirm()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (Dialog::instance().isVisible())
                Dialog::instance().Command1->click();
        });
        m_timer.start(5);
    }
};

// A null value becomes an empty string, so the text does not tell NULL from an empty column.
QString scalar(const QString& sql, const QVariantList& params)
{
    return DbCon().scalar(sql, params).toString();
}

ReportJourney::ReportJourney(QObject* owner, QString prefix) : m_owner(owner), m_prefix(std::move(prefix)) {}

// Defined here because the unique_ptr needs the complete JourneyConfirm to delete it, and the
// header only declares that type.
ReportJourney::~ReportJourney() = default;

void ReportJourney::start(const std::function<void()>& seed)
{
    // Set before the fixture, so that standard paths asked for from here on lead to Qt's test
    // locations.
    QStandardPaths::setTestModeEnabled(true);
    f.setUp();
    if (seed) {
        // The seed needs an open connection, and its rows must be stored before f.start brings up
        // the window.
        f.m_folder->connect();
        seed();
    }
    f.start();
    m_confirm = std::make_unique<JourneyConfirm>();
    f.m_main->resize(1366, 768);
    f.m_main->move(0, 0);
    f.m_main->activateWindow();
    QApplication::setActiveWindow(f.m_main);
    QVERIFY(QTest::qWaitForWindowActive(f.m_main));
}

void ReportJourney::finish()
{
    // The timer goes first, so that it clicks nothing while the fixture is torn down.
    m_confirm.reset();
    f.tearDown();
}

void ReportJourney::expect(const QString& what, const QString& actual, const QString& expected)
{
    m_checks.expect(what, actual, expected);
}

void ReportJourney::expectTrue(const QString& what, bool ok)
{
    m_checks.expectTrue(what, ok);
}

// The key is the only value bound, so the query takes exactly one parameter.
void ReportJourney::expectStored(const QString& what, const QString& sql, const QVariant& key,
                                const QString& expected)
{
    expect(what, scalar(sql, {key}), expected);
}

// A plain substring search: a wanted "250" is also found in "1250". Each missing text is noted on
// its own.
void ReportJourney::expectHolds(const QString& text, const QStringList& wanted)
{
    for (const QString& one : wanted)
        expectTrue(QStringLiteral("PDF holds ") + one, text.contains(one));
}

void ReportJourney::stageDone()
{
    m_checks.stageDone(*f.m_script);
}

// m_seen turns true just before the dialog's steps run, so true does not mean that they have
// ended.
bool ReportJourney::waitSeen(int ms)
{
    return QTest::qWaitFor([this] { return m_seen; }, ms);
}

void ReportJourney::grab(const QString& name)
{
    grabWindow(*f.m_main, m_prefix + name);
}

void ReportJourney::grabDialog(QWidget& dialog, const QString& name)
{
    grabWindow(dialog, m_prefix + name);
    m_checks.expectFits(dialog);
}

void ReportJourney::clickRibbon(int id)
{
    RibbonWidget* ribbon = f.m_main->ribbon();
    QTabBar* bar = ribbon->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab) {
        click(bar, bar->tabRect(tab).center());
        QWidget* button = ribbon->controlWidget(id);
        // A button may exist while its tab is hidden, so visibility decides whether this is the
        // tab to click on.
        if (button && button->isVisible()) {
            click(button);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no ribbon button %1").arg(id)));
}

void ReportJourney::maximizeChild()
{
    if (QMdiSubWindow* sub = f.m_main->mdiArea()->activeSubWindow())
        sub->showMaximized();
    QCoreApplication::processEvents();
}

void ReportJourney::closeChildren()
{
    f.m_main->mdiArea()->closeAllSubWindows();
    // Waits for the children to be gone, not just told to close; one that stays open fails the
    // test here.
    QTRY_VERIFY(f.m_main->mdiArea()->subWindowList().isEmpty());
    f.m_script->clear();
}

void ReportJourney::openReport(int kind)
{
    whenShown<OpenRepor>([this, kind](OpenRepor& open) {
        click(open.kindButton(kind));
        OpenReportGrid& list = *open.SerchFg();
        // Row 0 does not count as a report: with 4 rows the double click below goes to row 3. If
        // the list stays empty, only these steps end; whenModalShown then rejects the window and
        // the wait for an active child fails.
        QTRY_VERIFY(list.rows() > 1);
        grabDialog(open, QStringLiteral("open-report"));
        doubleClickCell(list, list.rows() - 1, 1);
    });
    press(Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(m_seen);
    QTRY_VERIFY(f.m_main->activeChild());
}

QString ReportJourney::printToPdf(const QString& name)
{
    const QString pdf = f.m_folder->file(name + QStringLiteral(".pdf"));
    // A PDF left from an earlier print of the same name would pass for this one's.
    QFile::remove(pdf);
    CommonDialogScript files;
    // Answers the export's file dialog with the path; the script has to live until the click on
    // Print has been dealt with.
    files.answer(pdf);
    whenShown<PrintPreview>([this, name](PrintPreview& preview) {
        grabDialog(preview, QStringLiteral("preview-") + name);
        RibbonWidget* ribbon = preview.findChild<RibbonWidget*>();
        QVERIFY(ribbon);
        click(ribbon->controlWidget(PreviewCmd::ExportPdf));
        preview.reject();
    });
    clickRibbon(Cmd::Print);
    if (!waitSeen() || !QTest::qWaitFor([&] { return QFileInfo::exists(pdf); }, 10000)) {
        miss(QStringLiteral("no PDF written for the %1 report").arg(name));
        return {};
    }
    return pdfText(pdf);
}

// The date is read back from the box as a date, so the same expected value serves for keys with
// and without slashes.
void ReportJourney::typeReportDate(ReportHeadingLine& heading, const QString& keys, const QDate& expected)
{
    typeDate(*heading.ReportDate(), keys);
    expect(QStringLiteral("report date typed as ") + keys, heading.ReportDate()->date().toString(Qt::ISODate),
           expected.toString(Qt::ISODate));
}

void ReportJourney::addHeading(QMap<QString, QString>& values, const ReportHeadingLine& heading)
{
    values.insert(QStringLiteral("report number"), heading.reportno()->text());
    values.insert(QStringLiteral("report text"), heading.reporttext()->text());
    values.insert(QStringLiteral("report date"), heading.ReportDate()->date().toString(Qt::ISODate));
}

// Moves in the value column with the arrow keys, one row a press: from row 4 to row 7 takes three
// Downs. The direction is chosen anew before each press.
void ReportJourney::goTo(ParticularsGrid& fg, const QString& field)
{
    VeskGrid* g = fg.grid();
    const int target = fg.rowOf(field);
    QVERIFY2(target > 0, qPrintable(field));
    // While a cell is being edited the arrow keys would go to its editor, not to the grid.
    QTRY_VERIFY(!g->isEditing());
    // A click is needed only when the grid lacks the focus or its cursor is in another column. It
    // lands on the current row if that holds a field, else straight on the target.
    if (!g->view()->hasFocus() || g->col() != Col::Value)
        clickCell(*g, fg.rowAt(g->row()) ? g->row() : target, Col::Value);
    // The limit ends the loop when the cursor is stuck; the comparison below then reports the row
    // it stopped at.
    for (int i = 0; i < 300 && g->row() != target; ++i)
        press(g->row() < target ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(g->row(), target);
    QCOMPARE(g->col(), int(Col::Value));
}

void ReportJourney::enterText(ParticularsGrid& fg, const QString& field, const QString& text)
{
    goTo(fg, field);
    type(text);
    press(Qt::Key_Return);
    QTRY_VERIFY(!fg.grid()->isEditing());
    expect(field, fg.valueOf(field), text);
}

// Both forms must come out as the slashed date: "05/03/2024" gives the digits "05032024", and from
// these the date "05/03/2024" again. The first two parts need two digits each, since "5/3/2024"
// would be cut into "53/20/24". A form not taken is noted as a miss even when the other one then
// works.
void ReportJourney::enterDate(ParticularsGrid& fg, const QString& field, const QString& typed)
{
    const QString digits = QString(typed).remove(QLatin1Char('/'));
    const QString date =
        digits.left(2) + QLatin1Char('/') + digits.mid(2, 2) + QLatin1Char('/') + digits.mid(4);
    for (const QString& keys : {typed, typed == digits ? date : digits}) {
        goTo(fg, field);
        press(Qt::Key_Return);
        QTRY_VERIFY(fg.dateEditor()->isVisible());
        type(keys);
        press(Qt::Key_Return);
        QTRY_VERIFY(!fg.dateEditor()->isVisible());
        if (fg.valueOf(field) == date)
            return;
        miss(QStringLiteral("%1 typed as \"%2\" shows \"%3\"").arg(field, keys, fg.valueOf(field)));
    }
}

void ReportJourney::pickEntry(ParticularsGrid& fg, const QString& field, const QString& start,
                             const QString& expected)
{
    openEditor(fg, field);
    type(start);
    closeEditor(fg);
    expect(field, fg.valueOf(field), expected);
}

void ReportJourney::enterRefused(ParticularsGrid& fg, const QString& field, const QString& typed)
{
    const QString before = fg.valueOf(field);
    // Cleared so that the count below covers this refusal alone.
    f.m_script->clear();
    goTo(fg, field);
    type(typed);
    // Taken after typing, when the focus is in the cell's editor. The pointer turns null once that
    // editor is deleted, which isEditing could not show, as another editor opens for the refused
    // text.
    const QPointer<QWidget> editor = QApplication::focusWidget();
    press(Qt::Key_Return);
    QTRY_VERIFY(!editor); // the edit closed; the refused text comes back in another editor
    QCoreApplication::processEvents();
    expect(QStringLiteral("%1 typed as \"%2\"").arg(field, typed), fg.valueOf(field), before);
    expect(QStringLiteral("messages after %1 typed as \"%2\"").arg(field, typed),
           QString::number(f.m_script->shown().size()), QStringLiteral("1"));
    expect(QStringLiteral("%1's editor after \"%2\" was refused").arg(field, typed),
           fg.grid()->isEditing() ? fg.grid()->editText() : QStringLiteral("(closed)"), typed);
    f.m_script->clear();
    // Nothing to mend: Escape leaves the value as it was.
    press(Qt::Key_Escape);
    QTRY_VERIFY(!fg.grid()->isEditing());
}

void ReportJourney::enterMemo(ParticularsGrid& fg, const QString& field, const QString& text)
{
    goTo(fg, field);
    type(text);
    QTRY_VERIFY(fg.memoEditor()->isVisible());
    clickCell(*fg.grid(), fg.rowOf(field), Col::Label);
    QTRY_VERIFY(!fg.memoEditor()->isVisible());
    expect(field, fg.valueOf(field), text);
}

// The row's kind is asked in this order, so a "Dtp" or "Memo" row is never treated as a drop-down,
// even with a list. shown counts only for drop-downs: typed "Fi" with shown "Fire" expects "Fire";
// the other kinds expect what was typed.
void ReportJourney::enterField(ParticularsGrid& fg, const Typed& value)
{
    const ParticularsRow* row = fg.field(value.field);
    QVERIFY2(row, qPrintable(value.field));
    const QString shown = value.shown.isEmpty() ? value.typed : value.shown;
    if (row->is("Dtp"))
        enterDate(fg, value.field, value.typed);
    else if (row->is("Memo"))
        enterMemo(fg, value.field, value.typed);
    else if (row->is("Combo") || !GridList::parse(row->list).isEmpty())
        pickEntry(fg, value.field, value.typed, shown);
    else
        enterText(fg, value.field, value.typed);
}

void ReportJourney::enterFields(ParticularsGrid& fg, const QList<Typed>& values)
{
    for (const Typed& value : values) {
        enterField(fg, value);
        // A failed check inside enterField returns only from there; without this stop the next
        // keys could land in the wrong widget.
        if (QTest::currentTestFailed())
            return;
    }
}

void ReportJourney::openEditor(ParticularsGrid& fg, const QString& field)
{
    goTo(fg, field);
    press(Qt::Key_Return);
    QTRY_VERIFY(fg.grid()->isEditing());
}

void ReportJourney::closeEditor(ParticularsGrid& fg)
{
    // After F2 the master has only just closed, so the editor must be there again before Enter is
    // pressed.
    QTRY_VERIFY(fg.grid()->isEditing());
    press(Qt::Key_Return);
    QTRY_VERIFY(!fg.grid()->isEditing());
}

void ReportJourney::addFeeBill(QMap<QString, QString>& values, const FeeBillPage& bill)
{
    addGrid(values, QStringLiteral("travel"), *bill.fg1());
    addGrid(values, QStringLiteral("bill lines"), *bill.fg4());
    addGrid(values, QStringLiteral("bill totals"), *bill.Fgtot());
    values.insert(QStringLiteral("bill photos"), bill.txtnophoto()->text());
    values.insert(QStringLiteral("bill grand total"), bill.txtgtotal()->text());
}

// Rows without a field are passed over. Two rows with the same field name share one key, and the
// later row's value stays.
void ReportJourney::addParticulars(QMap<QString, QString>& values, const ParticularsGrid& fg)
{
    const VeskGrid& g = *fg.grid();
    for (int r = 1; r < g.rows(); ++r)
        if (const ParticularsRow* row = fg.rowAt(r))
            values.insert(QStringLiteral("particulars ") + row->fieldName(), g.textMatrix(r, Col::Value));
}

// Keys read like "travel row 0", with the cells joined by bars. A negative lastCol takes all
// columns; a lastCol of 2 takes columns 0 to 2.
void ReportJourney::addGrid(QMap<QString, QString>& values, const QString& name, const VeskGrid& grid,
                           int lastCol)
{
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.cols() && (lastCol < 0 || c <= lastCol); ++c)
            row << grid.textMatrix(r, c);
        values.insert(QStringLiteral("%1 row %2").arg(name).arg(r), row.join(QLatin1Char('|')));
    }
}

} // namespace vesk::test
