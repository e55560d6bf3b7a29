// The receipt window over an office of 150,000 reports of which 40,000 receipts settled
// three in four, one insurer left with 5,000 bills outstanding: the window's opening (made,
// shown and painted with its outstanding bills and its register), the outstanding bills of
// that insurer, searched by its name, and the
// register searched key by key (typed, then taken back to the empty word, which lists every
// receipt). Each key is a real key event into the shown window; its work is the time until
// every event it leaves (painting included) is handled. Beside each, SQLite's own time for
// the same rows, in alternating runs.
// Goals: the opening at most 1.5 times SQLite's own reading of the two lists it shows (medians
// of alternating runs); the insurer's outstanding list and every register key under 100 ms
// (median and worst).
#include "BenchGoals.h"
#include "KeyTiming.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"
#include "receipts/ReceiptForm.h"
#include "receipts/ReceiptRegisterPage.h"
#include "receipts/ReceiptStore.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr int Reports = 150000;
constexpr int Receipts = 40000;
constexpr int TypingPaceMs = 120;
const QString Insurer = QStringLiteral("Tata AIG General Insurance Co. Ltd."); // no other insurer's name holds it
constexpr int InsurerCode = 8; // its code in the office's data
constexpr int InsurerUnpaid = 5000;
const QStringList Banks{"State Bank of India", "Bank of Baroda", "HDFC Bank", "ICICI Bank", "Punjab National Bank",
                        "Axis Bank", "Canara Bank", "Union Bank of India"};
// Typed into the register's bank column, then taken back key by key to the empty word.
const QString Word = QStringLiteral("bank of");

// Receipts of one to five reports each, over three reports in four; their bills' totals.
void addReceipts(Connection& db)
{
    Transaction tx(db);
    db.execute(QStringLiteral("UPDATE PolicyMaster SET Totalfees = 1500 + (Transactionno % 37) * 25.5,"
                              " Servicetax = 180 + (Transactionno % 11) * 2.5"));
    int transactionno = 1;
    for (int r = 1; r <= Receipts; ++r) {
        const int settles = 1 + (r * 7) % 5;
        const QString date = QStringLiteral("20%1-%2-%3")
                                 .arg(15 + r % 10)
                                 .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + r % 28, 2, 10, QLatin1Char('0'));
        db.execute(QStringLiteral("INSERT INTO Receipt (Reciptno, Receiptdate, RecivedAmount, TDS, SurveyFee, Servicetax,"
                                  " Chno, Accountname, Chdate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {r, date, 1500 * settles, 150 * settles, 1600 * settles, 180 * settles,
                    QStringLiteral("%1").arg(100000 + r * 13), Banks.at(r % Banks.size()), date});
        for (int i = 0; i < settles && transactionno <= Reports; ++i, ++transactionno) {
            if (transactionno % 4 == 0)
                ++transactionno; // outstanding
            db.execute(QStringLiteral("UPDATE PolicyMaster SET Reciptno = ?, CloseReport = 1 WHERE Transactionno = ?"),
                       {r, transactionno});
        }
    }
    // The insurer's bills outstanding, 5,000 of them: the oldest settled ones taken back.
    const int unpaid = db.scalar(QStringLiteral("SELECT COUNT(*) FROM PolicyMaster WHERE Companycode = ? AND Reciptno = 0"),
                                 {InsurerCode})
                           .toInt();
    db.execute(QStringLiteral("UPDATE PolicyMaster SET Reciptno = 0, CloseReport = 0 WHERE Transactionno IN (SELECT"
                              " Transactionno FROM PolicyMaster WHERE Companycode = ? AND Reciptno <> 0"
                              " ORDER BY Transactionno LIMIT ?)"),
               {InsurerCode, std::max(0, InsurerUnpaid - unpaid)});
    tx.commit();
}

// SQLite alone: prepare, bind, step every row and read every column as text.
double sqliteMs(sqlite3* db, const ReceiptStore::Query& q, int* rows)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = q.sql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "SQLite refused the query: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
    for (int i = 0; i < q.params.size(); ++i) {
        const QByteArray text = q.params.at(i).toString().toUtf8();
        sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    int n = 0;
    size_t bytes = 0;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        for (int c = 0; c < cols; ++c)
            if (const unsigned char* text = sqlite3_column_text(st, c))
                bytes += std::strlen(reinterpret_cast<const char*>(text));
    }
    sqlite3_finalize(st);
    *rows = n + int(bytes % 1);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Pastes the whole text into the box as one change (a name picked and pasted).
double pasteMs(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QElapsedTimer timer;
    timer.start();
    box->insert(text);
    settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

void clickHeadingCell(VeskGrid& grid, int col)
{
    grid.showCell(1, col);
    const QPoint at = grid.view()->viewport()->mapFrom(&grid, grid.cellRect(1, col).center());
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, at);
    settle();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 5);
    BenchGoals goals(QStringLiteral("Receipts: an insurer's outstanding bills and the register's search"));

    test::TestProgramFolder folder;
    QElapsedTimer fillTimer;
    fillTimer.start();
    OfficeData office;
    office.reports = Reports;
    office.fill(folder.databasePath());
    folder.connect();
    addReceipts(DbCon());
    DbCon().execute(QStringLiteral("ANALYZE"));
    goals.note(QStringLiteral("%1 reports, %2 receipts, %3 bills outstanding (made in %4 s)")
                   .arg(Reports)
                   .arg(Receipts)
                   .arg(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM PolicyMaster WHERE Reciptno = 0")).toInt())
                   .arg(fillTimer.elapsed() / 1000.0, 0, 'f', 1));

    Connection own;
    own.open(folder.databasePath());
    sqlite3* raw = sqliteHandleOf(own.database());

    // The window's opening, made, shown and painted, against SQLite reading its two lists.
    int listed = 0;
    const PairedTimes opening = alternate(
        runs,
        [&] {
            int unpaidRows = 0;
            int receiptRows = 0;
            const double ms = sqliteMs(raw, ReceiptStore::unpaidListQuery(), &unpaidRows)
                            + sqliteMs(raw, ReceiptStore::receiptsQuery(QStringLiteral("Reciptno"), QString()), &receiptRows);
            listed = unpaidRows + receiptRows;
            return ms;
        },
        [&] {
            QElapsedTimer timer;
            timer.start();
            {
                ReceiptForm opened;
                opened.resize(1366, 700);
                opened.show();
                settle();
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                if (opened.FgPolicy()->rows() - 1 + opened.registerPage()->FgReceiptReg()->rows() - 1 != listed) {
                    std::fprintf(stderr, "the opened window lists %d rows, SQLite %d\n",
                                 opened.FgPolicy()->rows() + opened.registerPage()->FgReceiptReg()->rows() - 2, listed);
                    std::exit(2);
                }
                opened.close();
                settle();
                return ms;
            }
        });
    goals.note(QStringLiteral("opening the window: %1 ms; SQLite reading its %2 rows: %3 ms (medians of %4)")
                   .arg(opening.secondMedian(), 0, 'f', 1)
                   .arg(listed)
                   .arg(opening.firstMedian(), 0, 'f', 1)
                   .arg(runs));
    goals.atMost(QStringLiteral("the window's opening over SQLite's reading of its lists, time ratio"), opening.ratio(), 1.5);

    ReceiptForm form;
    form.resize(1366, 700);
    form.show();
    settle();

    // The outstanding bills of an insurer: its name in the CompanyName column.
    VeskGrid& unpaid = *form.FgPolicy();
    clickHeadingCell(unpaid, int(ReceiptStore::unpaidColumns().indexOf(QStringLiteral("CompanyName"))));
    int rows = 0;
    const PairedTimes insurer = alternate(
        runs, [&] { return pasteMs(form.TxtSearch(), Insurer); },
        [&] { return sqliteMs(raw, ReceiptStore::unpaidQuery(QStringLiteral("CompanyName"), Insurer), &rows); });
    if (rows != unpaid.rows() - 1 || rows != InsurerUnpaid) {
        std::fprintf(stderr, "the window lists %d rows, SQLite %d, of %d outstanding\n", unpaid.rows() - 1, rows,
                     InsurerUnpaid);
        return 2;
    }
    goals.note(QStringLiteral("outstanding bills of %1: %2 rows, window %3 ms, SQLite %4 ms (medians of %5)")
                   .arg(Insurer)
                   .arg(rows)
                   .arg(insurer.firstMedian(), 0, 'f', 1)
                   .arg(insurer.secondMedian(), 0, 'f', 1)
                   .arg(runs));
    goals.below(QStringLiteral("an insurer's outstanding list, median"), insurer.firstMedian(), 100, QStringLiteral("ms"));
    goals.below(QStringLiteral("an insurer's outstanding list, worst"),
                *std::max_element(insurer.first.begin(), insurer.first.end()), 100, QStringLiteral("ms"));

    // The register, key by key in the bank column.
    form.C1Tab1()->setCurrentIndex(1);
    ReceiptRegisterPage& reg = *form.registerPage();
    settle();
    reg.CmbSearch()->setFocus();
    const int bank = reg.CmbSearch()->findText(QStringLiteral("Accountname"));
    for (int i = 0; i <= bank; ++i)
        QTest::keyClick(reg.CmbSearch(), Qt::Key_Down);
    settle();
    QList<double> keys;
    QList<double> sqlite;
    QStringList perKey;
    double worst = 0;
    QString slowest;
    for (int run = 0; run < runs; ++run) {
        reg.TxtSearch2()->setFocus();
        QString typed;
        auto record = [&](double ms, const QString& what) {
            int sqlRows = 0;
            const double own = sqliteMs(raw, ReceiptStore::receiptsQuery(QStringLiteral("Accountname"), typed), &sqlRows);
            if (sqlRows != reg.FgReceiptReg()->rows() - 1) {
                std::fprintf(stderr, "the register lists %d rows, SQLite %d\n", reg.FgReceiptReg()->rows() - 1, sqlRows);
                std::exit(2);
            }
            keys << ms;
            sqlite << own;
            if (run == 0)
                perKey << QStringLiteral("%1 %2 ms (%3 rows, SQLite %4 ms)").arg(what).arg(ms, 0, 'f', 1).arg(sqlRows).arg(own, 0, 'f', 1);
            if (ms > worst) {
                worst = ms;
                slowest = what;
            }
        };
        for (const QChar c : Word) {
            typed += c;
            record(keyMs(reg.TxtSearch2(), Qt::Key_unknown, char(c.toLatin1()), TypingPaceMs), QStringLiteral("\"%1\"").arg(typed));
        }
        while (!typed.isEmpty()) {
            typed.chop(1);
            record(keyMs(reg.TxtSearch2(), Qt::Key_Backspace, 0, TypingPaceMs), QStringLiteral("back to \"%1\"").arg(typed));
        }
    }
    goals.note(QStringLiteral("register keys of the first run: ") + perKey.join(QStringLiteral(", ")));
    goals.note(QStringLiteral("register keys: window median %1 ms, SQLite median %2 ms over %3 keys")
                   .arg(median(keys), 0, 'f', 1)
                   .arg(median(sqlite), 0, 'f', 1)
                   .arg(keys.size()));
    goals.below(QStringLiteral("a register search key, median"), median(keys), 100, QStringLiteral("ms"));
    goals.below(QStringLiteral("a register search key, worst (%1)").arg(slowest), worst, 100, QStringLiteral("ms"));
    form.close();
    return goals.finish();
}
