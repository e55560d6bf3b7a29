/*
 * Drives a fee receipt by simulated keys and clicks from picking a bill to reading its PDF,
 * checking the screen, the database and the printout on the way. Qt Test runs the slots in the
 * order declared, and the first three form a chain: receiptTyped leaves the window open with its
 * number in m_receipt and its texts in m_shown, register_ reopens that receipt and compares it,
 * and printed prints the window register_ leaves. The two later tests close any receipt window
 * still open and start again with reports of their own.
 */
#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "PacedTyping.h"
#include "ReceiptFixture.h"
#include "TypedNumbers.h"
#include "UserInput.h"
#include "app/CommandIds.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "receipts/ReceiptForm.h"
#include "receipts/ReceiptRegisterPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

// A fee receipt by key and mouse through the main window: an outstanding bill picked into
// it, the amounts and dates typed, saved, found in the register, opened from it after the
// window was closed, printed and read back.
class TestReceiptJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    JourneyChecks m_checks;
    // Stays 0 until receiptTyped has seen a number on the saved form; register_ looks the receipt
    // up by it.
    qint64 m_receipt = 0;
    // The form's texts just after the save, kept so that register_ can compare them with the
    // receipt once it is reopened.
    QMap<QString, QString> m_shown;

    // Null when no child window is active or the active one is of another type, so waiting for
    // !form() is how the tests see the window go. A pointer taken before a close must be fetched
    // again.
    ReceiptForm* form() const { return qobject_cast<ReceiptForm*>(f.m_main->activeChild()); }

    // Labels each field's text so that two states of the form can be compared as whole maps. The
    // selected reports are added as "report 1", "report 2" and so on, so a missing or extra report
    // changes the map too.
    static QMap<QString, QString> shown(const ReceiptForm& w)
    {
        QMap<QString, QString> values{{QStringLiteral("receipt no"), w.LblReceptNo()->text()},
                                      {QStringLiteral("receipt date"), w.DTReceiptDate()->text()},
                                      {QStringLiteral("bank"), w.CmbBank()->text()},
                                      {QStringLiteral("cheque no"), w.TxtCheqNo()->text()},
                                      {QStringLiteral("cheque date"), w.DtCheqDate()->text()},
                                      {QStringLiteral("received"), w.TxtReceivedAmt()->text()},
                                      {QStringLiteral("TDS"), w.TxtTds()->text()},
                                      {QStringLiteral("bill total"), w.TxtBillTotal()->text()},
                                      {QStringLiteral("service tax"), w.txtsertax()->text()}};
        // A stored receipt lists its reports in columns of another order; column 0 is the report's key.
        for (int r = 1; r < w.FgReceipt()->rows(); ++r)
            values.insert(QStringLiteral("report %1").arg(r), w.FgReceipt()->textMatrix(r, 0));
        return values;
    }

private Q_SLOTS:
    void initTestCase()
    {
        startOnMainWindow(f, [] {
            ReceiptFolder::addOffice();
            // The fee lines add up to each report's total: 1000 + 180 = 1180 here, 500 + 40.5 =
            // 540.5 below. A paid bill leaves the outstanding list, so 101 serves receiptTyped and
            // 103 and 104 serve one row each of the burst test.
            ReceiptFolder::addReport(101, QStringLiteral("FIN/101"), QStringLiteral("Patel Motors"), 1180, 180, {1000, 180});
            ReceiptFolder::addReport(102, QStringLiteral("FIN/102"), QStringLiteral("Shah Transport"), 540.5, 40.5,
                                     {500, 40.5});
            ReceiptFolder::addReport(103, QStringLiteral("TO-1"), QStringLiteral("Kale Logistics"), 1180, 180, {1000, 180});
            ReceiptFolder::addReport(104, QStringLiteral("TO-2"), QStringLiteral("Kale Logistics"), 1180, 180, {1000, 180});
        });
    }

    void cleanupTestCase() { f.tearDown(); }

    void receiptTyped()
    {
        clickRibbon(4, Cmd::ReceiptForm);
        ReceiptForm* w = form();
        QVERIFY(w);
        // The search starts at row 1, below the heading, in column 1. A miss gives a negative row,
        // which the check further down for the paid bill relies on.
        const int row = w->FgPolicy()->findRow(QStringLiteral("FIN/101"), 1, 1);
        QVERIFY(row > 0);
        doubleClickCell(*w->FgPolicy(), row, 1);
        m_checks.expect(QStringLiteral("bill total"), w->TxtBillTotal()->text(), QStringLiteral("1180.00"));

        // The amount received on each bill line, typed into its cell and ended with Enter.
        VeskGrid& lines = *w->fg4();
        // Grid rows count from 1 and this list from 0, so row 1 gets "1000" and row 2 gets "180",
        // together the bill's 1180.
        const QStringList received{QStringLiteral("1000"), QStringLiteral("180")};
        for (int r = 1; r <= received.size(); ++r) {
            clickCell(lines, r, ReceiptForm::ReceiptAmountCol);
            type(received.at(r - 1));
            press(Qt::Key_Return);
            // Enter is handled through the event loop; the cell is read only once its editor has
            // closed, or the old text could be compared.
            QTRY_VERIFY(!lines.isEditing());
            m_checks.expect(QStringLiteral("line %1 received").arg(r), lines.textMatrix(r, ReceiptForm::ReceiptAmountCol),
                            received.at(r - 1));
        }

        // One date is typed with slashes and the other without, and both must end in the same
        // form: 12032026 becomes 12/03/2026. Tab leaves each box so that the typed text is taken
        // before it is read.
        typeInto(w->DTReceiptDate(), QStringLiteral("15/03/2026"));
        press(Qt::Key_Tab);
        typeInto(w->CmbBank(), QStringLiteral("State Bank of India"));
        typeInto(w->TxtCheqNo(), QStringLiteral("004512"));
        typeInto(w->DtCheqDate(), QStringLiteral("12032026"));
        press(Qt::Key_Tab);
        typeInto(w->TxtReceivedAmt(), QStringLiteral("1180"));
        press(Qt::Key_Tab);
        m_checks.expect(QStringLiteral("receipt date"), w->DTReceiptDate()->text(), QStringLiteral("15/03/2026"));
        m_checks.expect(QStringLiteral("cheque date"), w->DtCheqDate()->text(), QStringLiteral("12/03/2026"));

        press(Qt::Key_S, Qt::ControlModifier);
        // A number above 0 is the sign that the save went through. If it never comes the test
        // stops here, and m_receipt keeps its 0.
        QTRY_VERIFY(w->receiptNumber() > 0);
        m_receipt = w->receiptNumber();
        // A column name cannot be a bound parameter, so it is put into the SQL text and must be a
        // literal from this test; the receipt number is bound.
        const auto stored = [this](const char* field) {
            return DbCon()
                .scalar(QStringLiteral("SELECT %1 FROM Receipt WHERE Reciptno = ?").arg(QLatin1String(field)), {m_receipt})
                .toString();
        };
        // The first ten characters are the yyyy-MM-dd part, so a time stored after the date does
        // not matter.
        m_checks.expect(QStringLiteral("stored date"), stored("Receiptdate").left(10), QStringLiteral("2026-03-15"));
        m_checks.expect(QStringLiteral("stored cheque date"), stored("Chdate").left(10), QStringLiteral("2026-03-12"));
        m_checks.expect(QStringLiteral("stored amount"), stored("RecivedAmount"), QStringLiteral("1180"));
        m_checks.expect(QStringLiteral("stored bank"), stored("Accountname"), QStringLiteral("State Bank of India"));
        m_checks.expect(QStringLiteral("report paid"), QString::number(ReceiptFolder::receiptOf(101)),
                        QString::number(m_receipt));
        m_checks.expect(QStringLiteral("line receipts"),
                        QString::number(ReceiptFolder::receivedOnLines(101).value(0)), QStringLiteral("1000"));
        m_checks.expectTrue(QStringLiteral("paid bill left the outstanding list"),
                            w->FgPolicy()->findRow(QStringLiteral("FIN/101"), 1, 1) < 0);
        // Taken after the save so that the map holds the receipt number as well.
        m_shown = shown(*w);
        m_checks.stageDone(*f.m_script);
    }

    // The register page lists the receipt; the window closed and opened again, the receipt
    // is opened from the register by a double click.
    void register_()
    {
        // This is the window receiptTyped left open. The stage cannot run alone, because m_receipt
        // and m_shown are filled there too.
        ReceiptForm* w = form();
        QVERIFY(w);
        clickTab(w->C1Tab1(), 1);
        const VeskGrid* reg = w->registerPage()->FgReceiptReg();
        m_checks.expectTrue(QStringLiteral("register lists the receipt"),
                            reg->findRow(QString::number(m_receipt), 1, 0) > 0);

        // The window's own Close leaves no frame behind.
        clickTab(w->C1Tab1(), 0);
        click(w->findChild<QPushButton*>(QStringLiteral("CmdClose")));
        QTRY_VERIFY(!form());
        // A null form() only says that no receipt form is active; counting the subwindows also
        // catches an empty frame left in the MDI area.
        m_checks.expect(QStringLiteral("frames left"), QString::number(f.m_main->mdiArea()->subWindowList().size()),
                        QStringLiteral("0"));
        clickRibbon(4, Cmd::ReceiptForm);
        w = form();
        QVERIFY(w);
        clickTab(w->C1Tab1(), 1);
        // The grid belongs to the new window, so the row is searched again rather than reused from
        // the first look.
        VeskGrid& again = *w->registerPage()->FgReceiptReg();
        const int row = again.findRow(QString::number(m_receipt), 1, 0);
        QVERIFY(row > 0);
        doubleClickCell(again, row, 1);
        // The switch back to tab 0 shows that the double click opened the receipt; the fields are
        // compared only after it.
        QTRY_COMPARE(w->C1Tab1()->currentIndex(), 0);
        m_checks.expectSame(m_shown, shown(*w));
        m_checks.stageDone(*f.m_script);
    }

    void printed()
    {
        QVERIFY(form());
        // The first argument starts the print and the second names the PDF to be read back. The
        // window printed is the one register_ left open on the reopened receipt.
        const QString text = printedText([] { clickRibbon(0, Cmd::Print); },
                                         f.m_folder->file(QStringLiteral("receipt.pdf")), m_checks);
        for (const QString& wanted : {QStringLiteral("FIN/101"), QStringLiteral("15/03/2026"), QStringLiteral("004512"),
                                      QStringLiteral("State Bank of India"), QStringLiteral("1180")})
            m_checks.expectTrue(QStringLiteral("PDF holds ") + wanted, text.contains(wanted));
        // 1180 in words; case is ignored, so the printout may set the words in capitals.
        m_checks.expectTrue(QStringLiteral("PDF holds the amount in words"),
                            text.contains(QStringLiteral("One Thousand One Hundred Eighty"), Qt::CaseInsensitive));
        m_checks.stageDone(*f.m_script);
    }

    // A new receipt typed in one burst that does not wait for the screen: the report found and
    // picked, Tab into the fee grid's first receipt amount and down its lines, then on past
    // the last line into the receipt's date, bank, cheque and amounts.
    void receiptTypedInOneBurst_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("report");
        // Each row needs a report of its own, as the first run pays its bill and takes it off the
        // outstanding list.
        QTest::newRow("1366x768") << QSize(1366, 768) << 103;
        QTest::newRow("1024x768") << QSize(1024, 768) << 104;
    }
    void receiptTypedInOneBurst()
    {
        QFETCH(QSize, screen);
        QFETCH(int, report);
        // A window left by the stage or row before would still hold its receipt, so it is closed
        // and its going awaited.
        if (ReceiptForm* open = form()) {
            click(open->CmdClose());
            QTRY_VERIFY(!form());
        }
        f.m_main->resize(screen);
        clickRibbon(4, Cmd::ReceiptForm);
        ReceiptForm* w = form();
        QVERIFY(w);
        // The burst goes to whatever has the focus, so the search box must have it before the
        // first key.
        QTRY_VERIFY(w->TxtSearch()->hasFocus());
        // For report 103 the text begins with TO-1, as 103 - 102 = 1. Tab leaves the search, Enter
        // picks the bill, and two Tabs pass the selected list to reach the first receipt amount.
        // 1000 and 180 fill the two lines; then come date, bank, cheque number, cheque date,
        // amount 1180 and TDS 18.
        typeAtPace(QStringLiteral("TO-%1\t\r\t\t1000\t180\t24122026\tState Bank of India\t004512\t20122026\t1180\t18\t")
                       .arg(report - 102),
                   15);
        m_checks.expect(QStringLiteral("messages said"), messagesSaid(*f.m_script).join(u'|'), QString());
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(w->receiptNumber() > 0);
        const qint64 number = w->receiptNumber();
        // Six fields are joined into one text for a single comparison. Joining turns numbers into
        // text, so the TDS typed as 18 reads 18.0, and a NULL in one field would make the whole
        // result NULL.
        m_checks.expect(QStringLiteral("stored receipt"),
                        DbCon()
                            .scalar(QStringLiteral("SELECT substr(Receiptdate, 1, 10) || '|' || Accountname || '|' || Chno "
                                                   "|| '|' || substr(Chdate, 1, 10) || '|' || RecivedAmount || '|' || TDS "
                                                   "FROM Receipt WHERE Reciptno = ?"),
                                    {number})
                            .toString(),
                        QStringLiteral("2026-12-24|State Bank of India|004512|2026-12-20|1180|18.0"));
        m_checks.expect(QStringLiteral("line receipts"),
                        QStringLiteral("%1 %2").arg(ReceiptFolder::receivedOnLines(report).value(0))
                            .arg(ReceiptFolder::receivedOnLines(report).value(1)),
                        QStringLiteral("1000 180"));
        m_checks.expect(QStringLiteral("report paid"), QString::number(ReceiptFolder::receiptOf(report)),
                        QString::number(number));
        // Shift+Tab goes back up the receipt amounts from the receipt's date, and on out.
        VeskGrid& lines = *w->fg4();
        click(w->DTReceiptDate());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        // The bill has two fee lines, so going back from the date lands on row 2, the last; the
        // next step goes to row 1 and the one after leaves the grid.
        m_checks.expect(QStringLiteral("Shift+Tab from the date"), QStringLiteral("%1,%2").arg(lines.row()).arg(lines.col()),
                        QStringLiteral("2,%1").arg(ReceiptForm::ReceiptAmountCol));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        m_checks.expect(QStringLiteral("Shift+Tab on"), QStringLiteral("%1,%2").arg(lines.row()).arg(lines.col()),
                        QStringLiteral("1,%1").arg(ReceiptForm::ReceiptAmountCol));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        m_checks.expectTrue(QStringLiteral("Shift+Tab out to the selected list"), w->FgReceipt()->view()->hasFocus());
        m_checks.stageDone(*f.m_script);
        // The 1024x768 row would otherwise leave the smaller window to the test that follows.
        f.m_main->resize(1366, 768);
    }

    // Two reports picked by the keyboard: moving back up the selected list by a key shows that
    // report's fee lines, so the receipt amount typed next lands on its line, not the other's.
    void keysTakeTheSelectedReport()
    {
        if (ReceiptForm* open = form()) {
            click(open->CmdClose());
            QTRY_VERIFY(!form());
        }
        // Both numbers begin with KL-, so one search finds the two. They are added before the
        // window opens.
        ReceiptFolder::addReport(105, QStringLiteral("KL-5"), QStringLiteral("Kale Logistics"), 1180, 180, {1000, 180});
        ReceiptFolder::addReport(106, QStringLiteral("KL-6"), QStringLiteral("Kale Logistics"), 590, 90, {500, 90});
        clickRibbon(4, Cmd::ReceiptForm);
        ReceiptForm* w = form();
        QVERIFY(w);
        QTRY_VERIFY(w->TxtSearch()->hasFocus());
        // Tab goes to the found bills and Enter picks KL-5. Down then moves to KL-6, Enter picks
        // it, and Tab goes on to the selected list.
        typeAtPace(QStringLiteral("KL-\t\r"), 15);
        press(Qt::Key_Down);
        typeAtPace(QStringLiteral("\r\t"), 15);
        QVERIFY(w->FgReceipt()->view()->hasFocus());
        // The cursor moves from KL-6 back to KL-5, and the fee grid has to follow before the next
        // Tab enters it.
        press(Qt::Key_Up);
        typeAtPace(QStringLiteral("\t400\t"), 15);
        m_checks.expect(QStringLiteral("messages said"), messagesSaid(*f.m_script).join(u'|'), QString());
        // Had the fee grid still shown KL-6, this would read "0 400". No save is pressed, so the
        // amount must have been stored when Tab left the cell.
        m_checks.expect(QStringLiteral("first report's lines"),
                        QStringLiteral("%1 %2").arg(ReceiptFolder::receivedOnLines(105).value(0))
                            .arg(ReceiptFolder::receivedOnLines(106).value(0)),
                        QStringLiteral("400 0"));
        m_checks.stageDone(*f.m_script);
    }
};

// Supplies main() and runs the slots in order. The moc file is included below because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(TestReceiptJourney)
#include "tst_receiptjourney.moc"
