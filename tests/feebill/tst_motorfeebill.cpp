/*
 * Drives the fee bill page inside a real motor report window and checks what its boxes and grids
 * show against what the database holds. The two cell helpers edit through the grid's own editor
 * and through a box's leave signal, so the page's recalculation runs as it does for a user. Each
 * test starts from a fresh fixture holding one insurer with one office, whose keys a new report is
 * given. Tests that touch the travelling grid save the report first, because its cells refuse
 * editing until then. Switching to the bill tab is a separate step, since that is what applies the
 * fee scale and makes the addressee.
 */
#include "MotorFixture.h"
#include "TypedNumbers.h"
#include "feebill/FeeBillPage.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace vesk;

namespace {

// The table name is put into the text because an SQL placeholder can stand for a value but not for
// a name; the transaction number is bound.
int count(const QString& table, qint32 transactionno)
{
    // Table names from the fixed list of the tests.
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Transactionno = ?").arg(table), {transactionno}).toInt();
}

// Edits a cell through the grid's editor; enter ends it with the Enter key.
void commit(VeskGrid& grid, int row, int col, const QString& text, bool enter = false)
{
    // The cell has to be current before editCell, and the editor is then looked up through the
    // view's current index. A failed check in here ends this helper alone, so the calling test
    // runs on with the failure recorded.
    grid.setCurrentCell(row, col);
    grid.editCell();
    QVERIFY(grid.isEditing());
    QWidget* cell = grid.view()->indexWidget(grid.view()->currentIndex());
    // A cell with a list has a combo box as its editor; the text then goes into the combo's own
    // line edit.
    if (auto* combo = qobject_cast<QComboBox*>(cell))
        cell = combo->lineEdit();
    auto* editor = qobject_cast<QLineEdit*>(cell);
    QVERIFY(editor);
    editor->setText(text);
    // The Enter key passes through the editor's key handling, which may also move the current
    // cell; finishEditing ends the edit without any key. Tests that check where the cell goes next
    // need the first way.
    if (enter)
        QTest::keyClick(editor, Qt::Key_Return);
    else
        grid.finishEditing();
    // Lets work queued by the end of the edit run before the caller compares totals.
    QCoreApplication::processEvents();
}

// Setting the text from code does not make a line edit emit editingFinished, so the signal is sent
// by hand to run what the page does when the box is left.
void leave(QLineEdit* box, const QString& text)
{
    box->setText(text);
    Q_EMIT box->editingFinished();
}

} // namespace

// The fee bill on the Survey Bill tab of the motor report window: its load and save in the
// report's save, the fee scale when the tab is shown, the grids' editing and the addressee.
class TestMotorFeeBill : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;

    // The two keys must match the office that init adds, since the addressee is made from that
    // insurer and office.
    MotorReport* newReport(const QString& kind = QStringLiteral("MOT"))
    {
        MotorReport* w = f.open(kind);
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("9001"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("9002"));
        return w;
    }
    // Setting the index a tab widget already has emits no change. A test that wants the tab's
    // showing to run again must go to another tab first.
    static void showBill(MotorReport* w)
    {
        w->C1Tab1()->setCurrentIndex(MotorTabs::SurveyBill);
        QCoreApplication::processEvents();
    }
    // The office row points at its insurer through CompanyCode, so both rows are needed. The
    // second statement takes the office first and the insurer second, the reverse of this method's
    // arguments.
    static void addOffice(qint32 company, qint32 office, const QString& name)
    {
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (?, ?)"), {company, name});
        DbCon().execute(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchAddress1, BRDIV, "
                                       "BranchCode, City) VALUES (?, ?, 'MG Road', 'DO', '11', 'Pune')"),
                        {office, company});
    }

private Q_SLOTS:
    // Runs before every test and every data row. The fixture comes first because addOffice needs
    // its database connection.
    void init()
    {
        f.setUp();
        addOffice(9001, 9002, QStringLiteral("Acme General"));
    }
    void cleanup() { f.tearDown(); }

    // A new report shows the template, the rate 10 and refuses travelling edits; bill
    // lines typed before the first save are stored by it.
    void newReportThenFirstSave()
    {
        MotorReport* w = newReport();
        FeeBillPage* bill = w->feeBill();
        // Six rows are the heading and five bill lines, which is why the first save below stores
        // five rows.
        QCOMPARE(bill->fg4()->rows(), 6);
        QCOMPARE(bill->fg4()->textMatrix(1, 1), QStringLiteral("Professional Fees"));
        QCOMPARE(bill->txtrateperphoto()->text(), QStringLiteral("10"));
        QCOMPARE(bill->Check1()->text(), QStringLiteral("Cash Receipts from customer"));
        // Column 4 of the travelling grid stands for the whole grid here: editCell must leave no
        // editor open and say why.
        bill->fg1()->setCurrentCell(1, 4);
        bill->fg1()->editCell();
        QVERIFY(!bill->fg1()->isEditing());
        QCOMPARE(f.m_script->shown().last().text, QStringLiteral("Please Save first Current Report"));
        // Unlike the travelling grid, the bill lines take an amount before any save, and the grand
        // total follows at once.
        commit(*bill->fg4(), 1, 2, QStringLiteral("1500"));
        QCOMPARE(bill->txtgtotal()->text(), QStringLiteral("1500.00"));
        w->Save_data();
        QCOMPARE(count(QStringLiteral("SurveyfeeBill"), w->m_transactionno), 5);
        // Column 5 carries the stored row's Billid. The last line having one shows that the ids
        // came back to the grid for the empty lines too.
        QVERIFY(!bill->fg4()->textMatrix(5, 5).isEmpty());
    }

    // The service tax's caption follows its tick; the rate box beside it does not move.
    void serviceTaxTickMovesNoBox()
    {
        MotorReport* w = newReport();
        showBill(w);
        FeeBillPage* bill = w->feeBill();
        QTRY_VERIFY(bill->chksertax()->isVisible());
        // The box is measured in the window's coordinates, so a shift of any parent between the
        // two shows up as well as a move within its own parent.
        const auto place = [&] { return QRect(bill->txtsertax()->mapTo(w, QPoint(0, 0)), bill->txtsertax()->size()); };
        const QRect before = place();
        // The page starts with the box ticked: the first click must give false, the second true,
        // the third false again.
        for (bool ticked : {false, true, false}) {
            // The click lands near the left edge at half height, on the tick itself, because the
            // caption beside it changes its length.
            QTest::mouseClick(bill->chksertax(), Qt::LeftButton, {}, QPoint(8, bill->chksertax()->height() / 2));
            QCOMPARE(bill->chksertax()->isChecked(), ticked);
            QCoreApplication::processEvents();
            QCOMPARE(place(), before);
        }
        // The loop ends unticked, so this is the caption for tax on the professional fees alone.
        QCOMPARE(bill->chksertax()->text(), QStringLiteral("Service Tax on professional fees "));
    }

    // A bill saved and opened again shows the same, and a second save adds no row.
    void savedBillReopensTheSame()
    {
        MotorReport* w = newReport();
        FeeBillPage* bill = w->feeBill();
        // This save comes first because the travelling grid refuses edits on an unsaved report,
        // and it gives the number by which the rows are counted later.
        w->Save_data();
        const qint32 trn = w->m_transactionno;
        VeskGrid& fg1 = *bill->fg1();
        fg1.setTextMatrix(1, 1, QStringLiteral("Mumbai"));
        fg1.setTextMatrix(1, 2, QStringLiteral("05/03/2026"));
        commit(fg1, 1, 4, QStringLiteral("100"));
        commit(fg1, 1, 7, QStringLiteral("5"));
        commit(fg1, 1, 6, QStringLiteral("2"));
        QCOMPARE(fg1.textMatrix(1, 8), QStringLiteral("1000"));
        QCOMPARE(bill->fg4()->textMatrix(2, 2), QStringLiteral("1000"));
        QCOMPARE(bill->txttotalkm()->text(), QStringLiteral("100"));
        commit(*bill->fg2(), 1, 5, QStringLiteral("400"));
        commit(*bill->fg3(), 1, 1, QStringLiteral("Courier"));
        commit(*bill->fg3(), 1, 2, QStringLiteral("50"));
        // Twelve photographs at the standing rate of 10 add 120 to the bill.
        leave(bill->txtnophoto(), QStringLiteral("12"));
        commit(*bill->fg4(), 1, 2, QStringLiteral("1500"));
        // Unticked, the tax is taken on the professional fees alone: 12.36 percent of 1500 is
        // 185.4. The lines come to 1500 + 1000 + 120 + 400 + 50 = 3070, and with the tax to
        // 3255.40.
        bill->chksertax()->setChecked(false);
        leave(bill->txtsertax(), QStringLiteral("12.36"));
        QCOMPARE(bill->txttotalsertax()->text(), QStringLiteral("185.4"));
        QCOMPARE(bill->txtgtotal()->text(), QStringLiteral("3255.40"));
        QCOMPARE(bill->Fgtot()->textMatrix(0, 1), QStringLiteral("3070"));
        QCOMPARE(bill->amountInWords()->text(), QStringLiteral("RUPEES  THREE THOUSAND TWO HUNDRED FIFTY FIVE AND PAISE FORTY ONLY"));
        // Two saves in a row: the second has to update the rows of the first, so the counts stay
        // at one row for each detail grid and five bill lines.
        w->Save_data();
        w->Save_data();
        for (const char* table : {"travelling_details", "halting_details", "other_details"})
            QCOMPARE(count(QString::fromLatin1(table), trn), 1);
        QCOMPARE(count(QStringLiteral("SurveyfeeBill"), trn), 5);
        // Totalfees holds the sum of the lines before tax, 3070, not the grand total of 3255.40.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Totalfees FROM PolicyMaster WHERE Transactionno = ?"), {trn}).toDouble(),
                 3070.0);

        // The first window stays open, so its grids can be compared cell by cell with those loaded
        // from the database.
        MotorReport* again = f.open(QStringLiteral("MOT"), trn);
        FeeBillPage* shown = again->feeBill();
        for (VeskGrid* grids : {bill->fg1(), bill->fg2(), bill->fg3(), bill->fg4()}) {
            // The matching grid in the second window is found by object name, so the four grids
            // need distinct names that are the same in every window.
            VeskGrid* other = shown->findChild<VeskGrid*>(grids->objectName());
            QCOMPARE(other->rows(), grids->rows());
            // Row 0 is the heading and is skipped. All columns are compared, among them the one
            // holding the Billid.
            for (int r = 1; r < grids->rows(); ++r)
                for (int c = 0; c < grids->cols(); ++c)
                    QCOMPARE(other->textMatrix(r, c), grids->textMatrix(r, c));
        }
        QCOMPARE(shown->fg4()->textMatrix(3, 1), QStringLiteral("Digital Photo Charges  12  No's @ INR  10"));
        QCOMPARE(shown->txtgtotal()->text(), QStringLiteral("3255.40"));
        QCOMPARE(shown->chksertax()->text(), QStringLiteral("Service Tax on professional fees "));
        QCOMPARE(shown->amountInWords()->text(), bill->amountInWords()->text());
        // A save from the reopened window must also recognise its rows as stored ones; otherwise
        // the counts would double here.
        again->Save_data();
        QCOMPARE(count(QStringLiteral("travelling_details"), trn), 1);
        QCOMPARE(count(QStringLiteral("SurveyfeeBill"), trn), 5);
    }

    // For MOT the scale is a floor: 750 with no estimate, 1100 for 60000, so 500 is raised and
    // 2500 stays. For SPO it fills an empty line with 500 and leaves any typed fee, even a smaller
    // one such as 350.
    void feeWhenTheTabIsShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("estimate");
        QTest::addColumn<QString>("fee");
        QTest::newRow("final, empty estimate") << "MOT" << "" << "" << "750";
        QTest::newRow("final, larger fee typed stays") << "MOT" << "2500" << "60000" << "2500";
        QTest::newRow("final, smaller fee raised") << "MOT" << "500" << "60000" << "1100";
        QTest::newRow("spot, empty line") << "SPO" << "" << "" << "500";
        QTest::newRow("spot, typed fee stays") << "SPO" << "350" << "" << "350";
    }
    void feeWhenTheTabIsShown()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, estimate);
        QFETCH(QString, fee);
        MotorReport* w = newReport(kind);
        w->Save_data();
        FeeBillPage* bill = w->feeBill();
        // The fee is typed before the tab is shown, since showing it is what applies the scale to
        // the line.
        if (!typed.isEmpty())
            commit(*bill->fg4(), 1, 2, typed);
        showBill(w);
        // The estimate comes after the tab is shown, so here the fee has to follow from leaving
        // the box. That is how 500 reaches 1100 without another change of tab.
        if (!estimate.isEmpty())
            leave(bill->Estimate(), estimate);
        QCOMPARE(bill->lineAmount(1), fee);
        // The totals follow the fee at once.
        QCOMPARE(bill->Fgtot()->textMatrix(0, 1), fee);
    }

    // Mended: the assessment's totals reach the bill's boxes in whole rupees, as the fields
    // store them and the fee scale reads them; the figure shown, typed again, is taken.
    void totalsShownInWholeRupees()
    {
        MotorReport* w = newReport();
        w->Save_data();
        showBill(w);
        FeeBillPage* bill = w->feeBill();
        // As the totals hand them on: the estimate total and the assessed total, to the paisa.
        bill->setTotalsBoxes(QStringLiteral("16839.57"), QStringLiteral("15754.80"));
        // Both figures round to the nearest rupee: 16839.57 gives 16840 and 15754.80 gives 15755.
        // Cutting off the paise would give 16839 and 15754.
        QCOMPARE(bill->Estimate()->text(), QStringLiteral("16840"));
        QCOMPARE(bill->Assessed()->text(), QStringLiteral("15755"));
        // Forgets the messages of the save, so that the list compared below holds just what the
        // typing causes.
        f.m_script->clear();
        for (QLineEdit* box : {bill->Estimate(), bill->Assessed()}) {
            const QString shown = box->text();
            test::typeAndLeave(*box, shown);
            QCOMPARE(test::messagesSaid(*f.m_script), QStringList());
            QCOMPARE(box->text(), shown);
        }
        w->Save_data();
        // Joining both fields into one text compares them exactly as stored; a fraction left in
        // either would show.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Estimate || ' ' || Assessed FROM PolicyMaster WHERE Transactionno = ?"),
                                {w->m_transactionno}).toString(),
                 QStringLiteral("16840 15755"));
    }

    // The addressee is made when the box is empty or the insurer or office changed; F2
    // always makes it again.
    void addressee()
    {
        // A second insurer with its own office, so that the change of keys further down leads to a
        // different addressee.
        addOffice(9003, 9004, QStringLiteral("Other Insurer"));
        MotorReport* w = newReport();
        w->Save_data();
        FeeBillPage* bill = w->feeBill();
        showBill(w);
        QVERIFY(bill->txtbillto()->text().startsWith(QStringLiteral("Acme General")));
        // Going to another tab and back with the same insurer and office must leave the typed text
        // alone.
        bill->txtbillto()->setPlainText(QStringLiteral("Typed address"));
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        showBill(w);
        QCOMPARE(bill->txtbillto()->text(), QStringLiteral("Typed address"));
        // The keys change while the bill tab is in front, so the test has to leave the tab and
        // return before the page can notice.
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("9003"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("9004"));
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        showBill(w);
        QVERIFY(bill->txtbillto()->text().startsWith(QStringLiteral("Other Insurer")));
        bill->txtbillto()->setPlainText(QStringLiteral("Typed again"));
        // Insurer and office are unchanged here, so it is the key alone that replaces the typed
        // text.
        QTest::keyClick(bill->txtbillto(), Qt::Key_F2);
        QVERIFY(bill->txtbillto()->text().startsWith(QStringLiteral("Other Insurer")));
    }

    // Delete on a stored row asks first; Yes removes it from the grid and the table and
    // stores the bill lines at once; emptying the only row leaves no amount.
    void deleteAsksFirst()
    {
        MotorReport* w = newReport();
        w->Save_data();
        FeeBillPage* bill = w->feeBill();
        VeskGrid& fg1 = *bill->fg1();
        for (int r = 1; r <= 2; ++r) {
            // The row count includes the heading, so row r needs r + 1 rows. Without this the
            // second row would not exist to be filled.
            fg1.setRows(r + 1);
            fg1.setTextMatrix(r, 0, QString::number(r));
            fg1.setTextMatrix(r, 1, QStringLiteral("Mumbai"));
            commit(fg1, r, 4, QStringLiteral("100"));
        }
        w->Save_data();
        const qint32 trn = w->m_transactionno;
        QCOMPARE(count(QStringLiteral("travelling_details"), trn), 2);
        fg1.setCurrentCell(2, 1);
        // The answer is laid ready before the key, because the question is asked and answered
        // while the key is being handled.
        f.m_script->answer(MsgResult::No);
        QTest::keyClick(fg1.view(), Qt::Key_Delete);
        // After No, the heading and both rows are still there.
        QCOMPARE(fg1.rows(), 3);
        QCOMPARE(f.m_script->shown().last().buttons, MsgButtons::YesNo);
        f.m_script->answer(MsgResult::Yes);
        QTest::keyClick(fg1.view(), Qt::Key_Delete);
        QCOMPARE(fg1.rows(), 2);
        // No Save_data runs between the key and these checks, so both the removed row and the new
        // bill line were written by the deletion itself.
        QCOMPARE(count(QStringLiteral("travelling_details"), trn), 1);
        QCOMPARE(bill->lineAmount(2), QStringLiteral("150"));
        // Ordered by Billid, an offset of 1 picks the second bill line, the one that carries the
        // travelling amount.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Rs FROM SurveyfeeBill WHERE Transactionno = ? ORDER BY Billid "
                                               "LIMIT 1 OFFSET 1"),
                                {trn}).toDouble(),
                 150.0);
        QCOMPARE(bill->Fgtot()->textMatrix(0, 1), QStringLiteral("150"));
        // The last remaining row is emptied, not removed: the grid keeps its two rows and the
        // serial number 1, and the bill line falls to 0.
        fg1.setCurrentCell(1, 4);
        f.m_script->answer(MsgResult::Yes);
        QTest::keyClick(fg1.view(), Qt::Key_Delete);
        QCOMPARE(fg1.rows(), 2);
        QCOMPARE(fg1.textMatrix(1, 8), QString());
        QCOMPARE(fg1.textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(bill->lineAmount(2), QStringLiteral("0"));
    }

    // The date editor opens on the cell's date; Escape puts it back, Delete empties it.
    void travelDateEditor()
    {
        MotorReport* w = newReport();
        w->Save_data();
        // The page must be on screen, because the checks below ask whether the date editor is
        // visible.
        showBill(w);
        FeeBillPage* bill = w->feeBill();
        VeskGrid& fg1 = *bill->fg1();
        // The text is day first: 05/03/2026 is 5 March, as the QDate below confirms.
        fg1.setTextMatrix(1, 2, QStringLiteral("05/03/2026"));
        fg1.setCurrentCell(1, 2);
        fg1.editCell();
        ParticularsDateEditor* date = bill->DTPicker13();
        QVERIFY(date->isVisible());
        QCOMPARE(date->date(), QDate(2026, 3, 5));
        date->setDate(QDate(2026, 4, 1));
        QTest::keyClick(date, Qt::Key_Escape);
        QVERIFY(!date->isVisible());
        QCOMPARE(fg1.textMatrix(1, 2), QStringLiteral("05/03/2026"));
        // Escape leaves the current cell where it was, so the editor opens again on the same cell
        // without selecting it anew.
        fg1.editCell();
        date->setDate(QDate(2026, 4, 1));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(fg1.textMatrix(1, 2), QStringLiteral("01/04/2026"));
        // Return stores the date and moves on to the next column, so the cell has to be selected
        // again for the next part.
        QCOMPARE(fg1.col(), 3);
        fg1.setCurrentCell(1, 2);
        fg1.editCell();
        // Delete empties just the editor; it is the Return after it that writes the empty date to
        // the cell.
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(fg1.textMatrix(1, 2), QString());
    }

    // The travel date takes a date typed on its selected cell, as the particulars do; an
    // impossible date is refused with one message naming it, the cell keeping its date and the
    // typed text back in the date editor, selected.
    void typingATravelDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("with slashes") << "15/06/2021" << "15/06/2021" << false;
        QTest::newRow("without slashes") << "01052026" << "01/05/2026" << false;
        // The stored value is the date the cell held before the typing, as a refused date must not
        // change it.
        QTest::newRow("impossible date") << "31/02/2020" << "05/03/2026" << true;
    }
    void typingATravelDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        MotorReport* w = newReport();
        w->Save_data();
        showBill(w);
        f.m_area->activateWindow(); // the save's questions were the active window
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        FeeBillPage* bill = w->feeBill();
        VeskGrid& fg1 = *bill->fg1();
        fg1.setTextMatrix(1, 2, QStringLiteral("05/03/2026"));
        fg1.setCurrentCell(1, 2);
        fg1.view()->setFocus();
        f.m_script->clear();
        for (const QChar c : typed) // each key to where the focus is
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        // The first key went to the grid and opened the editor, and the later ones went to the
        // editor. That is why the loop asks for the focus widget anew for each key.
        QVERIFY(bill->DTPicker13()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return hides the editor even for an impossible date; the refusal brings it back only
        // once the events below have run.
        QVERIFY(!bill->DTPicker13()->isVisible());
        QCOMPARE(fg1.textMatrix(1, 2), stored);
        QCoreApplication::processEvents(); // a refusal is said once the key is done
        QCOMPARE(f.m_script->shown().size(), refused ? 1 : 0);
        if (refused) {
            // The message names the column by its heading in row 0, then the text as typed.
            QCOMPARE(f.m_script->shown().at(0).text,
                     QStringLiteral("\"%1\" cannot hold \"%2\": 31/02/2020 does not exist.")
                         .arg(fg1.textMatrix(0, 2).trimmed(), typed));
            QVERIFY(bill->DTPicker13()->isVisible());
            QCOMPARE(bill->DTPicker13()->selectedText(), typed);
        }
    }

    // Enter on a bill line of a saved report stores it and moves to the next amount.
    void enterOnABillLine()
    {
        MotorReport* w = newReport();
        w->Save_data();
        FeeBillPage* bill = w->feeBill();
        // Enter stores the line without Save_data; the row is read back by the Billid in column 5.
        commit(*bill->fg4(), 2, 2, QStringLiteral("800"), true);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Rs FROM SurveyfeeBill WHERE Billid = ?"),
                                {bill->fg4()->textMatrix(2, 5).toLongLong()}).toDouble(),
                 800.0);
        QCOMPARE(bill->fg4()->row(), 3);
        QCOMPARE(bill->fg4()->col(), 2);
        commit(*bill->fg4(), 5, 2, QStringLiteral("40"), true);
        QCOMPARE(bill->fg4()->row(), 5);
        QCOMPARE(bill->txtgtotal()->text(), QStringLiteral("840.00"));
    }
};

// Supplies main with a QApplication. The class is declared in a .cpp file, so its moc output has
// to be included at the end.
QTEST_MAIN(TestMotorFeeBill)
#include "tst_motorfeebill.moc"
