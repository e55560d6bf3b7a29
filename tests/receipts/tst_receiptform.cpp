/*
 * Drives a real receipt window by mouse and keyboard on a fresh program folder for each test row,
 * then checks the window's widgets, the message boxes shown and the rows in the database. init
 * writes three unpaid reports, sets up the scripted message boxes and opens the form, in that
 * order, because the form reads its lists on opening. Input goes through the typing helpers, so
 * edits end by focus changes and keys as they do for a person. Rows written straight to the tables
 * later show once the form reads again, so such tests search or open another form.
 */
#include "DateTyping.h"
#include "PacedTyping.h"
#include "ReceiptDriver.h"
#include "ReceiptFixture.h"
#include "TypedNumbers.h"
#include "WindowGrab.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/AccessKeyClick.h"
#include "platform/ui/EnterPressesButton.h"
#include "platform/ui/MessageBoxScript.h"
#include "receipts/ReceiptForm.h"
#include "receipts/ReceiptRegisterPage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vesk;
using test::ReceiptFolder;

namespace {

// Three outstanding bills: 1180 + 540.5 + 1554 = 3274.5, service tax 180 + 40.5 + 0.
void addThreeBills()
{
    // The lines add up to the total, 1000 + 180. Save's limit adds the service tax to that total,
    // so 1361 is the first whole amount refused for this bill: 1180 + 180 = 1360.
    ReceiptFolder::addReport(101, QStringLiteral("FIN/101"), QStringLiteral("Patel Motors"), 1180, 180, {1000, 180});
    // The one total with paise. The form is expected to show it as 540.00, and the sum of the
    // three, 3274.5, as 3274.00.
    ReceiptFolder::addReport(102, QStringLiteral("FIN/102"), QStringLiteral("Shah Transport"), 540.5, 40.5, {500, 40.5});
    // No service tax, so the limit for this bill is 1554 itself.
    ReceiptFolder::addReport(103, QStringLiteral("FIN/103"), QStringLiteral("Mehta Traders"), 1554, 0, {1554});
}

// Fills bank, cheque number and received amount and leaves the dates and the TDS alone. The
// received amount comes last, so its edit is still open when the caller clicks Save and is ended
// by that click.
void fillPayment(ReceiptForm& form, const QString& received)
{
    test::typeInto(*form.CmbBank(), QStringLiteral("State Bank of India"));
    test::typeInto(*form.TxtCheqNo(), QStringLiteral("004512"));
    test::typeInto(*form.TxtReceivedAmt(), received);
}

// Counts every receipt in the table. Each row starts on a new folder, so 0 means nothing was saved
// in this test, and 1 after two saves means the second one updated.
qint64 storedReceipts()
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Receipt")).toLongLong();
}

} // namespace

// A slot ending in _data supplies the rows for the slot named without it. Qt Test runs init and
// cleanup around every row, so no row sees another's receipts or messages.
class TestReceiptForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Makes the start independent of how the previous row ended: the old folder is gone before
        // a new one connects.
        cleanup();
        m_folder = std::make_unique<ReceiptFolder>();
        addThreeBills();
        m_script = std::make_unique<MessageBoxScript>();
        openForm();
    }
    void cleanup()
    {
        // The form goes first, while the connection and the message script it works with still
        // exist, and the folder under them goes last.
        m_form.reset();
        m_script.reset();
        m_folder.reset();
    }

    // A receipt against three bills, a partial payment of one bill, and a receipt deleted
    // again: the marks on the reports and lines, and the outstanding list after each.
    void workedCases_data()
    {
        // The order of the reports matters: the last one is the one whose lines are typed on and
        // compared.
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("lineReceipt"); // typed on line 1 of the last report picked
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("deleteAfter");
        QTest::addColumn<QString>("billTotal");
        QTest::addColumn<double>("surveyFee");
        QTest::addColumn<QStringList>("unpaidAfter");
        QTest::addColumn<QList<double>>("linesOfLast");

        // No line amount is typed, so the single line of FIN/103 keeps 0 although the receipt
        // covers its bill.
        QTest::newRow("three bills") << QStringList{"FIN/101", "FIN/102", "FIN/103"} << QString() << "3274" << false
                                     << "3274.00" << 3274.0 << QStringList{} << QList<double>{0};
        // 300 of 540.5 still closes the report and takes it off the outstanding list: the amount
        // received does not decide that. The second line is not typed on and stays 0.
        QTest::newRow("partial payment") << QStringList{"FIN/102"} << "300" << "300" << false << "540.00" << 540.0
                                         << QStringList{"FIN/101", "FIN/103"} << QList<double>{300, 0};
        // 1554 + 1180 = 2734. FIN/101 is picked last, so the 1000 goes on its first line.
        QTest::newRow("delete releases") << QStringList{"FIN/103", "FIN/101"} << "1000" << "2734" << true << "2734.00"
                                         << 2734.0 << QStringList{"FIN/101", "FIN/102", "FIN/103"}
                                         << QList<double>{1000, 0};
    }
    void workedCases()
    {
        QFETCH(QStringList, picked);
        QFETCH(QString, lineReceipt);
        QFETCH(QString, received);
        QFETCH(bool, deleteAfter);
        QFETCH(QString, billTotal);
        QFETCH(double, surveyFee);
        QFETCH(QStringList, unpaidAfter);
        QFETCH(QList<double>, linesOfLast);
        ReceiptForm& form = *m_form;
        QCOMPARE(test::unpaidShown(form), (QStringList{"FIN/101", "FIN/102", "FIN/103"}));

        for (const QString& report : picked)
            test::pickReport(form, report);
        // Row 0 is the heading, so three picked reports make four rows.
        QCOMPARE(form.FgReceipt()->rows(), int(picked.size()) + 1);
        QCOMPARE(form.TxtBillTotal()->text(), billTotal);
        // The line amount is written to the table as its cell edit ends, not by Save, so it is
        // typed before the payment.
        if (!lineReceipt.isEmpty())
            QVERIFY(test::typeInCell(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol, lineReceipt));
        fillPayment(form, received);
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        // A refused save shows a message; checking this first makes a failure name the refusal and
        // not a missing number.
        QCOMPARE(m_script->shown().size(), 0);
        const qint64 number = form.receiptNumber();
        QVERIFY(number > 0);
        QCOMPARE(form.LblReceptNo()->text(), QString::number(number));
        // SurveyFee stores the bill total on the page, not the money received: 540 for the partial
        // payment of 300.
        QCOMPARE(DbCon().scalar("SELECT SurveyFee FROM Receipt WHERE Reciptno = ?", {number}).toDouble(), surveyFee);
        QCOMPARE(DbCon().scalar("SELECT RecivedAmount FROM Receipt WHERE Reciptno = ?", {number}).toLongLong(),
                 qint64(received.toInt()));
        for (const QString& report : picked) {
            // Drops the four characters FIN/, so FIN/101 gives transaction number 101; the fixture
            // data keeps the two in step.
            const int transactionno = report.mid(4).toInt();
            QCOMPARE(ReceiptFolder::receiptOf(transactionno), number);
            QVERIFY(ReceiptFolder::closed(transactionno));
            QVERIFY(!test::unpaidShown(form).contains(report));
        }
        QCOMPARE(ReceiptFolder::receivedOnLines(picked.last().mid(4).toInt()), linesOfLast);
        // Blanks in the row's name become underscores, as in ReceiptForm_three_bills.
        test::grabWindow(form, QStringLiteral("ReceiptForm_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));

        if (deleteAfter) {
            test::showPage(form, 1);
            VeskGrid& reg = *form.registerPage()->FgReceiptReg();
            // The register has the receipt number in column 0. Row 0 is the heading, so a receipt
            // that was found has a row above 0.
            const int row = test::rowOf(reg, 0, QString::number(number));
            QVERIFY(row > 0);
            // The double-click loads the receipt back onto the first page with its reports, which
            // the deletion then releases.
            test::doubleClickAt(reg, row, 1);
            QCOMPARE(form.C1Tab1()->currentIndex(), 0);
            QCOMPARE(form.FgReceipt()->rows(), int(picked.size()) + 1);
            // Queued before the click, because the question is asked and answered within it.
            m_script->answer(MsgResult::Yes);
            QTest::mouseClick(form.CmdDelRecpt(), Qt::LeftButton);
            QCOMPARE(m_script->shown().last().text, QStringLiteral(" Do You Want To Delete This Receipt ? "));
            QCOMPARE(m_script->shown().last().defaultButton, MsgDefault::Second);
            QCOMPARE(storedReceipts(), 0);
            for (const QString& report : picked) {
                // The release undoes both marks the save made: the receipt number reads 0 and the
                // report is open again.
                QCOMPARE(ReceiptFolder::receiptOf(report.mid(4).toInt()), 0);
                QVERIFY(!ReceiptFolder::closed(report.mid(4).toInt()));
            }
            // Only the heading is left: the deletion empties the page too.
            QCOMPARE(form.FgReceipt()->rows(), 1);
        }
        // After a deletion the released reports are back in the list's own order, FIN/101 before
        // FIN/103, although they were picked the other way round.
        QCOMPARE(test::unpaidShown(form), unpaidAfter);
        // The amounts received per line stay after a deletion.
        QCOMPARE(ReceiptFolder::receivedOnLines(picked.last().mid(4).toInt()), linesOfLast);
    }

    // The checks of Save, in their order, each with its message and where the focus goes.
    void saveRefusals_data()
    {
        // The rows break one check and meet the others, except the one with an amount but no
        // report, which breaks two and so shows which comes first.
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("cheque");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The limit for FIN/101 is 1180 + 180 = 1360, and this is one rupee more.
        QTest::newRow("received above fees and tax") << true << "1361" << "SBI" << "1" << "Your Amount Is Greater Than Bill Amount !"
                                                 << "TxtReceivedAmt";
        // With no report picked the limit is 0, so 5 is already too much, and the amount is
        // refused before the missing report is noticed.
        QTest::newRow("no report, an amount") << false << "5" << "SBI" << "1" << "Your Amount Is Greater Than Bill Amount !"
                                              << "TxtReceivedAmt";
        // An empty amount is not above 0, so it passes the first check and reaches the second. The
        // focus goes to the outstanding list, where a report can be picked.
        QTest::newRow("no report, no amount") << false << "" << "SBI" << "1" << "Please Add Records First ! " << "FgPolicy";
        // 1180 is within the limit of 1360 and a report is picked, so only the bank is missing.
        QTest::newRow("no bank") << true << "1180" << "" << "1" << "Please Enter Account Name First ! " << "CmbBank";
        QTest::newRow("no cheque") << true << "1180" << "SBI" << "" << "Please Enter Cheqe No ! " << "TxtCheqNo";
    }
    void saveRefusals()
    {
        QFETCH(bool, pick);
        QFETCH(QString, received);
        QFETCH(QString, bank);
        QFETCH(QString, cheque);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ReceiptForm& form = *m_form;
        if (pick)
            test::pickReport(form, QStringLiteral("FIN/101"));
        test::typeInto(*form.CmbBank(), bank);
        test::typeInto(*form.TxtCheqNo(), cheque);
        test::typeInto(*form.TxtReceivedAmt(), received);
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        // Exactly one message: Save stops at the first check that fails.
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, message);
        QVERIFY(QApplication::focusWidget());
        // The focus can sit in an inner widget, such as the view inside a grid, so the loop climbs
        // through the parents to the expected name. It stops at the form, where a wrong focus
        // fails the comparison.
        QWidget* focused = QApplication::focusWidget();
        while (focused && focused->objectName() != focus && focused != &form)
            focused = focused->parentWidget();
        QVERIFY2(focused && focused->objectName() == focus, qPrintable(QApplication::focusWidget()->objectName()));
        // A refusal leaves nothing behind: no receipt row, no number on the form and no mark on
        // the report.
        QCOMPARE(storedReceipts(), 0);
        QCOMPARE(form.receiptNumber(), 0);
        QCOMPARE(ReceiptFolder::receiptOf(101), 0);
    }

    // Mended: a bill is paid with its service tax; the TDS the insurer keeps counts as paid.
    void receiptOfFeesAndTax_data()
    {
        // The bill has 1050 of fees and 189 of tax. Received and TDS together may reach 1239 but
        // not pass it.
        QTest::addColumn<QString>("tds");
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("stored");
        // An empty TDS counts as 0, so 1239 alone reaches the limit exactly.
        QTest::newRow("fees and tax") << "" << "1239" << true;
        // 1134 + 105 = 1239, the limit again.
        QTest::newRow("fees and tax less TDS") << "105" << "1134" << true;
        // 1135 + 105 = 1240 is refused, though 1135 by itself is well under the limit.
        QTest::newRow("a rupee more") << "105" << "1135" << false;
    }
    void receiptOfFeesAndTax()
    {
        QFETCH(QString, tds);
        QFETCH(QString, received);
        QFETCH(bool, stored);
        ReceiptForm& form = *m_form;
        ReceiptFolder::addReport(106, QStringLiteral("FIN/106"), QStringLiteral("Desai Motors"), 1050, 189, {500, 550});
        // The form was open before this report was written; searching makes it read the
        // outstanding list again.
        test::typeInto(*form.TxtSearch(), QStringLiteral("FIN/106"));
        test::pickReport(form, QStringLiteral("FIN/106"));
        test::typeInto(*form.TxtTds(), tds);
        fillPayment(form, received);
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        if (stored) {
            QCOMPARE(m_script->shown().size(), 0);
            QVERIFY(ReceiptFolder::receiptOf(106) > 0);
        } else {
            QCOMPARE(m_script->shown().size(), 1);
            QCOMPARE(m_script->shown().first().text, QStringLiteral("Your Amount Is Greater Than Bill Amount !"));
            QCOMPARE(storedReceipts(), 0);
        }
    }

    // Mended: a received amount typed with grouping commas is read whole.
    void receivedAmountWithGroupingCommas()
    {
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/101"));
        test::pickReport(form, QStringLiteral("FIN/103"));
        // The bills come to 1180 + 1554 = 2734. Read only up to the comma, the amount would be 2,
        // which is also within the limit and brings no message, so the stored value is the real
        // proof.
        fillPayment(form, QStringLiteral("2,734"));
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 0);
        QCOMPARE(DbCon().scalar("SELECT RecivedAmount FROM Receipt").toLongLong(), 2734);
    }

    // Mended: a received amount or TDS typed is one number or it is refused, naming the box,
    // which keeps its value, the typed text back in it, selected; the received amount is whole
    // rupees. The receipt stores what the box shows.
    void typedAmountsChecked_data()
    {
        // The column shown is what the box holds in the end and what the receipt stores: the
        // tidied text when it is accepted, or the amount typed again after a refusal. An empty
        // refusal means the text is accepted.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        // The first place takes the box's label, not its object name: Received Amount for
        // TxtReceivedAmt.
        const QString notNumber = QStringLiteral("\"%1\" cannot hold \"%2\": it is not a number.");
        QTest::newRow("received 12abc") << "TxtReceivedAmt" << "12abc" << "100"
                                        << notNumber.arg(QLatin1String("Received Amount"), QLatin1String("12abc"));
        QTest::newRow("received abc") << "TxtReceivedAmt" << "abc" << "100"
                                      << notNumber.arg(QLatin1String("Received Amount"), QLatin1String("abc"));
        QTest::newRow("received 1000.75")
            << "TxtReceivedAmt" << "1000.75" << "100"
            << "\"Received Amount\" cannot hold 1000.75: it holds whole rupees, no paise.";
        // The blanks and the comma go, leaving 1180. With the 100 of TDS that makes 1280, under
        // the limit of 1360, so the save passes.
        QTest::newRow("received 1,180") << "TxtReceivedAmt" << " 1,180 " << "1180" << "";
        // Number parsers commonly accept inf as infinity, so reading the text without an error is
        // not enough to take it as an amount.
        QTest::newRow("TDS inf") << "TxtTds" << "inf" << "100" << notNumber.arg(QLatin1String("TDS"), QLatin1String("inf"));
        // TDS may have paise, unlike the received amount.
        QTest::newRow("TDS 12.5") << "TxtTds" << "12.5" << "12.5" << "";
    }
    void typedAmountsChecked()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/101"));
        // Both boxes start from a good 100, so the other box never stands in the way of the save
        // at the end.
        fillPayment(form, QStringLiteral("100"));
        test::typeAndLeave(*form.TxtTds(), QStringLiteral("100"));
        auto* edit = form.findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // Leaving the box ends its edit, and that is when the text is checked, before Save is
        // touched.
        test::typeAndLeave(*edit, typed);
        // The same call is compared with an empty list after the save below, with no clear
        // between, so it must report each message only once.
        QCOMPARE(test::messagesSaid(*m_script), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!refusal.isEmpty()) {
            QCOMPARE(edit->text(), typed);
            QCOMPARE(edit->selectedText(), typed);
            QVERIFY(edit->hasFocus());
            QTest::keyClicks(edit, shown); // over the typed text
        }
        QCOMPARE(edit->text(), shown);
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        QCOMPARE(test::messagesSaid(*m_script), QStringList());
        // The columns are not named like the boxes. The name is joined into the SQL text because a
        // column cannot be bound as a parameter.
        const QString field = box == QLatin1String("TxtTds") ? QStringLiteral("TDS") : QStringLiteral("RecivedAmount");
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM Receipt")).toDouble(),
                 shown.toDouble());
    }

    // A report is picked from the outstanding list by the keyboard: Tab from the search box
    // into the list, Down to the report, Enter, as a double-click picks it.
    void aReportIsPickedByTheKeyboard()
    {
        ReceiptForm& form = *m_form;
        test::typeInto(*form.TxtSearch(), QString());
        QTest::keyClick(form.TxtSearch(), Qt::Key_Tab);
        QWidget* list = QApplication::focusWidget();
        // The keys go to the grid's inner view, which takes the focus, and not to the grid widget
        // itself.
        QCOMPARE(list, form.FgPolicy()->view());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        // Read from the current row and not assumed, so the test does not depend on which row two
        // Downs reach.
        const QString report = form.FgPolicy()->textMatrix(form.FgPolicy()->row(), 1);
        QVERIFY(report.startsWith(QLatin1String("FIN/")));
        QTest::keyClick(list, Qt::Key_Return);
        // Row 1 is the first below the heading, and column 1 holds the report text in both grids.
        QCOMPARE(form.FgReceipt()->textMatrix(1, 1), report);
    }

    // The payment typed in one burst from the bank box on: Tab passes the totals, which take
    // no typing, to Save, and Enter on it saves the receipt.
    void tabFromTheTdsGoesOnToSave()
    {
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/103"));
        form.CmbBank()->setFocus();
        // Bank, cheque number, nothing, 1554 and 0, each ended by Tab; the two tabs in a row pass
        // one stop without typing. 1554 is the whole bill of FIN/103, so the limit allows it.
        test::typeAtPace(QStringLiteral("State Bank of India\t004512\t\t1554\t0\t"));
        QCOMPARE(QApplication::focusWidget(), form.findChild<QPushButton*>(QStringLiteral("CmdSave")));
        EnterPressesButton enterPresses; // as the program has it
        // The filter sits on the application and sees Enter wherever the focus is. Qt drops it
        // when the local object is destroyed at the end of the test.
        qApp->installEventFilter(&enterPresses);
        test::typeAtPace(QStringLiteral("\r"));
        // Joined as text, so the form of both values is checked: the cheque number keeps its
        // leading zeros and the amount has no decimals.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Chno || '|' || RecivedAmount FROM Receipt")).toString(),
                 QStringLiteral("004512|1554"));
    }

    // Mended: an amount refused as the click on Save or its Alt+S ends the box's edit refuses
    // that save too: nothing is stored, the report stays outstanding, the one message names
    // the box, and the box has the focus back with the typed text selected.
    void refusedAmountStopsTheSameSave_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // The click takes the focus off the box, while Alt+S is sent to the box itself, so the
        // edit has to be ended in two different ways.
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("refusal");
        const QString fraction =
            QStringLiteral("\"Received Amount\" cannot hold 1234.01: it holds whole rupees, no paise.");
        // 1234.01 is under the bill of 1554, so the paise are the only reason to refuse it.
        QTest::newRow("received 1234.01, Save clicked") << "TxtReceivedAmt" << "1234.01" << false << fraction;
        QTest::newRow("received 1234.01, Alt+S") << "TxtReceivedAmt" << "1234.01" << true << fraction;
        QTest::newRow("TDS 12abc, Save clicked")
            << "TxtTds" << "12abc" << false << "\"TDS\" cannot hold \"12abc\": it is not a number.";
    }
    void refusedAmountStopsTheSameSave()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, byKey);
        QFETCH(QString, refusal);
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/103"));
        // 1234 is within the bill and bank and cheque number are filled, so nothing but the text
        // typed next can stop the save.
        fillPayment(form, QStringLiteral("1234"));
        auto* edit = form.findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // The edit stays open here: nothing has checked the text yet, and the save below has to
        // end the edit first.
        test::typeInto(*edit, typed);
        QVERIFY(edit->hasFocus());
        m_script->clear();
        if (byKey)
            QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
        else
            QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        // The message may come only when the event loop runs, so it is waited for.
        QTRY_VERIFY(!m_script->shown().isEmpty());
        QCOMPARE(test::messagesSaid(*m_script), QStringList{refusal});
        QCOMPARE(storedReceipts(), 0);
        QCOMPARE(ReceiptFolder::receiptOf(103), 0);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->selectedText(), typed);
        QVERIFY(edit->hasFocus());
        // Typed again, the same way of saving stores the receipt: the refusal is not kept.
        m_script->clear();
        // The refused text is still selected, so these keys replace it. Either way the save then
        // has 1234 received and is within the bill.
        QTest::keyClicks(edit, box == QLatin1String("TxtTds") ? QStringLiteral("0") : QStringLiteral("1234"));
        if (byKey)
            QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
        else
            QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        // Waited for as well, since the save may finish after the click or key has returned.
        QTRY_COMPARE(storedReceipts(), 1);
        QVERIFY2(!test::messagesSaid(*m_script).contains(refusal), qPrintable(test::messagesSaid(*m_script).join('|')));
    }

    // A cheque date that is no date, ended by the click on Save or by Alt+S, refuses that save
    // as a refused amount does: one message, nothing stored, the box back with its text selected.
    void refusedChequeDateStopsTheSameSave_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Save clicked") << false;
        QTest::newRow("Alt+S") << true;
    }
    void refusedChequeDateStopsTheSameSave()
    {
        QFETCH(bool, byKey);
        AccessKeyClick accessKeys;
        // Installed on the application for both rows; it goes with the local object when the row
        // ends.
        qApp->installEventFilter(&accessKeys);
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/103"));
        // The amount is exactly the bill, so the date is the only thing that can stop this save.
        fillPayment(form, QStringLiteral("1554"));
        DatePicker& date = *form.DtCheqDate();
        date.setFocus();
        // Selecting first makes the keys replace the date in the box, which then holds just 42.
        date.selectAll();
        QTest::keyClicks(&date, QStringLiteral("42"));
        m_script->clear();
        if (byKey)
            QTest::keyClick(&date, Qt::Key_S, Qt::AltModifier);
        else
            QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        QTRY_VERIFY(!m_script->shown().isEmpty());
        // Lets queued events run before the count, so that a second message from a save going on
        // after the refusal would be seen.
        QCoreApplication::processEvents();
        QCOMPARE(m_script->shown().size(), 1);
        // Looks only for the typed text, so the test does not depend on the rest of the wording.
        QVERIFY2(m_script->shown().first().text.contains(QStringLiteral("42")), qPrintable(m_script->shown().first().text));
        QCOMPARE(storedReceipts(), 0);
        QCOMPARE(date.text(), QStringLiteral("42"));
        QCOMPARE(date.selectedText(), QStringLiteral("42"));
        QVERIFY(date.hasFocus());
    }

    // Mended: a receipt amount typed on a bill line that is not one number is refused, the
    // cell keeping the line's amount, and nothing is stored for the line.
    void lineReceiptTypedChecked()
    {
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/102"));
        // True even though the text is refused: the result tells that the cell took the typing,
        // not that the value was kept.
        QVERIFY(test::typeInCell(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol, QStringLiteral("12abc")));
        QCOMPARE(test::messagesSaid(*m_script),
                 QStringList{"\"Receipt Amount\" cannot hold \"12abc\": it is not a number."});
        // A picked line first shows its own amount, 500, as the receipt amount, while the table
        // still has 0 for it. The two differ until an amount is accepted.
        QCOMPARE(form.fg4()->textMatrix(1, ReceiptForm::ReceiptAmountCol), QStringLiteral("500"));
        QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{0, 0}));
        // A comma that groups no digits is no number either, nor a date typed there.
        for (const QString& typed : {QStringLiteral("2,50"), QStringLiteral("24/12/2026")}) {
            QVERIFY(test::typeInCell(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol, typed));
            QCOMPARE(test::messagesSaid(*m_script),
                     QStringList{QStringLiteral("\"Receipt Amount\" cannot hold \"%1\": it is not a number.").arg(typed)});
            QCOMPARE(form.fg4()->textMatrix(1, ReceiptForm::ReceiptAmountCol), QStringLiteral("500"));
            QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{0, 0}));
        }
        // An accepted amount goes into the table at once, without Save, and only for the line
        // typed on: the second line stays 0.
        QVERIFY(test::typeInCell(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol, QStringLiteral("250")));
        QCOMPARE(test::messagesSaid(*m_script), QStringList());
        QCOMPARE(form.fg4()->textMatrix(1, ReceiptForm::ReceiptAmountCol), QStringLiteral("250"));
        QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{250, 0}));
    }

    // A receipt amount typed over the line's and taken back with Esc: the line's amount is
    // shown again and nothing is stored for the line.
    void lineReceiptTakenBackByEscStoresNothing()
    {
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/102"));
        test::clickAt(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol);
        test::typeAtPace(QStringLiteral("70"));
        // Sent to the widget with the focus, which during an edit is the cell's editor and not the
        // grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(form.fg4()->textMatrix(1, ReceiptForm::ReceiptAmountCol), QStringLiteral("500"));
        QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{0, 0}));
    }

    // Mended: the bank box takes no more than the 50 characters the receipt stores.
    void bankBoxHoldsTheStoredLength()
    {
        ReceiptForm& form = *m_form;
        const QString longName = QString(60, QLatin1Char('B'));
        // 60 characters are typed and 50 kept. The box cuts the name itself, so what it shows is
        // what gets stored.
        test::typeInto(*form.CmbBank(), longName);
        QCOMPARE(form.CmbBank()->text(), longName.left(50));
        test::pickReport(form, QStringLiteral("FIN/101"));
        test::typeInto(*form.TxtCheqNo(), QStringLiteral("7"));
        // No received amount was typed and Save still goes through: an empty amount is not refused
        // once a report, bank and cheque number are there.
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 0);
        QCOMPARE(DbCon().scalar("SELECT Accountname FROM Receipt").toString(), longName.left(50));
    }

    // Mended: after a deletion the page is a new receipt, as after New: Remove Row takes a
    // report off it and releases it, and closing takes back its line amounts.
    void deletionStartsANewReceipt()
    {
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/101"));
        fillPayment(form, QStringLiteral("1180"));
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        QVERIFY(form.receiptSaved());
        m_script->answer(MsgResult::Yes);
        QTest::mouseClick(form.CmdDelRecpt(), Qt::LeftButton);
        // Both flags have to fall. The steps below show what hangs on that: rows can be removed
        // again, and closing undoes the line amounts.
        QVERIFY(!form.receiptSaved());
        QVERIFY(!form.receiptOnFile());

        test::pickReport(form, QStringLiteral("FIN/102"));
        QVERIFY(test::typeInCell(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol, QStringLiteral("200")));
        // Already in the table although this receipt is not saved, which is why closing has to
        // take it back.
        QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{200, 0}));
        test::pickReport(form, QStringLiteral("FIN/103"));
        // Forgets the question of the deletion above, so the count of 1 below belongs to the
        // removed row alone.
        m_script->clear();
        m_script->answer(MsgResult::Yes);
        // FIN/103 was picked second and is in row 2. The total of 540.00 afterwards shows that
        // FIN/102 is the report left.
        test::clickAt(*form.FgReceipt(), 2, 1);
        QTest::keyClick(form.FgReceipt()->view(), Qt::Key_Delete);
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, QStringLiteral(" Do you want to delete this record ? "));
        QCOMPARE(form.FgReceipt()->rows(), 2);
        QCOMPARE(form.TxtBillTotal()->text(), QStringLiteral("540.00"));
        // Closing unsaved puts the line back to 0. In the worked cases the receipt had been saved,
        // and there the line amounts stay even after its deletion.
        form.close();
        QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{0, 0}));
    }

    // The receipt and cheque dates typed as a person types them are the dates stored; an
    // impossible one is refused once, the typed text back in its box, selected, to be typed
    // again.
    void typedDates_data()
    {
        QTest::addColumn<QString>("receiptKeys");
        QTest::addColumn<QString>("chequeKeys");
        // The date stored in the end; after a refusal it is also the one the test types again.
        QTest::addColumn<QDate>("receiptDate");
        QTest::addColumn<QDate>("chequeDate");
        QTest::addColumn<int>("messages");
        // Dates are read day first with or without slashes, so 15122026 is 15 December 2026.
        QTest::newRow("with and without slashes")
            << "30/12/2026" << "15122026" << QDate(2026, 12, 30) << QDate(2026, 12, 15) << 0;
        // The current date is taken once here and used both for the typing and the comparison, so
        // midnight passing during the run changes nothing.
        QTest::newRow("impossible receipt date")
            << "31/02/2026" << "01/03/2026" << QDate::currentDate() << QDate(2026, 3, 1) << 1;
    }
    void typedDates()
    {
        QFETCH(QString, receiptKeys);
        QFETCH(QString, chequeKeys);
        QFETCH(QDate, receiptDate);
        QFETCH(QDate, chequeDate);
        QFETCH(int, messages);
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/101"));
        test::typeDate(*form.DTReceiptDate(), receiptKeys);
        // The script is not cleared in this test, so the same count after each later step proves
        // that no further message came.
        QCOMPARE(m_script->shown().size(), messages);
        if (messages) {
            QCOMPARE(m_script->shown().at(0).text,
                     QStringLiteral("\"Receipt Date\" cannot hold \"%1\": 31/02/2026 does not exist.")
                         .arg(receiptKeys));
            QCOMPARE(form.DTReceiptDate()->selectedText(), receiptKeys);
            // The refused text is selected, so the keys replace it, and the Tab after them ends
            // the edit.
            QTest::keyClicks(form.DTReceiptDate(), receiptDate.toString(QStringLiteral("dd/MM/yyyy")));
            QTest::keyClick(form.DTReceiptDate(), Qt::Key_Tab);
        }
        test::typeDate(*form.DtCheqDate(), chequeKeys);
        QCOMPARE(m_script->shown().size(), messages);
        fillPayment(form, QStringLiteral("1180"));
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), messages);
        const QVariant number = form.receiptNumber();
        // date() leaves only the day, so the comparison holds whether or not the column carries a
        // time.
        QCOMPARE(DbCon().scalar("SELECT date(Receiptdate) FROM Receipt WHERE Reciptno = ?", {number}).toString(),
                 receiptDate.toString(Qt::ISODate));
        QCOMPARE(DbCon().scalar("SELECT date(Chdate) FROM Receipt WHERE Reciptno = ?", {number}).toString(),
                 chequeDate.toString(Qt::ISODate));
    }

    // After a Save, Remove Row and the Delete key do nothing until New.
    void savedReceiptKeepsItsRows()
    {
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/101"));
        test::pickReport(form, QStringLiteral("FIN/102"));
        fillPayment(form, QStringLiteral("1000"));
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        const qint64 number = form.receiptNumber();
        test::clickAt(*form.FgReceipt(), 1, 1);
        // The button stays enabled on a saved receipt and simply has no effect, so the checks are
        // for no question and unchanged rows.
        QVERIFY(form.CmdDelete()->isEnabled());
        QTest::keyClick(form.FgReceipt()->view(), Qt::Key_Delete);
        QTest::mouseClick(form.CmdDelete(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 0);
        QCOMPARE(form.FgReceipt()->rows(), 3);
        // A second Save updates the same receipt.
        test::typeInto(*form.TxtReceivedAmt(), QStringLiteral("1700"));
        QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        // The same number and a count of 1 show an update in place. 1700 is allowed, being below
        // the bills' 1180 + 540.5.
        QCOMPARE(form.receiptNumber(), number);
        QCOMPARE(storedReceipts(), 1);
        QCOMPARE(DbCon().scalar("SELECT RecivedAmount FROM Receipt").toLongLong(), 1700);
        QTest::mouseClick(form.CmdNew(), Qt::LeftButton);
        QCOMPARE(form.FgReceipt()->rows(), 1);
        QCOMPARE(form.CmbBank()->text(), QString());
        // New clears the rows and the bank, but the label goes on showing the number last saved.
        QCOMPARE(form.LblReceptNo()->text(), QString::number(number));
    }

    // A receipt amount above the line's amount is refused and not stored; one equal to it is.
    void lineReceiptNotAboveTheLine()
    {
        ReceiptForm& form = *m_form;
        test::pickReport(form, QStringLiteral("FIN/102"));
        // A hundredth above the line's 500. The cell keeps the refused 500.01, unlike a text that
        // is no number, which gives way to the line's amount; the table is unchanged in both
        // cases.
        QVERIFY(test::typeInCell(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol, QStringLiteral("500.01")));
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text,
                 QStringLiteral(" Please Check Your Amount,It's Not Be Greater Than Bill Amount ! "));
        QCOMPARE(form.fg4()->textMatrix(1, ReceiptForm::ReceiptAmountCol), QStringLiteral("500.01"));
        QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{0, 0}));
        QVERIFY(test::typeInCell(*form.fg4(), 1, ReceiptForm::ReceiptAmountCol, QStringLiteral("500")));
        QCOMPARE(ReceiptFolder::receivedOnLines(102), (QList<double>{500, 0}));
        // Enter moved on to the next line's receipt amount; the amount column takes no edit: a
        // click on it lands on the line's receipt amount, where the key typed goes.
        QCOMPARE(form.fg4()->row(), 2);
        QCOMPARE(form.fg4()->col(), int(ReceiptForm::ReceiptAmountCol));
        test::clickAt(*form.fg4(), 1, ReceiptForm::AmountCol);
        QCOMPARE(form.fg4()->col(), int(ReceiptForm::ReceiptAmountCol));
        // A single key opens an edit, and editCol tells in which column it opened.
        QTest::keyClicks(form.fg4()->view(), QStringLiteral("9"));
        QVERIFY(form.fg4()->isEditing());
        QCOMPARE(form.fg4()->editCol(), int(ReceiptForm::ReceiptAmountCol));
        // Esc throws the 9 away, so the edit ends without a new amount.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(form.fg4()->textMatrix(1, ReceiptForm::AmountCol), QStringLiteral("500"));
    }

    // Open report needs a report clicked in the selected list; one whose heading is not on
    // file is not opened.
    void openReportNeedsItsHeading()
    {
        ReceiptForm& form = *m_form;
        qint32 opened = 0;
        // The opener is static, so every form shares it, and this one refers to a local variable.
        // The empty opener set on the last line replaces it before that variable is gone.
        ReceiptForm::setReportOpener([&](qint32 transactionno) { opened = transactionno; });
        test::pickReport(form, QStringLiteral("FIN/102"));
        // Picking a report does not select it: the button waits for a click in the selected list.
        QVERIFY(!form.Openre()->isEnabled());
        test::clickAt(*form.FgReceipt(), 1, 1);
        QVERIFY(form.Openre()->isEnabled());
        QTest::mouseClick(form.Openre(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, QStringLiteral("Record not found in register!"));
        QCOMPARE(m_script->shown().first().title, QStringLiteral("Error open"));
        QCOMPARE(opened, 0);
        ReceiptForm::setReportOpener({});
    }

    // The register as the window opens: the receipts committed, and those of a transaction
    // still open on the program's connection.
    void registerOnOpening_data()
    {
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("committed") << false;
        QTest::newRow("in an open transaction") << true;
    }
    void registerOnOpening()
    {
        QFETCH(bool, inTransaction);
        // The form from init read its register before the receipt below existed, so it is closed
        // and another one opened after the insert.
        m_form.reset();
        // Optional, so the committed row runs with no transaction at all. Declared before the
        // form, it outlives it, and it is still open when the form reads.
        std::optional<Transaction> tx;
        if (inTransaction)
            tx.emplace();
        // No report carries number 41, so all three bills stay outstanding in the last check.
        DbCon().execute(QStringLiteral("INSERT INTO Receipt (Reciptno, Receiptdate, RecivedAmount, TDS, Accountname)"
                                       " VALUES (41, '2024-03-05', 900, 12.5, 'Canara Bank')"));
        ReceiptForm opened;
        const VeskGrid& reg = *opened.registerPage()->FgReceiptReg();
        QCOMPARE(reg.rows(), 2);
        // Columns 0 to 3 are number, date, amount received and TDS, and 8 is the bank. The stored
        // 2024-03-05 is shown day first.
        QCOMPARE(reg.textMatrix(1, 0), QStringLiteral("41"));
        QCOMPARE(reg.textMatrix(1, 1), QStringLiteral("05/03/2024"));
        QCOMPARE(reg.textMatrix(1, 2), QStringLiteral("900"));
        QCOMPARE(reg.textMatrix(1, 3), QStringLiteral("12.5"));
        QCOMPARE(reg.textMatrix(1, 8), QStringLiteral("Canara Bank"));
        QCOMPARE(test::unpaidShown(opened).size(), 3);
    }

    // The outstanding list is searched in the column clicked; the register in the column
    // chosen, and an empty word shows every receipt.
    void searches()
    {
        ReceiptForm& form = *m_form;
        // A click on a cell, not on the heading, chooses the search column; the label then repeats
        // that column's heading.
        test::clickAt(*form.FgPolicy(), 1, 3); // INSURED
        QCOMPARE(form.LblSearchWith()->text(), QStringLiteral("INSURED"));
        // Lower case finds Shah Transport: the search ignores case.
        test::typeInto(*form.TxtSearch(), QStringLiteral("shah"));
        QCOMPARE(test::unpaidShown(form), QStringList{"FIN/102"});
        test::typeInto(*form.TxtSearch(), QString());
        QCOMPARE(test::unpaidShown(form).size(), 3);

        for (const char* report : {"FIN/101", "FIN/102"}) {
            // Without New the second save would update the first receipt, and the register would
            // hold one receipt instead of two.
            QTest::mouseClick(form.CmdNew(), Qt::LeftButton);
            test::pickReport(form, QString::fromLatin1(report));
            fillPayment(form, QStringLiteral("100"));
            // Types over the bank that fillPayment put there, so the register has two different
            // banks to tell apart: FIN/101 ends in 1 and gets Bank of Baroda.
            test::typeInto(*form.CmbBank(), QString::fromLatin1(report).endsWith(u'1') ? QStringLiteral("Bank of Baroda")
                                                                                        : QStringLiteral("HDFC Bank"));
            QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
        }
        QCOMPARE(m_script->shown().size(), 0);
        ReceiptRegisterPage& reg = *form.registerPage();
        test::showPage(form, 1);
        QCOMPARE(reg.FgReceiptReg()->rows(), 3);
        // No column is chosen yet, so the first key brings the message.
        QTest::keyClicks(reg.TxtSearch2(), QStringLiteral("x"));
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, QStringLiteral(" Please Select Any Field For Search! "));
        // Empties the box before the script is cleared, so nothing this key may show is counted
        // later.
        QTest::keyClick(reg.TxtSearch2(), Qt::Key_Backspace);
        m_script->clear();
        const int bank = reg.CmbSearch()->findText(QStringLiteral("Accountname"));
        QVERIFY(bank >= 0);
        QCOMPARE(reg.CmbSearch()->currentIndex(), -1);
        reg.CmbSearch()->setFocus();
        // The box starts at -1, with nothing chosen, so the first Down reaches index 0 and
        // reaching the bank's index takes one press more than that index.
        for (int i = 0; i <= bank; ++i)
            QTest::keyClick(reg.CmbSearch(), Qt::Key_Down);
        QCOMPARE(reg.CmbSearch()->currentText(), QStringLiteral("Accountname"));
        QTest::mouseClick(reg.TxtSearch2(), Qt::LeftButton);
        QTest::keyClicks(reg.TxtSearch2(), QStringLiteral("hdfc"));
        QCOMPARE(reg.FgReceiptReg()->rows(), 2);
        QCOMPARE(reg.FgReceiptReg()->textMatrix(1, 8), QStringLiteral("HDFC Bank"));
        test::grabWindow(form, QStringLiteral("ReceiptRegister"));
        QTest::keyClick(reg.TxtSearch2(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(reg.TxtSearch2(), Qt::Key_Backspace);
        QCOMPARE(reg.FgReceiptReg()->rows(), 3);
        QCOMPARE(m_script->shown().size(), 0);
    }

    // The outstanding list shows what was written since it was last read, by this program
    // or another on the same file; a report whose searched column is empty shows for an
    // empty word.
    void searchesSeeLaterWrites_data()
    {
        QTest::addColumn<bool>("otherConnection");
        QTest::newRow("this program") << false;
        QTest::newRow("another program") << true;
    }
    void searchesSeeLaterWrites()
    {
        QFETCH(bool, otherConnection);
        ReceiptForm& form = *m_form;
        // Written after the form opened and with an empty insured name, so no word can match it in
        // that column.
        ReceiptFolder::addReport(105, QStringLiteral("FIN/105"), QStringLiteral(""), 700, 0, {700});
        test::clickAt(*form.FgPolicy(), 1, 3); // INSURED
        test::typeInto(*form.TxtSearch(), QStringLiteral("mehta"));
        QCOMPARE(test::unpaidShown(form), QStringList{"FIN/103"});

        // FIN/104 also matches mehta, and the update below marks FIN/103, the only match so far,
        // as paid. A list kept in memory would go on showing FIN/103.
        const QString insert = QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Reporttext, INSURED, Branchautocode,"
                                              " Totalfees) VALUES (104, 'FIN/104', 'Mehta Garage', ?, 900)");
        const QString pay = QStringLiteral("UPDATE PolicyMaster SET Reciptno = 7 WHERE Transactionno = 103");
        if (otherConnection) {
            // A second connection to the same file plays the other program. It is gone at the end
            // of the block, before the form searches again.
            Connection other;
            other.open(DbCon().path());
            other.execute(insert, {ReceiptFolder::Office});
            other.execute(pay);
        } else {
            DbCon().execute(insert, {ReceiptFolder::Office});
            DbCon().execute(pay);
        }
        // mehta becomes meht, which still matches both names; the changed word is what makes the
        // form search again.
        QTest::keyClick(form.TxtSearch(), Qt::Key_Backspace);
        QCOMPARE(test::unpaidShown(form), QStringList{"FIN/104"});
        QTest::keyClick(form.TxtSearch(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.TxtSearch(), Qt::Key_Backspace);
        // FIN/103 stays away because it now has a receipt number, and FIN/105 is back because an
        // empty word asks nothing of the column.
        QCOMPARE(test::unpaidShown(form), (QStringList{"FIN/101", "FIN/102", "FIN/104", "FIN/105"}));
    }

    // Mended: three receipts in a row, the search column changed by a click before each; after
    // every save and every New the list holds every unpaid report, those whose searched cell
    // is empty too.
    void everyUnpaidReportStaysListedAcrossReceipts()
    {
        // Subject and PolicyNo are filled for FIN/101 alone, and FIN/104 below has no insured
        // name, so each searched column is empty for some report.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Subject = 'Own damage', PolicyNo = '1411/31/2024'"
                                       " WHERE Transactionno = 101"));
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Subject = '' WHERE Transactionno = 102"));
        ReceiptFolder::addReport(104, QStringLiteral("FIN/104"), QString(), 800, 0, {800});
        // The form from init read its list before these changes, so it is opened again.
        openForm();
        ReceiptForm& form = *m_form;
        QStringList unpaid{"FIN/101", "FIN/102", "FIN/103", "FIN/104"};
        QCOMPARE(test::unpaidShown(form), unpaid);
        // FIN/102 is picked with its Subject empty and FIN/104 with no PolicyNo, so a search that
        // needed text in its column would lose them.
        const std::pair<int, const char*> receipts[] = {{2, "FIN/102"}, {3, "FIN/101"}, {4, "FIN/104"}};
        for (const auto& [col, report] : receipts) {
            test::clickAt(*form.FgPolicy(), 1, col); // Subject, INSURED, PolicyNo
            QCOMPARE(form.LblSearchWith()->text(), form.FgPolicy()->textMatrix(0, col));
            test::pickReport(form, QString::fromLatin1(report));
            fillPayment(form, QStringLiteral("100"));
            QTest::mouseClick(form.CmdSave(), Qt::LeftButton);
            QCOMPARE(test::messagesSaid(*m_script), QStringList());
            QVERIFY(ReceiptFolder::receiptOf(QString::fromLatin1(report).mid(4).toInt()) > 0);
            // The expected list shrinks by one with each save, and New must not change it.
            unpaid.removeOne(QString::fromLatin1(report));
            QCOMPARE(test::unpaidShown(form), unpaid);
            QTest::mouseClick(form.CmdNew(), Qt::LeftButton);
            QCOMPARE(test::unpaidShown(form), unpaid);
        }
        QCOMPARE(storedReceipts(), 3);
    }

    // A copy of a report paid where it came from waits for no receipt here.
    void aCopyPaidAtItsOriginIsNotListed()
    {
        // The report gets no receipt number, so this mark alone keeps it off. A second form beside
        // the first reads the list with the mark in place.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET PaidAtOrigin = 1 WHERE Transactionno = 102"));
        ReceiptForm opened;
        QCOMPARE(test::unpaidShown(opened), (QStringList{"FIN/101", "FIN/103"}));
    }

private:
    // Replaces the form with a new active window; the old one is closed first. The tests check
    // hasFocus and focusWidget, and those need an active window.
    void openForm()
    {
        m_form.reset();
        m_form = std::make_unique<ReceiptForm>();
        m_form->resize(1200, 700);
        m_form->show();
        m_form->activateWindow();
        QApplication::setActiveWindow(m_form.get());
        // Activation comes from the window system and may be late, so it is waited for before any
        // key is typed.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    // Declared in the order they are built, so the destructor too takes down the form first, then
    // the script, then the folder.
    std::unique_ptr<ReceiptFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<ReceiptForm> m_form;
};

// Writes the main function with the application object that widgets need. The include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestReceiptForm)
#include "tst_receiptform.moc"
