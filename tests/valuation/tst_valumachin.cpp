/*
 * Drives the machinery letter's window by keys and clicks, then checks its fields, the messages it
 * shows and the rows it leaves in the database. Each test gets an empty data folder and a message
 * box script, then opens a window with open(): number 0 starts a new letter, another number shows
 * a stored one. The script records messages and supplies answers, so no test waits for a person.
 * Much of what is checked turns on the first save, since lines stay in the grid before it and are
 * stored as they are typed after it.
 */
#include "PacedTyping.h"
#include "ReceiptDriver.h"
#include "TypedNumbers.h"
#include "ValuationFixture.h"
#include "WindowGrab.h"

#include "claimreport/ReportHeadingLine.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxScript.h"
#include "valuation/MachineLetterStore.h"
#include "valuation/ValuMachin.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vesk;
using test::ValuationFolder;

namespace {

// The keys go to the combo's line edit, which Qt provides only for an editable box; on any other
// box lineEdit() is null.
void typeIntoCombo(QComboBox& box, const QString& text)
{
    test::typeInto(*box.lineEdit(), text);
}

// Counts the lines of all letters together, so a test with two letters expects the sum of both.
qint64 storedLines()
{
    return ValuationFolder::count(QStringLiteral("ValuationMachinTran"));
}

// Types a machine's line into the row: serial as proposed, particular, quantity and amount,
// each ended with Return.
void typeLine(VeskGrid& fg, int row, const QString& particular, const QString& qty, const QString& amount)
{
    // A QVERIFY that fails here leaves only this helper. The test is marked as failed, but its own
    // body goes on with the next statement.
    QVERIFY(test::typeInCell(fg, row, ValuMachin::ParticularCol, particular));
    QVERIFY(test::typeInCell(fg, row, ValuMachin::QtyCol, qty));
    // The amount has to come last: Return on it appends the next row and, in a stored letter,
    // stores the line at once, so the particular and the quantity must already be in their cells.
    QVERIFY(test::typeInCell(fg, row, ValuMachin::AmountCol, amount));
}

} // namespace

// The windows are locals of the tests, so they are closed and gone before cleanup() takes away the
// script and the folder.
class TestValuMachin : public QObject
{
    Q_OBJECT

    std::unique_ptr<ValuMachin> open(qint32 id)
    {
        auto window = std::make_unique<ValuMachin>();
        // The number is set before the window is shown, so that the window knows from the start
        // which letter it is for.
        window->open_id = id;
        window->resize(1100, 700);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // Typed keys need a window that really has the focus. If it does not become active in
        // time, the caller gets nullptr and stops at its QVERIFY(w).
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

    // Fills the addressee and the party, without which Save_data() refuses the letter, and the
    // address lines with them. aSavedLetterReopensWithEveryValue() compares these same texts, so a
    // change here has to be made there too.
    void fillNames(ValuMachin& w)
    {
        typeIntoCombo(*w.Fors(), QStringLiteral("The Divisional Manager"));
        test::typeInto(*w.ValutaerName(), QStringLiteral("New India Assurance, DO 3"));
        test::typeInto(*w.ValutaerAdd1(), QStringLiteral("Ashram Road, Ahmedabad"));
        test::typeInto(*w.Froms(), QStringLiteral("Patel Engineering Works"));
        test::typeInto(*w.FromsAddress(), QStringLiteral("GIDC Vatva"));
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ValuationFolder>();
        // The script is in place before any window opens, so even a message shown during opening
        // is caught.
        m_script = std::make_unique<MessageBoxScript>();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init().
        m_script.reset();
        m_folder.reset();
    }

    // Covers what a new letter offers before anything is typed: number, date, one numbered line, a
    // zero total and the start of an addressee.
    void aNewLetterProposesItsNumberAndOneLine()
    {
        // One machinery letter with report number 11 is put in by hand, so the number proposed
        // must be 12. Its ValuationID is 4, which shows that the proposal follows the report
        // number and not the key.
        DbCon().execute(QStringLiteral("INSERT INTO ValuationMain (ValuationID, ReportNo, Shiftto) VALUES (4, 11, 'MAC')"));
        auto w = open(0);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Machine Valuation"));
        // The year is taken from the window's own date, so the check holds in whichever year it
        // runs.
        QCOMPARE(w->heading()->reporttext()->text(),
                 QStringLiteral("VAL/M/12/%1").arg(w->heading()->ReportDate()->date().year()));
        // rows() counts the heading row too: 2 means the heading and one line to type into.
        QCOMPARE(w->fg()->rows(), 2);
        QCOMPARE(w->fg()->textMatrix(1, ValuMachin::SrnoCol), QStringLiteral("1"));
        QCOMPARE(w->NeetAmount()->text(), QStringLiteral("0.00"));
        QCOMPARE(w->Fors()->currentText(), QStringLiteral("The Divisional "));
        // There is nothing to copy yet, so Save As is hidden; it appears once a stored letter is
        // opened.
        QVERIFY(w->cmdsaveas()->isHidden());
    }

    // Typed lines stay in the window until the letter's first save; once it is stored, an
    // amount committed in a line stores that line at once.
    void linesWaitForTheFirstSave()
    {
        auto w = open(0);
        QVERIFY(w);
        fillNames(*w);
        typeLine(*w->fg(), 1, QStringLiteral("CNC lathe LT-20"), QStringLiteral("1 No."), QStringLiteral("650000"));
        QCOMPARE(w->fg()->rows(), 3); // Return on the amount appended the next line
        QCOMPARE(w->fg()->textMatrix(2, ValuMachin::SrnoCol), QStringLiteral("2"));
        // The line is complete in the grid, but the letter has no stored record yet, so nothing
        // may have reached the table.
        QCOMPARE(storedLines(), 0);
        typeLine(*w->fg(), 2, QStringLiteral("Radial drill RD-40"), QStringLiteral("1 No."), QStringLiteral("180000"));
        w->Save_data();
        QCOMPARE(m_script->shown().size(), 0);
        QVERIFY(w->isStored());
        // The grid has a third row by now, appended by the last Return, with only its proposed
        // number. It must not be stored, so the count is 2, and the total is 650000 + 180000 =
        // 830000.
        QCOMPARE(storedLines(), 2);
        QCOMPARE(w->NeetAmount()->text(), QStringLiteral("830000.00"));

        // There is no call to Save_data() after this one: the letter is stored, so the Return on
        // the amount has to write the line by itself.
        typeLine(*w->fg(), 3, QStringLiteral("Welding set 400 A"), QStringLiteral("2 Nos."), QStringLiteral("38000"));
        QCOMPARE(storedLines(), 3);
        // The new line's key must be back in its row. The newest line has the highest trid, so
        // that is the one expected. With the key in the row, a later edit can be matched to the
        // stored line.
        QCOMPARE(w->fg()->textMatrix(3, ValuMachin::TridCol),
                 DbCon().scalar(QStringLiteral("SELECT MAX(trid) FROM ValuationMachinTran")).toString());
        // Typed again, the line is rewritten, not added.
        QVERIFY(test::typeInCell(*w->fg(), 3, ValuMachin::AmountCol, QStringLiteral("40000")));
        QCOMPARE(storedLines(), 3);
        // 650000 + 180000 + 40000 = 870000: the new amount has taken the place of 38000 and is not
        // added to it.
        QCOMPARE(MachineLetterStore::total(w->open_id), 870000);
    }

    // A line typed in one burst after the details, Tab between its fields: each value in its
    // cell, none of the keys reaching the Delete Row button below the grid.
    void aLineTypedWithTabKeepsEachValueInItsCell()
    {
        auto w = open(0);
        QVERIFY(w);
        fillNames(*w);
        // A text edit takes its mouse clicks in the viewport, so the click goes there to put the
        // cursor in the details.
        QTest::mouseClick(w->Instruction()->viewport(), Qt::LeftButton);
        m_script->clear();
        test::typeAtPace(QStringLiteral("As inspected\tCNC lathe LT-20\t1 No.\t650000\t"));
        VeskGrid& fg = *w->fg();
        // Waits, with events still being handled, until the last value has arrived. The earlier
        // ones must be in place by then, so plain comparisons do for them.
        QTRY_COMPARE(fg.textMatrix(1, ValuMachin::AmountCol), QStringLiteral("650000"));
        QCOMPARE(fg.textMatrix(1, ValuMachin::SrnoCol), QStringLiteral("1"));
        QCOMPARE(fg.textMatrix(1, ValuMachin::ParticularCol), QStringLiteral("CNC lathe LT-20"));
        QCOMPARE(fg.textMatrix(1, ValuMachin::QtyCol), QStringLiteral("1 No."));
        QCOMPARE(w->Instruction()->toPlainText(), QStringLiteral("As inspected"));
        // Delete Row asks before it deletes, so a key that had reached the button would have left
        // a message here.
        QCOMPARE(m_script->shown().size(), 0);
    }

    // Mended: an amount typed on a line is one whole number or it is refused, naming the
    // column; the cell and the stored line keep the amount they had.
    void typedAmountsChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        // Each refused text leaves 650000, the amount typed first. An empty refusal marks a text
        // that is accepted.
        QTest::newRow("12abc") << "12abc" << "650000" << "\"Amount\" cannot hold \"12abc\": it is not a number.";
        QTest::newRow("inf") << "inf" << "650000" << "\"Amount\" cannot hold \"inf\": it is not a number.";
        QTest::newRow("1000.75") << "1000.75" << "650000"
                                 << "\"Amount\" cannot hold 1000.75: it holds whole rupees, no paise.";
        // Commas in the Indian grouping are allowed: 6,50,500 is read as 650500, and the cell
        // shows it without them.
        QTest::newRow("6,50,500") << "6,50,500" << "650500" << "";
    }
    // The amount is retyped on a line already stored, where a commit writes to the database at
    // once. The cell and the stored total are both checked, since a refused value could be kept
    // out of one and still reach the other.
    void typedAmountsChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        auto w = open(0);
        QVERIFY(w);
        fillNames(*w);
        typeLine(*w->fg(), 1, QStringLiteral("CNC lathe LT-20"), QStringLiteral("1 No."), QStringLiteral("650000"));
        w->Save_data();
        QVERIFY(w->isStored());
        m_script->clear();
        QVERIFY(test::typeInCell(*w->fg(), 1, ValuMachin::AmountCol, typed));
        QCOMPARE(test::messagesSaid(*m_script), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(w->fg()->textMatrix(1, ValuMachin::AmountCol), kept);
        // The letter has one line, so its total is that line's amount.
        QCOMPARE(MachineLetterStore::total(w->open_id), kept.toLongLong());
    }

    // The first window is closed by the end of the inner block before the second one opens, so
    // every value compared below has come from the database and not from a window still alive.
    void aSavedLetterReopensWithEveryValue()
    {
        qint32 id = 0;
        {
            auto w = open(0);
            QVERIFY(w);
            fillNames(*w);
            w->Instruction()->setFocus();
            QTest::keyClicks(w->Instruction(), QStringLiteral("As instructed we valued the machinery."));
            typeLine(*w->fg(), 1, QStringLiteral("CNC lathe LT-20"), QStringLiteral("1 No."), QStringLiteral("650000"));
            w->Save_data();
            id = w->open_id;
            // The folder starts empty, so the first letter gets number 1. The heading text checked
            // below, VAL/M/1/ and the year, also counts from there.
            QCOMPARE(id, 1);
        }
        auto w = open(id);
        QVERIFY(w);
        QCOMPARE(w->Fors()->currentText(), QStringLiteral("The Divisional Manager"));
        QCOMPARE(w->ValutaerName()->text(), QStringLiteral("New India Assurance, DO 3"));
        QCOMPARE(w->ValutaerAdd1()->text(), QStringLiteral("Ashram Road, Ahmedabad"));
        QCOMPARE(w->Froms()->text(), QStringLiteral("Patel Engineering Works"));
        QCOMPARE(w->FromsAddress()->text(), QStringLiteral("GIDC Vatva"));
        QCOMPARE(w->Instruction()->toPlainText(), QStringLiteral("As instructed we valued the machinery."));
        QCOMPARE(w->fg()->textMatrix(1, ValuMachin::ParticularCol), QStringLiteral("CNC lathe LT-20"));
        QCOMPARE(w->fg()->textMatrix(1, ValuMachin::QtyCol), QStringLiteral("1 No."));
        QCOMPARE(w->fg()->textMatrix(1, ValuMachin::AmountCol), QStringLiteral("650000"));
        QCOMPARE(w->NeetAmount()->text(), QStringLiteral("650000.00"));
        QVERIFY(w->cmdsaveas()->isVisible());
        QCOMPARE(w->heading()->reporttext()->text(),
                 QStringLiteral("VAL/M/1/%1").arg(w->heading()->ReportDate()->date().year()));
        test::grabWindow(*w, QStringLiteral("ValuMachin"));
    }

    void aSaveWithoutNamesIsRefused_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("forName");
        QTest::addColumn<QString>("message");
        // Both names are empty here, yet only the message about the addressee is expected, so that
        // check has to come first and end the save.
        QTest::newRow("no addressee") << "" << "" << MachineLetterStore::NoToNameText;
        // The proposed beginning of an addressee is enough to pass the first check, so the refusal
        // is about the party.
        QTest::newRow("no party") << "The Divisional " << "" << MachineLetterStore::NoForNameText;
    }
    // A refused save must leave no trace: exactly one message, the window still not stored, and no
    // record in the main table.
    void aSaveWithoutNamesIsRefused()
    {
        QFETCH(QString, to);
        QFETCH(QString, forName);
        QFETCH(QString, message);
        auto w = open(0);
        QVERIFY(w);
        // A new window proposes "The Divisional ", so the empty text has to take its place for the
        // first row to be refused.
        typeIntoCombo(*w->Fors(), to);
        test::typeInto(*w->Froms(), forName);
        w->Save_data();
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, message);
        QCOMPARE(m_script->shown().first().title, QStringLiteral("Save Error"));
        QVERIFY(!w->isStored());
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMain")), 0);
    }

    // The number text follows the typed number while the letter is new, and only then.
    void theNumberTextFollowsTheNumberUntilTheFirstSave()
    {
        auto w = open(0);
        QVERIFY(w);
        fillNames(*w);
        const int year = w->heading()->ReportDate()->date().year();
        w->heading()->reporttext()->setFocus();
        // F2 in the number text brings up the field for the bare number, which the test then types
        // into.
        QTest::keyClick(w->heading()->reporttext(), Qt::Key_F2);
        QVERIFY(w->heading()->reportno()->isVisible());
        test::typeInto(*w->heading()->reportno(), QStringLiteral("7"));
        // Tab leaves the field, and on leaving it the number goes into the text.
        QTest::keyClick(w->heading()->reportno(), Qt::Key_Tab);
        QCOMPARE(w->heading()->reporttext()->text(), QStringLiteral("VAL/M/7/%1").arg(year));
        w->Save_data();
        // The same steps as before the save, now with 8. The text must stay at 7, because the
        // stored letter already carries that reference.
        test::typeInto(*w->heading()->reportno(), QStringLiteral("8"));
        QTest::keyClick(w->heading()->reportno(), Qt::Key_Tab);
        QCOMPARE(w->heading()->reporttext()->text(), QStringLiteral("VAL/M/7/%1").arg(year));
    }

    // The copy gets its own key, the next report number (12 + 1 = 13) and today's date, but keeps
    // the reference text as it was. The letter it was made from keeps its old date.
    void saveAsStoresACopyAndLeavesTheLetter()
    {
        MachineLetterStore::Letter letter;
        letter.reportLeft = QStringLiteral("VAL/M/12/2014");
        letter.reportNo = QStringLiteral("12");
        letter.fors = QStringLiteral("The Divisional ");
        letter.froms = QStringLiteral("Patel");
        letter.reportDate = QDate(2014, 3, 1);
        const qint32 id = MachineLetterStore::save(letter, {{0, "1", "Lathe", {}, "1", "1000"}}).id;
        auto w = open(id);
        QVERIFY(w);
        QTest::mouseClick(w->cmdsaveas(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 0);
        // The window has moved on to the copy, so what is typed from here on belongs to the copy
        // and not to the first letter.
        QCOMPARE(w->open_id, id + 1);
        // The button is disabled after the copy, so a second click cannot make another one.
        QVERIFY(!w->cmdsaveas()->isEnabled());
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMain")), 2);
        // One line from each letter, as the table is counted as a whole.
        QCOMPARE(storedLines(), 2);
        QCOMPARE(MachineLetterStore::load(id)->reportDate, QDate(2014, 3, 1));
        const MachineLetterStore::Letter copy = *MachineLetterStore::load(id + 1);
        QCOMPARE(copy.reportNo, QStringLiteral("13"));
        QCOMPARE(copy.reportDate, QDate::currentDate());
        QCOMPARE(copy.reportLeft, QStringLiteral("VAL/M/12/2014"));
    }

    void deleteRowAsksAndDeletesTheStoredLine_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<qint64>("left");
        QTest::newRow("yes") << MsgResult::Yes << qint64(0);
        QTest::newRow("no") << MsgResult::No << qint64(1);
    }
    // The line is stored before the window opens, so Yes has to remove it from the database as
    // well as from the grid, while No must leave the table as it was.
    void deleteRowAsksAndDeletesTheStoredLine()
    {
        QFETCH(MsgResult, answer);
        QFETCH(qint64, left);
        MachineLetterStore::Letter letter;
        letter.fors = QStringLiteral("The Divisional ");
        letter.froms = QStringLiteral("Patel");
        const qint32 id = MachineLetterStore::save(letter, {{0, "1", "Lathe", {}, "1", "1000"}}).id;
        auto w = open(id);
        QVERIFY(w);
        // Delete Row works on the current row, so the line is clicked first.
        test::clickAt(*w->fg(), 1, ValuMachin::ParticularCol);
        // The answer is set before the click, because the question comes up while the click is
        // still being handled.
        m_script->answer(answer);
        QTest::mouseClick(w->Command1(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 1);
        // The second button is the default, so a Return pressed without reading does not take the
        // first.
        QCOMPARE(m_script->shown().first().defaultButton, MsgDefault::Second);
        QCOMPARE(storedLines(), left);
        // With either answer the grid keeps its heading and at least one row to type into.
        QVERIFY(w->fg()->rows() >= 2);
    }

    // Mended: the serial number is one whole number, a text typed there refused in words, the
    // row keeping its number; Delete Row takes a row never stored off the grid after the same
    // question, No leaving it.
    void anUnsavedRowIsCheckedAndDeleted_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("left");
        // `left` is the particular found in row 1 afterwards: empty after Yes, since a fresh row
        // has taken its place, and the typed text after No.
        QTest::newRow("yes") << MsgResult::Yes << "";
        QTest::newRow("no") << MsgResult::No << "Air compressor";
    }
    // The letter is never saved here, so the row exists in the grid alone and has to be removed
    // without a stored line behind it.
    void anUnsavedRowIsCheckedAndDeleted()
    {
        QFETCH(MsgResult, answer);
        QFETCH(QString, left);
        auto w = open(0);
        QVERIFY(w);
        VeskGrid& fg = *w->fg();
        QCOMPARE(fg.textMatrix(1, ValuMachin::SrnoCol), QStringLiteral("1"));
        m_script->clear();
        QVERIFY(test::typeInCell(fg, 1, ValuMachin::SrnoCol, QStringLiteral("261100/44/2026/12")));
        // The keys go after the proposed number, never over it.
        QCOMPARE(test::messagesSaid(*m_script),
                 QStringList{"\"Sr No\" cannot hold \"1261100/44/2026/12\": it is not a number."});
        QCOMPARE(fg.textMatrix(1, ValuMachin::SrnoCol), QStringLiteral("1"));
        QVERIFY(fg.isEditing()); // the typed text back, to be mended
        // The refused text is still open in the cell's editor, which has the focus. Escape drops
        // it, and the wait makes sure that the editor is closed before the next cell is typed
        // into.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!fg.isEditing());
        QVERIFY(test::typeInCell(fg, 1, ValuMachin::ParticularCol, QStringLiteral("Air compressor")));
        test::clickAt(fg, 1, ValuMachin::ParticularCol);
        m_script->clear();
        m_script->answer(answer);
        QTest::mouseClick(w->Command1(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text,
                 QStringLiteral("Are you sure you want todelete this record ?"));
        QCOMPARE(fg.rows(), 2); // an empty row to type into when the last one went
        QCOMPARE(fg.textMatrix(1, ValuMachin::ParticularCol), left);
        // Nothing was stored at any point, whatever the answer.
        QCOMPARE(storedLines(), 0);
    }

private:
    // Declared before the script, so it is also destroyed after it, in the same order as in
    // cleanup().
    std::unique_ptr<ValuationFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
};

QTEST_MAIN(TestValuMachin)
#include "tst_valumachin.moc"
