/*
 * Steps that several journeys share, done with keys and clicks as a user would: starting on the
 * main window, opening a report from the list, exporting a preview to PDF and filling in a fee
 * bill. Windows that run their own event loop are handled by answerModal, which acts from a timer
 * while the call that opened them is still blocked. Values that come out wrong mostly go to the
 * caller's JourneyChecks, and the step then goes on from a known place.
 */
#include "JourneySteps.h"

#include "JourneyChecks.h"
#include "MainMenuFixture.h"
#include "UserInput.h"
#include "app/OpenRepor.h"
#include "app/OpenReportGrid.h"
#include "feebill/FeeBillPage.h"
#include "particulars/ParticularsDateEditor.h"
#include "platform/grid/VeskGrid.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommonDialog.h"
#include "printpreview/PreviewCommands.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace vesk::test {

namespace {

// Runs the steps on the first active modal window the test accepts, from inside its exec;
// closes it afterwards when the steps left it open. True when one came while run ran.
bool answerModal(const std::function<bool(QWidget&)>& wanted, const std::function<void(QWidget&)>& steps,
                 const std::function<void()>& run)
{
    // The call in run may not return until the modal window closes, so the steps cannot simply
    // follow it. The timer still fires inside that window's event loop and looks every 10 ms for a
    // window that is wanted.
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !wanted(*window))
            return;
        // Stopped before the steps, since they may process events themselves and a further tick
        // would start them again on the same window.
        timer.stop();
        seen = true;
        steps(*window);
        // A dialog still open would keep run from returning, so it is rejected here.
        if (window->isVisible())
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
    });
    timer.start();
    // The window may also come only after run has returned, so up to 10 seconds are allowed for
    // it; if it was seen already, the wait ends at once.
    run();
    (void)QTest::qWaitFor([&] { return seen; }, 10000);
    return seen;
}

} // namespace

bool openFromList(int kind, const QString& text, const InWindow& inList)
{
    // Kept apart from seen: the list may open and still hold no matching row, and the result is
    // true only when both went well.
    bool found = false;
    // Only an OpenRepor is accepted, which is what makes the static_cast in the steps valid.
    const bool seen = answerModal([](QWidget& w) { return qobject_cast<OpenRepor*>(&w) != nullptr; },
                                  [&](QWidget& w) {
                                      auto& open = static_cast<OpenRepor&>(w);
                                      click(open.kindButton(kind));
                                      OpenReportGrid& list = *open.SerchFg();
                                      // Runs after the kind is chosen and before the search, so
                                      // what it changes in the list counts for the row that is
                                      // found.
                                      if (inList)
                                          inList(open);
                                      // Without a text the last row is taken. With one, the search
                                      // goes from the bottom up, so of several equal rows the
                                      // lowest is opened.
                                      int row = list.rows() - 1;
                                      if (!text.isEmpty())
                                          for (row = list.rows() - 1; row > 0; --row) {
                                              list.showCell(row, 1);
                                              if (list.textMatrix(row, 1) == text)
                                                  break;
                                          }
                                      // Row 0 is not a report: the search ends there when nothing
                                      // matched, and an empty list starts there. Returning leaves
                                      // the window open, and answerModal then rejects it.
                                      if (row < 1)
                                          return;
                                      found = true;
                                      doubleClickCell(list, row, 1);
                                  },
                                  [] { press(Qt::Key_O, Qt::ControlModifier); });
    return seen && found;
}

QString printedText(const std::function<void()>& print, const QString& pdf, JourneyChecks& checks,
                    const InWindow& inPreview)
{
    CommonDialogScript files;
    // The file name is laid ready before printing starts, because the export asks for it while the
    // preview's steps are still running.
    files.answer(pdf);
    const bool seen = answerModal([](QWidget& w) { return w.findChild<RibbonWidget*>() != nullptr; },
                                  [&](QWidget& preview) {
                                      // Comes before the size check and the export, so both see
                                      // the preview as the caller's steps left it.
                                      if (inPreview)
                                          inPreview(preview);
                                      checks.expectFits(preview);
                                      auto* ribbon = preview.findChild<RibbonWidget*>();
                                      click(ribbon->controlWidget(PreviewCmd::ExportPdf));
                                  },
                                  print);
    // A missing preview or file is noted as a miss and gives an empty text, so the journey can go
    // on to its next step.
    if (!seen) {
        checks.miss(QStringLiteral("no print preview came for %1").arg(QFileInfo(pdf).fileName()));
        return {};
    }
    if (!QFileInfo::exists(pdf)) {
        checks.miss(QStringLiteral("no PDF written: %1").arg(QFileInfo(pdf).fileName()));
        return {};
    }
    return pdfText(pdf);
}

void startOnMainWindow(MainMenuFixture& f, const std::function<void()>& seed)
{
    // Set before the fixture starts the program, so that standard paths asked for during the start
    // are test ones already.
    QStandardPaths::setTestModeEnabled(true);
    f.setUp();
    f.start();
    if (seed) {
        // The seed rows are written after the start, in one transaction; when seed throws, the
        // commit is not reached.
        Transaction tx;
        seed();
        tx.commit();
    }
    // The same screen size that expectFits measures windows against.
    f.m_main->resize(1366, 768);
    f.m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.m_main));
}

void landOn(JourneyChecks& checks, VeskGrid& grid, int row, int col, const QString& after)
{
    // The cursor's place is judged only once the edit has ended, as Enter may still be finishing
    // it.
    QTRY_VERIFY(!grid.isEditing());
    if (grid.row() == row && grid.col() == col && grid.view()->hasFocus())
        return;
    checks.miss(QStringLiteral("after %1 the cursor is on row %2 column %3 (%4), not row %5 column %6")
                    .arg(after)
                    .arg(grid.row())
                    .arg(grid.col())
                    .arg(grid.view()->hasFocus() ? QStringLiteral("grid has the focus")
                                                 : QStringLiteral("focus left the grid"))
                    .arg(row)
                    .arg(col));
    // After noting the miss, the cursor is put where it should have been. One wrong landing then
    // does not make every later cell fail as well.
    clickCell(grid, row, col);
}

namespace {

// The travel date in its date editor, opened with Enter; typed again as digits alone when the
// editor did not take it as typed.
void typeTravelDate(JourneyChecks& checks, FeeBillPage& bill, const QString& date)
{
    VeskGrid& travel = *bill.fg1();
    // Two attempts at most: "10/03/2025" as given, then "10032025".
    for (const QString& typed : {date, QString(date).remove(QLatin1Char('/'))}) {
        // A first attempt may have moved the cursor on to another column, so it is brought back to
        // the date before the editor is opened again.
        if (travel.col() != 2)
            clickCell(travel, 1, 2);
        press(Qt::Key_Return);
        QTRY_VERIFY(bill.DTPicker13()->isVisible());
        type(typed);
        press(Qt::Key_Return);
        QTRY_VERIFY(!bill.DTPicker13()->isVisible());
        if (travel.textMatrix(1, 2) == date)
            return;
        // Noted for each attempt that fails, so a date taken only without its slashes still leaves
        // one miss for the stage.
        checks.miss(QStringLiteral("travel date typed as \"%1\" shows \"%2\"").arg(typed, travel.textMatrix(1, 2)));
    }
}

} // namespace

void typeFeeBill(JourneyChecks& checks, FeeBillPage& bill, const QString& fee)
{
    // An empty fee leaves the fee line untouched, and only the travel line and the photo count are
    // typed.
    if (!fee.isEmpty()) {
        VeskGrid& lines = *bill.fg4();
        clickCell(lines, 1, 2);
        type(fee);
        press(Qt::Key_Return);
        // The amount is compared only after the editor has closed and the cell has its value.
        QTRY_VERIFY(!lines.isEditing());
        checks.expect(QStringLiteral("professional fee"), bill.lineAmount(1), fee);
    }

    VeskGrid& travel = *bill.fg1();
    // Only the first cell is clicked. The others should be reached by the Enter that ends the cell
    // before, and landOn checks this at each step.
    clickCell(travel, 1, 1);
    const QStringList texts{QStringLiteral("Surat"), QStringLiteral("10/03/2025"), QStringLiteral("Udhna"),
                            QStringLiteral("40"),    QStringLiteral("Car"),        QStringLiteral("2"),
                            QStringLiteral("5")};
    // The texts are in column order from column 1, so index 1, the date, belongs to column 2, and
    // index 5, the visits, to column 6.
    for (int i = 0; i < texts.size(); ++i) {
        const int col = i + 1;
        landOn(checks, travel, 1, col, QStringLiteral("travel column %1, Enter").arg(col - 1));
        // The date column opens a date editor in place of the text editor and has its own checks,
        // so the plain typing below is skipped.
        if (col == 2) {
            typeTravelDate(checks, bill, texts.at(i));
            continue;
        }
        if (col == 6) {
            // the visits come as 1: typed over
            press(Qt::Key_Return);
            // Ctrl+A has to reach the open editor, where it selects the 1, so the wait comes
            // before it.
            QTRY_VERIFY(travel.isEditing());
            press(Qt::Key_A, Qt::ControlModifier);
        }
        type(texts.at(i));
        press(Qt::Key_Return);
        checks.expect(QStringLiteral("travel column %1").arg(col), travel.textMatrix(1, col), texts.at(i));
    }
    // This box lies outside the grid; Tab leaves it, so the entry is finished when the step
    // returns.
    typeInto(bill.txtnophoto(), QStringLiteral("4"));
    press(Qt::Key_Tab);
}

} // namespace vesk::test
