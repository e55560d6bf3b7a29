// Loads the 500-line assessment of a saved final report into the sheet of the shown motor
// report window, against the plain SQL a minimal program needs to read those lines (the
// lines with their sub-group, in sheet order, every column read as text), in alternating
// runs on one database of an office's 150,000 reports. Then commits an estimate typed into
// a cell of that sheet, row after row, each until every event it leaves is handled, and the
// same on a second report of 2,000 lines. Both are saved final reports: each commit also keeps
// the report's estimate sums and painting summary.
// The commits are timed twice: on a quiet disk, and with the disk kept busy beside them by a
// thread that writes 4 MB at a time to a file next to the database and syncs it. Each run of
// commits goes on until SQLite's write-ahead log has filled and started over at least three
// times, so that its worst includes the commits that fill the log and the ones that begin it
// anew.
// Goals: the sheet's load at most 3 times its plain SQL; a commit under one frame (16.7 ms)
// at 500 lines and under 20 ms at 2,000 lines (median and worst), the disk quiet or busy.
#include "BenchGoals.h"
#include "KeyTiming.h"
#include "OfficeData.h"
#include "SavedMotorReport.h"
#include "TestProgramFolder.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr qint32 Report = 15001; // a final report in the middle of the office's numbers
constexpr int Lines = 500;
constexpr qint32 LongReport = 15004; // a final report with a long assessment
constexpr int LongLines = 2000;
constexpr double FrameMs = 16.7; // one frame at 60 Hz, as the goal writes it
constexpr double LongSheetMs = 20.0;
constexpr int Commits = 100;      // timed at least, at each size, the disk quiet and busy
constexpr int LogRounds = 3;      // times the log starts over during them, at least
constexpr int MostCommits = 5000; // past this many the log is taken to never start over

// The lines of the report's main sheet with their sub-group, in sheet order.
double plainRead(sqlite3* db, int* rows)
{
    QElapsedTimer timer;
    timer.start();
    static const char sql[] =
        "SELECT AssesmentGroup2.SubgroupName, Assessment.* FROM Assessment INNER JOIN AssesmentGroup2 "
        "ON Assessment.Subgroupcode = AssesmentGroup2.Subgroupcode WHERE Assessment.Transactionno = ? "
        "AND Assessment.AddedDum = 0 ORDER BY Assessment.groupcode, Assessment.Subgroupcode, Assessment.srno";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, int(sizeof sql - 1), &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
    sqlite3_bind_int(st, 1, Report);
    int n = 0;
    QStringList texts;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        for (int c = 0; c < cols; ++c)
            texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    }
    sqlite3_finalize(st);
    *rows = n;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The second sheet of a saved final report: its rates, and the estimate sums its commits keep.
void finalSheet(qint32 transactionno)
{
    DbCon().execute(QStringLiteral("INSERT OR IGNORE INTO FinalSheet2 (Transactionno, intdep, Vat, Addtax) "
                                   "VALUES (?, 15, 18, 1)"),
                    {transactionno});
}

// The processor time this thread has used, in ms.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One commit: its time, and the part of it the thread spent on the processor (the rest waits
// for the disk's sync or for other processes).
struct Commit
{
    double ms = 0;
    double cpuMs = 0;
};

// The write-ahead log's salts: they change each time the log starts over from its beginning.
QByteArray logSalts(const QString& databasePath)
{
    QFile log(databasePath + QStringLiteral("-wal"));
    if (!log.open(QIODevice::ReadOnly) || !log.seek(16))
        return {};
    return log.read(8);
}

// A new estimate typed into a row's Estimate cell and ended with Enter, as the grid's
// editor commits it; the time until its events are handled.
Commit commitMs(AssessmentController& sheet, VeskGrid& grid, int row, int value)
{
    grid.setCurrentCell(row, AssessmentCol::Estimate);
    settle();
    QElapsedTimer timer;
    const double cpu = threadCpuMs();
    timer.start();
    grid.editCell();
    grid.setEditText(QString::number(value));
    sheet.setLastEditKey(KeyCode::Return);
    grid.finishEditing();
    settle();
    return {double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpu};
}

// Keeps the disk busy while it lives: 4 MB written to a file and synced, again and again.
class BusyDisk
{
public:
    explicit BusyDisk(const QString& path)
        : m_thread([this, file = path.toLocal8Bit()] {
              const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
              if (fd < 0)
                  return;
              const std::vector<char> block(4 << 20, 'x');
              while (!m_stop) {
                  if (::write(fd, block.data(), block.size()) < 0 || ::fdatasync(fd) != 0)
                      break;
                  if (::lseek(fd, 0, SEEK_CUR) > (256 << 20))
                      ::lseek(fd, 0, SEEK_SET);
              }
              ::close(fd);
              ::unlink(file.constData());
          })
    {
    }
    ~BusyDisk()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 15);
    BenchGoals goals(QStringLiteral("Assessment: loading a 500-line sheet and committing its cells"));

    test::TestProgramFolder folder;
    OfficeData office;
    office.reports = 150000;
    office.fill(folder.databasePath());
    folder.connect();
    office.fillAssessment(DbCon(), Report, Lines);
    finalSheet(Report);

    SavedMotorReport report(Report, QSize(1200, 760));
    MotorReport& window = report.window();
    window.C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
    settle();
    AssessmentController& sheet = window.assessment()->sheet();
    VeskGrid& grid = *window.assessment()->AssessmentGrid();
    goals.note(QStringLiteral("%1 reports; report %2 with %3 lines on its sheet (%4 grid rows)")
                   .arg(office.reports)
                   .arg(Report)
                   .arg(Lines)
                   .arg(grid.rows()));

    Connection own;
    own.open(folder.databasePath());
    sqlite3* raw = sqliteHandleOf(own.database());
    int rows = 0;
    plainRead(raw, &rows);
    if (rows != Lines) {
        std::fprintf(stderr, "the report holds %d lines, not %d\n", rows, Lines);
        return 2;
    }

    const PairedTimes load = alternate(
        runs,
        [&] {
            return timeMs([&] {
                sheet.Open_Assessment();
                sheet.Load_AssessmentGrid();
                settle();
            });
        },
        [&] { return plainRead(raw, &rows); });
    goals.note(
        QStringLiteral("load: sheet %1 ms, plain SQL %2 ms (medians of %3, the sheet's events included)")
            .arg(load.firstMedian(), 0, 'f', 2)
            .arg(load.secondMedian(), 0, 'f', 2)
            .arg(runs));
    goals.atMost(QStringLiteral("loading the sheet, window / plain SQL"), 1.0 / load.ratio(), 3);

    const auto commitGoals = [&](AssessmentController& on, VeskGrid& in, int lines, double limit) {
        for (const bool busy : {false, true}) {
            std::unique_ptr<BusyDisk> disk;
            if (busy)
                disk = std::make_unique<BusyDisk>(folder.databasePath() + QStringLiteral(".busy"));
            const QString how = busy ? QStringLiteral(", the disk busy") : QString();
            QList<double> commits;
            QList<double> cpu;
            Commit worstCommit;
            QByteArray salts = logSalts(folder.databasePath());
            int rounds = 0;
            double worstStart = 0; // of the commits that began the log anew
            int i = 0;
            for (; (i < Commits || rounds < LogRounds) && i < MostCommits; ++i) {
                const Commit c = commitMs(on, in, 1 + (i * 37) % lines, busy ? 5000 + i : 1000 + i);
                const QByteArray now = logSalts(folder.databasePath());
                if (now != salts) {
                    salts = now;
                    ++rounds;
                    worstStart = std::max(worstStart, c.ms);
                }
                commits << c.ms;
                cpu << c.cpuMs;
                if (c.ms > worstCommit.ms)
                    worstCommit = c;
            }
            const double worst = worstCommit.ms;
            goals.note(
                QStringLiteral("%1 lines%7, commit of an estimate: median %2 ms, worst %3 ms over %4 rows "
                               "(the log started over %8 times, those commits at most %9 ms); on the processor: "
                               "median %5 ms, the worst commit %6 ms")
                    .arg(lines)
                    .arg(median(commits), 0, 'f', 2)
                    .arg(worst, 0, 'f', 2)
                    .arg(i)
                    .arg(median(cpu), 0, 'f', 2)
                    .arg(worstCommit.cpuMs, 0, 'f', 2)
                    .arg(how)
                    .arg(rounds)
                    .arg(worstStart, 0, 'f', 2));
            // The worst below is only honest when the log filled and started over meanwhile.
            goals.atMost(QStringLiteral("starts of the log missing from the commits at %1 lines%2").arg(lines).arg(how),
                         std::max(0, LogRounds - rounds), 0);
            goals.below(QStringLiteral("committing a cell at %1 lines%2 (median)").arg(lines).arg(how),
                        median(commits), limit, QStringLiteral("ms"));
            goals.below(QStringLiteral("committing a cell at %1 lines%2 (worst)").arg(lines).arg(how), worst,
                        limit, QStringLiteral("ms"));
        }
    };
    commitGoals(sheet, grid, Lines, FrameMs);

    office.fillAssessment(DbCon(), LongReport, LongLines);
    finalSheet(LongReport);
    SavedMotorReport longReport(LongReport, QSize(1200, 760));
    longReport.window().C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
    settle();
    commitGoals(longReport.window().assessment()->sheet(),
                *longReport.window().assessment()->AssessmentGrid(), LongLines, LongSheetMs);
    return goals.finish();
}
