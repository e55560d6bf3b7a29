/*
 * Drives the submission register window with simulated mouse clicks and typing, then checks both
 * what its list shows and what PolicyMaster holds. The tests each build their own folder fixture
 * and window, so no report state passes from one to the next. Reports are found in the list by
 * policy number, while the SQL checks use Transactionno; POL/2 and Transactionno 2 are the same
 * report. The list is read back through a sorted helper, so most checks don't depend on row order.
 */
#include "DateTyping.h"
#include "ReceiptDriver.h"
#include "RegisterFixture.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "registers/ReportSubmision.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

namespace {

void choose(QAbstractButton* option)
{
    // A click without a position goes to the widget's centre, which can miss a button wider than
    // its label; 6 pixels from the left lands on the indicator.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// The report numbers (Reporttext is not listed: the insured names them) the list shows.
QStringList listed(const ReportSubmision& window)
{
    QStringList insured;
    const VeskGrid& grid = *window.FgList();
    int col = -1;
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.textMatrix(0, c) == QLatin1String("PolicyNo"))
            col = c;
    // Row 0 holds the headings, so the reports start at row 1.
    for (int r = 1; r < grid.rows(); ++r)
        insured << grid.textMatrix(r, col);
    insured.sort(); // the list keeps the database's order
    return insured;
}

void openReport(ReportSubmision& window, const QString& policyNo)
{
    VeskGrid& grid = *window.FgList();
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.textMatrix(0, c) == QLatin1String("PolicyNo")) {
            const int row = test::rowOf(grid, c, policyNo);
            // A failed QVERIFY returns from this helper only; the calling test runs on to its own
            // checks.
            QVERIFY(row > 0);
            test::doubleClickAt(grid, row, c);
            return;
        }
}

// Kept in text order because listed() sorts as text and the comparison is order-sensitive: a
// "POL/10" would have to stand before "POL/2".
const QStringList Everyone{"POL/1", "POL/2", "POL/3", "POL/4", "POL/5", "POL/6", "POL/7"};

} // namespace

// The submission register: a report marked submitted moves between the lists and back.
class TestReportSubmission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void submittedReportMovesBetweenLists()
    {
        // The folder is declared first so that it is destroyed last, after the window that works
        // on its data.
        test::RegisterFolder folder;
        MessageBoxScript script;
        ReportSubmision window;
        window.show();
        QCOMPARE(window.CmbSerch()->currentText(), QStringLiteral("Subject"));
        QCOMPARE(listed(window), Everyone);

        openReport(window, QStringLiteral("POL/2"));
        QCOMPARE(window.C1Tab1()->currentIndex(), 1);
        QCOMPARE(window.TxtReportNo()->text(), QStringLiteral("2"));
        QCOMPARE(window.DtSubmsion()->date(), QDate::currentDate());
        QCOMPARE(window.ChkSubmit()->text(), QStringLiteral("No"));
        QTest::mouseClick(window.ChkSubmit(), Qt::LeftButton, {}, QPoint(6, window.ChkSubmit()->height() / 2));
        QCOMPARE(window.ChkSubmit()->text(), QStringLiteral("Yes"));
        QTest::mouseClick(window.CmdSave(), Qt::LeftButton);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Issubmit FROM PolicyMaster WHERE Transactionno = 2")).toInt(), 1);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT SubmisionDate FROM PolicyMaster WHERE Transactionno = 2")).toString(),
                 QDate::currentDate().toString(Qt::ISODate));

        choose(window.OptSubmitted());
        QCOMPARE(listed(window), QStringList{"POL/2"});
        choose(window.OptOutstanding());
        QVERIFY(!listed(window).contains(QLatin1String("POL/2")));

        // Taken back: outstanding again.
        choose(window.OptSubmitted());
        // Opening the report again proves the tick was loaded from the stored row; the same click
        // now clears it.
        openReport(window, QStringLiteral("POL/2"));
        QVERIFY(window.ChkSubmit()->isChecked());
        QTest::mouseClick(window.ChkSubmit(), Qt::LeftButton, {}, QPoint(6, window.ChkSubmit()->height() / 2));
        QTest::mouseClick(window.CmdSave(), Qt::LeftButton);
        choose(window.OptOutstanding());
        QVERIFY(listed(window).contains(QLatin1String("POL/2")));
        choose(window.OptSubmitted());
        QCOMPARE(listed(window), QStringList());
        QCOMPARE(script.shown().size(), 0);
    }

    // The submission date typed as a person types it is the date stored.
    void typedSubmissionDate_data() { test::typedDateRows(QDate::currentDate()); }
    // Runs once per data row. The messages column serves as the expected number of message boxes
    // and as the sign that the date has to be typed again.
    void typedSubmissionDate()
    {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(int, messages);
        test::RegisterFolder folder;
        MessageBoxScript script;
        ReportSubmision window;
        window.show();
        openReport(window, QStringLiteral("POL/2"));
        test::typeDate(*window.DtSubmsion(), keys);
        if (messages)
            test::typeDateAgain(*window.DtSubmsion(), date);
        QTest::mouseClick(window.CmdSave(), Qt::LeftButton);
        // date() drops a time part, so only the day is compared.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT date(SubmisionDate) FROM PolicyMaster WHERE Transactionno = 2")).toString(),
                 date.toString(Qt::ISODate));
        QCOMPARE(script.shown().size(), messages);
    }

    void searchWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("policies");
        // An empty word leaves no report out, also those with an empty search column.
        QTest::newRow("empty") << QString() << Everyone;
        // "car" has to find "GJ-01 Car", so the match ignores case and may lie inside the subject.
        QTest::newRow("word") << QStringLiteral("car") << QStringList{"POL/3"};
    }
    void searchWord()
    {
        QFETCH(QString, word);
        test::RegisterFolder folder;
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Subject = 'GJ-01 Car' WHERE Transactionno = 3"));
        ReportSubmision window;
        window.show();
        // Emptying the list first shows that the next word really lists again; otherwise the
        // "empty" row would pass on the list as first opened.
        test::typeInto(*window.SerchBy(), QStringLiteral("xyz"));
        QCOMPARE(listed(window), QStringList());
        test::typeInto(*window.SerchBy(), word);
        QTEST(listed(window), "policies");
    }

    void openButtonOpensTheChosenReport()
    {
        test::RegisterFolder folder;
        ReportSubmision window;
        window.show();
        // Unlike the sorted checks, this one relies on the list's own order: the fourth report
        // must be Transactionno 4.
        test::clickAt(*window.FgList(), 4, 1);
        QTest::mouseClick(window.Cmdopen(), Qt::LeftButton);
        QCOMPARE(window.C1Tab1()->currentIndex(), 1);
        QCOMPARE(window.selectedTransactionno(), 4);
    }
};

// Supplies main() with a QApplication, which the widgets need; the moc include follows because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestReportSubmission)
#include "tst_reportsubmission.moc"
