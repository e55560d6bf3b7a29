// Times the start-up to the main window shown, on an empty database and on one with
// 30,000 reports, and reads the peak memory of each start. Each start runs in a process
// of its own (this program, called with --child), so that the figures are those of a
// real start. The integrity check that every start runs is also timed on its own, on
// the database with 30,000 reports.
//
//   bench_startup [runs]

#include "ChildProcess.h"
#include "TestProgramFolder.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vesk;

namespace {

constexpr int ReportCount = 30000;
constexpr double TimeRatioGoal = 1.5;
constexpr double MemoryGoalMb = 150.0;

long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

int child(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // A message during the start would wait for a click: count it as a failed start.
    MessageBoxScript messages;
    QElapsedTimer timer;
    timer.start();
    if (Main() != 0 || !messages.shown().isEmpty()) {
        for (const ShownMessage& m : messages.shown())
            std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
        return 1;
    }
    QCoreApplication::processEvents();
    const bool shown = MainMenu::instance() && MainMenu::instance()->isVisible();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%.3f %ld\n", ms, peakRssKb());
    return shown ? 0 : 1;
}

void fillReports(const QString& path)
{
    Connection c;
    c.open(path);
    Transaction tx(c);
    static const char* kinds[] = {"FIN", "SPO", "RIN", "OPI", "INV", "MIS", "ENG", "FIR"};
    for (int i = 1; i <= ReportCount; ++i) {
        const QString kind = QString::fromLatin1(kinds[i % 8]);
        c.execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, ReportDate, Reportno, Reporttext, Shiftto, "
                                 "PolicyCode, PolicyNo, Claimno, INSURED, INSUREDADDRESS, inscompanys, Remark, CompID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                  {i, QStringLiteral("2025-%1-15").arg(i % 12 + 1, 2, 10, QLatin1Char('0')), i / 8 + 1,
                   QStringLiteral("MF-%1/2025").arg(i / 8 + 1), kind, i % 8 + 1,
                   QStringLiteral("POL/%1/2025").arg(i * 7), QStringLiteral("CLM-%1").arg(i),
                   QStringLiteral("Insured person number %1").arg(i),
                   QStringLiteral("House %1, Market Road, Some Town 400001").arg(i),
                   QStringLiteral("The Example General Insurance Co. Ltd."),
                   QStringLiteral("{\\rtf1\\ansi The vehicle was inspected at the workshop. Report %1.\\par}").arg(i)});
        if (kind == QLatin1String("FIN") || kind == QLatin1String("SPO"))
            c.execute(QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, chassisno, enginno) "
                                     "VALUES (?, ?, ?, ?)"),
                      {i, QStringLiteral("MH-12-AB-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                       QStringLiteral("CH%1").arg(i), QStringLiteral("EN%1").arg(i)});
    }
    tx.commit();
    c.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

struct Figures
{
    double medianMs;
    double peakMb;
};

Figures measure(const QString& home, int runs)
{
    QList<double> times;
    double peak = 0;
    for (int r = 0; r < runs; ++r) {
        const QList<QByteArray> out = bench::runSelf(home, {QStringLiteral("--child")}, 2, "start-up");
        times << out.at(0).toDouble();
        peak = std::max(peak, out.at(1).toDouble() / 1024.0);
    }
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), peak};
}

// The median time of SQLite's quick check of a database file, as a start runs it.
double quickCheckMs(const QString& path, int runs)
{
    QList<double> times;
    for (int r = 0; r < runs; ++r) {
        Connection c;
        c.open(path);
        QElapsedTimer timer;
        timer.start();
        Schema::checkIntegrity(c);
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// A program folder: the database and the images and help pages the main window loads.
void layOutFolder(const QTemporaryDir& dir)
{
    Schema::createDatabase(dir.filePath(QStringLiteral("Data/VireRava.mdb")));
    test::TestProgramFolder::installResources(dir.path());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    QTemporaryDir empty;
    QTemporaryDir full;
    layOutFolder(empty);
    layOutFolder(full);
    std::printf("Generating %d reports...\n", ReportCount);
    fillReports(full.filePath(QStringLiteral("Data/VireRava.mdb")));

    const double checkMs = quickCheckMs(full.filePath(QStringLiteral("Data/VireRava.mdb")), runs);
    const Figures e = measure(empty.path(), runs);
    const Figures f = measure(full.path(), runs);
    const double ratio = f.medianMs / e.medianMs;
    std::printf("start-up to main window (median of %d runs)\n", runs);
    std::printf("  empty database:       %8.1f ms   peak memory %6.1f MB\n", e.medianMs, e.peakMb);
    std::printf("  %d reports:        %8.1f ms   peak memory %6.1f MB\n", ReportCount, f.medianMs, f.peakMb);
    std::printf("  integrity check (quick_check) of the %d-report database: %6.1f ms\n", ReportCount, checkMs);
    std::printf("  time ratio %.2f (goal at most %.1f): %s\n", ratio, TimeRatioGoal,
                ratio <= TimeRatioGoal ? "met" : "NOT MET");
    const double peak = std::max(e.peakMb, f.peakMb);
    std::printf("  peak memory %.1f MB (goal under %.0f MB): %s\n", peak, MemoryGoalMb,
                peak < MemoryGoalMb ? "met" : "NOT MET");
    return ratio <= TimeRatioGoal && peak < MemoryGoalMb ? 0 : 1;
}
