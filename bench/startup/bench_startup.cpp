// Times the start of the program until its load is finished under X11 (the main window painted,
// then the design fonts, the recent list, the due reminders and their pop-up, the auto-correct
// list and the database's quick check), against a minimal Qt Widgets program that shows one
// QMainWindow, to its first paint. Every start is a process of its own, timed from before it is
// started to its report; the sides run in turn, 31 starts of each unless the first argument
// names another number. The office holds 150,000 reports; beside it an
// empty database against an office of 30,000, the peak memory of each start, and the quick
// check alone. The starts measured against the goals are ordinary ones: each program folder
// was started and closed cleanly once before, so the unchanged file is not checked again. The
// start after an unclean end (the program killed once its load had finished), which checks the
// file, is shown beside them without a goal, and so is the start after a kill that left the
// program's own log beside the file.
//
//   xvfb-run -a bench_startup [runs]

#include "BenchGoals.h"
#include "HoldingChild.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr double BareRatioGoal = 2.0;
constexpr double DataRatioGoal = 1.05;
constexpr double MemoryGoalMb = 100.0;

// One side of the comparison: a program started on a program folder, with its figures.
struct Side
{
    Side(QString programFile, QString folder, QByteArray reportWord)
        : program(std::move(programFile)), home(std::move(folder)), word(std::move(reportWord))
    {
    }

    QString program;
    QString home;    // the program folder, empty for the bare program
    QByteArray word; // of the report line timed: "loaded " once the load is finished, "painted " at the first paint
    QList<double> mainMs;
    QList<double> paintedMs; // from main on to the first paint
    double peakMb = 0;

    // One start: wall time in ms from before the process starts to its report line. Killed,
    // the program ends there without closing its database.
    double start(const QString& configFolder, bool killed = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VESK_FIRST_PAINT_REPORT"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
        if (!home.isEmpty())
            env.insert(QStringLiteral("VESK_HOME"), home);
        QProcess p;
        p.setProcessEnvironment(env);
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        p.start(program, {});
        const auto reported = [&] {
            const qsizetype at = out.indexOf(word);
            return at >= 0 && out.indexOf('\n', at) > at;
        };
        while (!reported() && p.waitForReadyRead(60000))
            out += p.readAllStandardOutput();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (killed) {
            p.kill();
            p.waitForFinished(60000);
            if (!reported())
                fail(QStringLiteral("%1 did not report \"%2\" before it was killed: %3%4")
                         .arg(program, QString::fromLatin1(word.trimmed()), QString::fromLocal8Bit(out),
                              QString::fromLocal8Bit(p.readAllStandardError())));
            return ms;
        }
        p.waitForFinished(60000);
        out += p.readAllStandardOutput();
        const qsizetype at = out.indexOf(word);
        if (at < 0 || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            fail(QStringLiteral("%1 did not report \"%2\" (exit %3): %4%5")
                     .arg(program, QString::fromLatin1(word.trimmed()))
                     .arg(p.exitCode())
                     .arg(QString::fromLocal8Bit(out), QString::fromLocal8Bit(p.readAllStandardError())));
        // "loaded main=<ms> peak=<kB>"
        const QList<QByteArray> fields = out.mid(at).split('\n').first().split(' ');
        mainMs << fields.value(1).mid(5).toDouble();
        const qsizetype painted = out.indexOf("painted ");
        paintedMs << out.mid(painted).split('\n').first().split(' ').value(1).mid(5).toDouble();
        peakMb = std::max(peakMb, fields.value(2).mid(5).toDouble() / 1024.0);
        return ms;
    }

    [[noreturn]] static void fail(const QString& message)
    {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(message));
        std::exit(1);
    }
};

void layOutFolder(const QString& folder)
{
    Schema::createDatabase(folder + QStringLiteral("/Data/VireRava.mdb"));
    test::TestProgramFolder::installResources(folder);
}

// The office's reports, insurers, reminders and remarks, and its Recent file.
void fillOffice(const QString& folder, const OfficeData& office)
{
    qputenv("VESK_HOME", folder.toLocal8Bit());
    DbCon().open(folder + QStringLiteral("/Data/VireRava.mdb"));
    office.fill(DbCon());
    writeRecentFile(office.reports);
    DbCon().close();
    qunsetenv("VESK_HOME");
}

// The program's own connection, killed after about 6 MB of commits, the background checkpoint
// they started and one more commit: its log stays beside the file.
void leaveOwnLog(const QString& path)
{
    test::HoldingChild child([&path] {
        auto* c = new Connection; // let go of by the kill alone
        c->open(path);
        c->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS BenchKilledLog (k INTEGER PRIMARY KEY, pad BLOB)"));
        const int before = c->checkpointer()->checkpointsRun();
        for (int i = 0; i < 60; ++i)
            c->execute(QStringLiteral("INSERT OR REPLACE INTO BenchKilledLog VALUES (?, randomblob(100000))"), {i});
        // Killed once the checkpoints are done: after a kill in the middle of one the start keeps
        // copies of the file and the log and says so.
        int done = before;
        for (int still = 0; done == before || still < 100;) {
            QThread::msleep(2);
            const int now = c->checkpointer()->checkpointsRun();
            still = now == done ? still + 1 : 0;
            done = now;
        }
        c->execute(QStringLiteral("INSERT OR REPLACE INTO BenchKilledLog VALUES (60, randomblob(100000))"));
    });
    if (child.pid() <= 0)
        Side::fail(QStringLiteral("No log could be left beside %1.").arg(path));
}

double integrityCheckMs(const QString& path, int runs)
{
    QList<double> times;
    for (int r = 0; r < runs; ++r) {
        Connection c;
        c.open(path);
        times << timeMs([&] { Schema::checkIntegrity(c); });
    }
    return median(times);
}

QString figures(const QString& name, double wallMs, const Side& side)
{
    const double inMain = median(side.mainMs);
    return QStringLiteral("%1: %2 ms to the %3, %4 ms of it from main on (the first paint at %7 ms), %5 ms before; "
                          "peak %6 MB")
        .arg(name, -22)
        .arg(wallMs, 0, 'f', 1)
        .arg(side.word == "loaded " ? QStringLiteral("finished load") : QStringLiteral("painted window"))
        .arg(inMain, 0, 'f', 1)
        .arg(wallMs - inMain, 0, 'f', 1)
        .arg(side.peakMb, 0, 'f', 1)
        .arg(median(side.paintedMs), 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup measures the start under X11 and needs a display: "
                             "run it as xvfb-run -a bench_startup [runs]\n");
        return 2;
    }
    // This process only prepares the data; the starts it times are X11 programs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 31);

    QTemporaryDir emptyFolder;
    QTemporaryDir smallFolder;
    QTemporaryDir officeFolder;
    QTemporaryDir configFolder;
    OfficeData office;
    office.reports = 150000;
    OfficeData smallOffice;
    smallOffice.reports = 30000;
    layOutFolder(emptyFolder.path());
    layOutFolder(smallFolder.path());
    layOutFolder(officeFolder.path());
    std::printf("Generating offices of %d and %d reports...\n", office.reports, smallOffice.reports);
    std::fflush(stdout);
    fillOffice(officeFolder.path(), office);
    fillOffice(smallFolder.path(), smallOffice);

    const QByteArray loaded("loaded ");
    Side bare{QStringLiteral(VESK_BARE_PROGRAM), QString(), QByteArrayLiteral("painted ")};
    Side full{QStringLiteral(VESK_PROGRAM), officeFolder.path(), loaded};
    Side empty{QStringLiteral(VESK_PROGRAM), emptyFolder.path(), loaded};
    Side small{QStringLiteral(VESK_PROGRAM), smallFolder.path(), loaded};
    const QString config = configFolder.path();

    // Each program folder's first start checks its database; its clean end lets the next one leave
    // the check out.
    // Their times are not those of the starts measured, so they stay out of the figures shown;
    // their memory counts.
    for (Side* side : {&full, &empty, &small}) {
        side->start(config);
        side->mainMs.clear();
        side->paintedMs.clear();
    }
    BenchGoals goals(QStringLiteral("Start-up until the load is finished under X11 (medians of %1 runs)").arg(runs));
    const PairedTimes againstBare =
        alternate(runs, [&] { return bare.start(config); }, [&] { return full.start(config); });
    const PairedTimes againstEmpty =
        alternate(runs, [&] { return empty.start(config); }, [&] { return small.start(config); });

    goals.note(figures(QStringLiteral("bare QMainWindow"), againstBare.firstMedian(), bare));
    goals.note(figures(QStringLiteral("program, %1 reports").arg(office.reports), againstBare.secondMedian(), full));
    goals.note(figures(QStringLiteral("program, empty database"), againstEmpty.firstMedian(), empty));
    goals.note(figures(QStringLiteral("program, %1 reports").arg(smallOffice.reports), againstEmpty.secondMedian(), small));
    goals.atMost(QStringLiteral("program with the office's %1 reports against the bare program, time ratio")
                     .arg(office.reports),
                 againstBare.ratio(), BareRatioGoal);
    goals.below(QStringLiteral("peak memory of the program"), std::max({full.peakMb, small.peakMb, empty.peakMb}),
                MemoryGoalMb, QStringLiteral("MB"));
    goals.atMost(QStringLiteral("%1 reports against an empty database, time ratio").arg(smallOffice.reports),
                 againstEmpty.ratio(), DataRatioGoal);
    // Every start after a killed one checks the file: the first kill only prepares.
    Side unclean{QStringLiteral(VESK_PROGRAM), officeFolder.path(), loaded};
    unclean.start(config, true);
    QList<double> uncleanMs;
    for (int r = 0; r < runs; ++r)
        uncleanMs << unclean.start(config, true);
    goals.note(QStringLiteral("program, %1 reports, after an unclean end (checks the file): %2 ms to the finished load")
                   .arg(office.reports)
                   .arg(median(uncleanMs), 0, 'f', 1));
    // The same after a kill that left the program's own log beside the file, which the start
    // judges and applies.
    const QString officeDatabase = officeFolder.filePath(QStringLiteral("Data/VireRava.mdb"));
    QList<double> ownLogMs;
    for (int r = 0; r < runs; ++r) {
        leaveOwnLog(officeDatabase);
        ownLogMs << unclean.start(config, true);
    }
    goals.note(QStringLiteral("program, %1 reports, after a kill that left its own log: %2 ms to the finished load")
                   .arg(office.reports)
                   .arg(median(ownLogMs), 0, 'f', 1));
    goals.note(QStringLiteral("quick check of the %1-report database alone: %2 ms")
                   .arg(office.reports)
                   .arg(integrityCheckMs(officeFolder.filePath(QStringLiteral("Data/VireRava.mdb")), runs), 0, 'f', 1));
    return goals.finish();
}
