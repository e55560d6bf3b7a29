// Shows the Open Report list of final reports over 30,000 reports, and narrows it by a
// search word, through the window; beside each, SQLite runs the same query with the same
// values and reads every cell as text. Prints the times and their ratios (goal: at most 3).
#include "TestProgramFolder.h"
#include "app/OpenRepor.h"
#include "app/OpenReportQuery.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int ReportCount = 30000;
constexpr int Runs = 5;

void fill()
{
    static const char* names[] = {"Ramesh Patil", "Sunita Rao", "Vijay Kumar", "Meena Shah", "Anil Joshi",
                                  "Kiran Deshmukh", "Asha Kulkarni", "Rahul Verma"};
    Connection& db = DbCon();
    Transaction tx(db);
    for (int b = 1; b <= 20; ++b) {
        db.execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (?, ?)", {b, QString("Insurer %1").arg(b)});
        db.execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, City) VALUES (?, ?, 'DO', 'Pune')",
                   {b, b});
    }
    for (int n = 1; n <= ReportCount; ++n) {
        const int code = n % 2 ? 1 : 2;
        db.execute("INSERT INTO PolicyMaster (Transactionno, PolicyCode, Shiftto, Reporttext, PolicyNo, Claimno, "
                   "ReportDate, INSURED, INSUREDADDRESS, Branchautocode, Companycode, Issubmit) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Camp, Pune', ?, ?, ?)",
                   {n, code, code == 1 ? "FIN" : "SPO", QString("MF-%1").arg(n), QString("P/%1/2024").arg(n * 7),
                    QString("CL%1").arg(n * 3), QString("2024-%1-%2").arg(n % 12 + 1, 2, 10, QChar('0')).arg(n % 28 + 1, 2, 10, QChar('0')),
                    QString("%1 %2").arg(names[n % 8]).arg(n), n % 20 + 1, n % 20 + 1, n % 3 == 0});
        db.execute("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo) VALUES (?, ?)",
                   {n, QString("MH12 AB %1").arg(n, 4, 10, QChar('0'))});
    }
    tx.commit();
}

// SQLite alone: prepare, bind, step every row and read every column as text.
qint64 sqliteTime(const QString& path, const OpenReportQuery::ListQuery& q, int* rows)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = q.sql.toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    for (int i = 0; i < q.params.size(); ++i) {
        const QVariant& v = q.params.at(i);
        if (v.typeId() == QMetaType::Int)
            sqlite3_bind_int(st, i + 1, v.toInt());
        else {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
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
    const qint64 ns = t.nsecsElapsed();
    sqlite3_close(db);
    *rows = n + int(bytes % 1); // keeps the reads
    return ns;
}

template <class F>
qint64 timed(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    QCoreApplication::processEvents();
    return t.nsecsElapsed();
}

void report(const char* what, qint64 ours, qint64 sqlite, int rows)
{
    std::printf("%-40s %6d rows  window %8.1f ms  sqlite %8.1f ms  ratio %.2f (goal: at most 3)\n", what, rows,
                ours / 1e6, sqlite / 1e6, double(ours) / double(sqlite));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    test::TestProgramFolder folder;
    folder.connect();
    fill();
    ReportTypeNo = 0;
    OpenRepor window;
    window.show();
    QCoreApplication::processEvents();

    qint64 listOurs = std::numeric_limits<qint64>::max(), listSqlite = listOurs;
    qint64 searchOurs = listOurs, searchSqlite = listOurs;
    int listRows = 0, searchRows = 0;
    for (int run = 0; run < Runs; ++run) {
        window.SerchBy()->clear();
        window.ComNavi_Click(0);
        const int insured = window.Combo1()->findText("Insured Name");
        window.Combo1()->setCurrentIndex(insured);
        Q_EMIT window.Combo1()->activated(insured);
        listOurs = std::min(listOurs, timed([&] { window.ComNavi_Click(0); }));
        listRows = window.SerchFg()->rows() - 1;
        int rows = 0;
        listSqlite = std::min(listSqlite, sqliteTime(folder.databasePath(),
                                                     OpenReportQuery::listQuery(0, "Insured Name", "", false), &rows));
        searchOurs = std::min(searchOurs, timed([&] { window.SerchBy()->setText("rao"); }));
        searchRows = window.SerchFg()->rows() - 1;
        searchSqlite = std::min(searchSqlite, sqliteTime(folder.databasePath(),
                                                         OpenReportQuery::listQuery(0, "Insured Name", "rao", false), &rows));
    }
    std::printf("Open Report over %d reports, best of %d runs\n", ReportCount, Runs);
    report("Final reports, by insured name", listOurs, listSqlite, listRows);
    report("narrowed by the word \"rao\"", searchOurs, searchSqlite, searchRows);
    return 0;
}
