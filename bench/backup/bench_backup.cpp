// The database backup of an office's 1 GB database, taken while the program's connection is
// open (the file copied while held unchanged, the copy checked with its integrity check and put in the
// backup's place), against the physical limit of a verified copy: cp of the closed file plus
// SQLite's integrity check of that copy, in alternating runs on the real disk. The database is
// made once and kept (VESK_BENCH_BACKUP_DIR, else /tmp).
// Goals: the whole backup the user waits for, verified, at most 1.2 times cp plus the check
// (medians); the longest time the window's event loop waits between two progress steps, copy
// and check, at most 100 ms; beside it the longest wait of a thread that only waits, while cp
// runs, shows the machine's own delay under its load.
#include "BenchGoals.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/OnlineBackup.h"
#include "platform/db/Schema.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

// 1 GB; VESK_BENCH_BACKUP_MB makes a smaller database for a trial of the benchmark itself.
qint64 targetBytes()
{
    const qint64 mb = qEnvironmentVariableIntValue("VESK_BENCH_BACKUP_MB");
    return mb > 0 ? mb << 20 : qint64(1) << 30;
}

QString benchFolder()
{
    const QString dir = qEnvironmentVariable("VESK_BENCH_BACKUP_DIR", QStringLiteral("/tmp/vesk-bench-backup"));
    QDir().mkpath(dir);
    return dir;
}

// An office's reports, each final with an estimate's assessment lines, until the file holds 1 GB.
QString officeDatabase()
{
    const QString path = QDir(benchFolder()).filePath(QStringLiteral("VireRava.mdb"));
    if (QFileInfo(path).size() >= targetBytes() * 2)
        QFile::remove(path); // made for a larger trial
    if (QFileInfo(path).size() >= targetBytes())
        return path;
    std::printf("Making the %lld MB office database once in %s ...\n", targetBytes() >> 20, qPrintable(path));
    std::fflush(stdout);
    test::TestProgramFolder::makeDatabase(path);
    Connection db;
    Schema::openDatabase(db, path);
    OfficeData office;
    office.reports = 60000;
    office.fill(db);
    for (qint32 n = 1; n <= office.reports; ++n) {
        if (n % 3 == 0)
            continue; // spot reports have no assessment
        office.fillAssessment(db, n, 90);
        if (n % 500 == 1) {
            const qint64 bytes = db.scalar("PRAGMA page_count").toLongLong() * db.scalar("PRAGMA page_size").toLongLong();
            if (bytes >= targetBytes())
                break;
        }
    }
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    db.close();
    return path;
}

// The machine's own delay under its load, for the window's waits beside it: a thread that waits
// 10 ms at a time, as the backup's caller does, and its longest wait.
class WakeProbe
{
public:
    explicit WakeProbe(double& longestMs)
        : m_longestMs(longestMs), m_thread([this] {
              while (!m_stop) {
                  QElapsedTimer wait;
                  wait.start();
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  m_longestMs = std::max(m_longestMs, double(wait.nsecsElapsed()) / 1e6);
              }
          })
    {
    }
    ~WakeProbe()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    double& m_longestMs;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// SQLite's integrity check of a file, on a connection of its own.
void integrityCheck(const QString& path)
{
    Connection check;
    check.open(path);
    const QString result = check.scalar("PRAGMA integrity_check").toString();
    if (result != QStringLiteral("ok")) {
        std::fprintf(stderr, "the copy failed its integrity check: %s\n", qPrintable(result));
        std::exit(2);
    }
}

double copyWithCp(const QString& from, const QString& to)
{
    QFile::remove(to);
    ::sync();
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(QStringLiteral("cp"), {from, to}) != 0) {
        std::fprintf(stderr, "cp failed\n");
        std::exit(2);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 5);
    const QString source = officeDatabase();
    const QString folder = benchFolder();
    const QString copied = QDir(folder).filePath(QStringLiteral("copied.mdb"));
    const QString backup = QDir(folder).filePath(QStringLiteral("VireRavaBackup.mdb"));

    Connection db;
    Schema::openDatabase(db, source); // as the program holds it: open, in write-ahead log mode
    db.waitForCheck();
    std::printf("Database: %.0f MB, %d reports; %d runs each\n", double(QFileInfo(source).size()) / 1e6,
                db.scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), runs);

    double longestGapMs = 0;
    double machineWaitMs = 0; // a waiting thread's longest wait while cp runs
    QList<double> cpPart;     // ms of cp alone, the rest being the check of its copy
    double longestCopyGapMs = 0;
    double longestCheckGapMs = 0;
    QList<double> copyPart; // ms until the copy was whole in its file, the rest being its check, flush and rename
    const PairedTimes times = alternate(
        runs,
        [&] {
            QElapsedTimer timer;
            timer.start();
            {
                const WakeProbe probe(machineWaitMs);
                cpPart << copyWithCp(source, copied);
            }
            integrityCheck(copied);
            return double(timer.nsecsElapsed()) / 1e6;
        },
        [&] {
            QFile::remove(backup);
            ::sync();
            QElapsedTimer timer;
            QElapsedTimer gap;
            timer.start();
            gap.start();
            bool checking = false;
            OnlineBackup::run(db, backup, [&](OnlineBackup::Stage stage, int, int) {
                longestGapMs = std::max(longestGapMs, double(gap.nsecsElapsed()) / 1e6);
                double& inStage = stage == OnlineBackup::Stage::Checking ? longestCheckGapMs : longestCopyGapMs;
                inStage = std::max(inStage, double(gap.nsecsElapsed()) / 1e6);
                if (stage == OnlineBackup::Stage::Checking && !checking)
                    copyPart << double(timer.nsecsElapsed()) / 1e6;
                checking = stage == OnlineBackup::Stage::Checking;
                QApplication::processEvents();
                gap.restart();
            });
            return double(timer.nsecsElapsed()) / 1e6;
        });
    QFile::remove(copied);
    QFile::remove(backup);

    BenchGoals goals(QStringLiteral("Database backup of a %1 MB office database, verified (medians of %2 runs)")
                         .arg(QFileInfo(source).size() >> 20)
                         .arg(runs));
    const double cpMs = median(cpPart);
    const double copyMs = median(copyPart);
    goals.note(QStringLiteral("cp plus the integrity check of its copy %1 ms (cp %2 ms, the check %3 ms); the backup "
                              "%4 ms in all: its copy %5 ms, then its integrity check with the flush of the copy to "
                              "the disk beside it and the rename %6 ms")
                   .arg(times.firstMedian(), 0, 'f', 0)
                   .arg(cpMs, 0, 'f', 0)
                   .arg(times.firstMedian() - cpMs, 0, 'f', 0)
                   .arg(times.secondMedian(), 0, 'f', 0)
                   .arg(copyMs, 0, 'f', 0)
                   .arg(times.secondMedian() - copyMs, 0, 'f', 0));
    goals.note(QStringLiteral("longest wait of the event loop between progress steps: %1 ms copying, %2 ms checking; "
                              "beside it, the machine's own: a thread waiting 10 ms at a time while cp runs waited at "
                              "most %3 ms")
                   .arg(longestCopyGapMs, 0, 'f', 0)
                   .arg(longestCheckGapMs, 0, 'f', 0)
                   .arg(machineWaitMs, 0, 'f', 0));
    goals.atMost(QStringLiteral("the whole verified backup over cp plus the integrity check of its copy"), times.ratio(), 1.2);
    goals.atMost(QStringLiteral("the window's longest wait, copy and check"), longestGapMs, 100, QStringLiteral("ms"));
    return goals.finish();
}
