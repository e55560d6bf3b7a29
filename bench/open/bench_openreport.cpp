// Types a search word key by key into the shown Open Report window over an office's final
// reports, at 15,000 and 150,000 reports: each key is a real key event into the search box,
// and its work is the time until every event it leaves (painting included) is handled; a
// typist's pause follows each key. Beside it, the list of a kind and its narrowing by a word
// against SQLite's own time for the same rows, in alternating runs.
// Goals: each key's work under 100 ms at 150,000 reports (median and worst key); the window
// at most 3 times SQLite's time.
#include "BenchGoals.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"
#include "app/OpenRepor.h"
#include "app/OpenReportQuery.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr int TypingPaceMs = 120;
const QString Field = QStringLiteral("Insured Name");
// Typed, then taken back key by key down to the whole list.
const QString Word = QStringLiteral("rao 12");

// SQLite alone: prepare, bind, step every row and read every column as text.
double sqliteMs(sqlite3* db, const OpenReportQuery::ListQuery& q, int* rows)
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
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *rows = n + int(bytes % 1); // keeps the reads
    return ms;
}

// Every event a key leaves behind, painting included.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double keyMs(QLineEdit* box, Qt::Key key, char ascii)
{
    QElapsedTimer timer;
    timer.start();
    if (ascii)
        QTest::keyClick(box, ascii);
    else
        QTest::keyClick(box, key);
    settle();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QTest::qWait(std::max(1, TypingPaceMs - int(ms)));
    return ms;
}

int shownRows(const OpenRepor& window)
{
    return window.SerchFg()->rows() - 1;
}

// The window's times first, SQLite's second.
void againstSqlite(BenchGoals& goals, const QString& what, const QString& goal, int rows, const PairedTimes& times,
                   int reports)
{
    goals.note(QStringLiteral("%1: %2 rows, window %3 ms, SQLite %4 ms (medians of %5)")
                   .arg(what)
                   .arg(rows)
                   .arg(times.firstMedian(), 0, 'f', 1)
                   .arg(times.secondMedian(), 0, 'f', 1)
                   .arg(times.first.size()));
    goals.atMost(QStringLiteral("%1 reports: %2, window / SQLite").arg(reports).arg(goal), 1.0 / times.ratio(), 3);
}

void runSize(BenchGoals& goals, int reports, int runs, bool keyGoals)
{
    test::TestProgramFolder folder;
    OfficeData office;
    office.reports = reports;
    QElapsedTimer fillTimer;
    fillTimer.start();
    office.fill(folder.databasePath());
    folder.connect();
    goals.note(QStringLiteral("%1 reports (office data made in %2 s)").arg(reports).arg(fillTimer.elapsed() / 1000.0, 0, 'f', 1));

    ReportTypeNo = 0;
    OpenRepor window;
    window.show();
    settle();
    const int insured = window.Combo1()->findText(Field);
    window.Combo1()->setCurrentIndex(insured);
    Q_EMIT window.Combo1()->activated(insured);
    window.ComNavi_Click(0);
    settle();

    // Key by key, as a user types.
    QList<double> keys;
    QString slowest;
    double worst = 0;
    QStringList perKey;
    for (int run = 0; run < runs; ++run) {
        window.SerchBy()->clear();
        window.SerchBy()->setFocus();
        settle();
        QString typed;
        auto record = [&](double ms, const QString& what) {
            keys << ms;
            if (run == 0)
                perKey << QStringLiteral("%1 %2 ms (%3 rows)").arg(what).arg(ms, 0, 'f', 1).arg(shownRows(window));
            if (ms > worst) {
                worst = ms;
                slowest = what;
            }
        };
        for (const QChar c : Word) {
            typed += c;
            record(keyMs(window.SerchBy(), Qt::Key_unknown, char(c.toLatin1())), QStringLiteral("\"%1\"").arg(typed));
        }
        while (!typed.isEmpty()) {
            typed.chop(1);
            record(keyMs(window.SerchBy(), Qt::Key_Backspace, 0), QStringLiteral("back to \"%1\"").arg(typed));
        }
    }
    goals.note(QStringLiteral("keys of the first run: ") + perKey.join(QStringLiteral(", ")));
    const QString keysOf = QStringLiteral("%1 reports: work of a key").arg(reports);
    if (keyGoals) {
        goals.below(keysOf + QStringLiteral(", median of %1 keys").arg(keys.size()), median(keys), 100, QStringLiteral("ms"));
        goals.below(keysOf + QStringLiteral(", worst key (%1)").arg(slowest), worst, 100, QStringLiteral("ms"));
    } else {
        goals.note(QStringLiteral("%1, median of %2 keys %3 ms, worst key (%4) %5 ms")
                       .arg(keysOf)
                       .arg(keys.size())
                       .arg(median(keys), 0, 'f', 1)
                       .arg(slowest)
                       .arg(worst, 0, 'f', 1));
    }

    // The window against SQLite, on a connection of its own with the program's functions.
    Connection own;
    own.open(folder.databasePath());
    sqlite3* raw = sqliteHandleOf(own.database());
    int rows = 0;
    const PairedTimes list = alternate(
        runs,
        [&] {
            window.SerchBy()->clear();
            return timeMs([&] {
                window.ComNavi_Click(0);
                settle();
            });
        },
        [&] { return sqliteMs(raw, OpenReportQuery::searchableQuery(0, Field, false), &rows); });
    const int listRows = shownRows(window);
    const PairedTimes search = alternate(
        runs,
        [&] {
            window.SerchBy()->clear();
            settle();
            return timeMs([&] {
                window.SerchBy()->setText(QStringLiteral("rao"));
                settle();
            });
        },
        [&] { return sqliteMs(raw, OpenReportQuery::listQuery(0, Field, QStringLiteral("rao"), false), &rows); });
    if (rows != shownRows(window)) {
        std::fprintf(stderr, "the window lists %d rows, SQLite %d\n", shownRows(window), rows);
        std::exit(2);
    }
    againstSqlite(goals, QStringLiteral("final reports by insured name"), QStringLiteral("the list"), listRows, list,
                  reports);
    againstSqlite(goals, QStringLiteral("narrowed by \"rao\" (SQLite's search)"), QStringLiteral("the search"), rows,
                  search, reports);
    window.close();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 5);
    BenchGoals goals(QStringLiteral("Open Report: typing a search word into the list of final reports"));
    runSize(goals, 15000, runs, false);
    runSize(goals, 150000, runs, true);
    return goals.finish();
}
