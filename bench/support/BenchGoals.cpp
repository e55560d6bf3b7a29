/*
 * Prints a benchmark's figures line by line, keeps count of the goals missed and turns that count
 * into the exit code; free functions beside it time work and read the process's memory.
 * alternate() gathers the times of two sides, PairedTimes reduces them through median(), and a
 * benchmark hands the resulting ratio to atMost() or below(), which both end in goal(). finish()
 * reads the counters goal() has raised, so it belongs after the last goal. Output is flushed as it
 * is written, so it shows up during long runs even through a pipe.
 */
#include "BenchGoals.h"

#include "app/FirstPaintReport.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace vesk::bench {

BenchGoals::BenchGoals(QString title)
    : m_title(std::move(title))
{
    std::printf("%s\n", qPrintable(m_title));
    std::fflush(stdout);
}

void BenchGoals::goal(const QString& what, double figure, const QString& relation, double goalValue,
                      const QString& unit, bool met)
{
    ++m_goals;
    if (!met)
        ++m_missed;
    const QString u = unit.isEmpty() ? QString() : u' ' + unit;
    // The figure is rounded for print only; the comparison used the full value. 3.004 against at
    // most 3 prints as 3.00 and NOT MET.
    std::printf("  %s %.2f%s (goal %s %g%s): %s\n", qPrintable(what), figure, qPrintable(u), qPrintable(relation),
                goalValue, qPrintable(u), met ? "met" : "NOT MET");
    std::fflush(stdout);
}

// A figure equal to the goal meets it here but not in below(). NaN misses both, since its
// comparisons are false.
void BenchGoals::atMost(const QString& what, double figure, double goalValue, const QString& unit)
{
    goal(what, figure, QStringLiteral("at most"), goalValue, unit, figure <= goalValue);
}

void BenchGoals::below(const QString& what, double figure, double goalValue, const QString& unit)
{
    goal(what, figure, QStringLiteral("under"), goalValue, unit, figure < goalValue);
}

void BenchGoals::note(const QString& line)
{
    std::printf("  %s\n", qPrintable(line));
    std::fflush(stdout);
}

int BenchGoals::finish() const
{
    if (m_missed == 0)
        std::printf("%s: all %d goals met\n", qPrintable(m_title), m_goals);
    else
        std::printf("%s: %d of %d goals NOT MET\n", qPrintable(m_title), m_missed, m_goals);
    std::fflush(stdout);
    return m_missed == 0 ? 0 : 1;
}

// Takes its own copy of the list, so sorting leaves the caller's run order alone.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // Five values give index 2; four give the mean of indexes 1 and 2.
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double PairedTimes::ratio() const
{
    const double a = firstMedian();
    // Without runs the first median is 0, and the result is 0 instead of a division by zero.
    return a > 0 ? secondMedian() / a : 0;
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

PairedTimes alternate(int runs, const std::function<double()>& first, const std::function<double()>& second)
{
    PairedTimes times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        double own = first();
        // A negative return means the side has no figure of its own, so the wall time counts.
        times.first << (own >= 0 ? own : double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        own = second();
        times.second << (own >= 0 ? own : double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

double peakRssMb()
{
    const long kb = FirstPaintReport::peakResidentKb();
    // The unknown value is passed on as -1 before the division could turn it into a small
    // fraction.
    return kb < 0 ? -1 : double(kb) / 1024.0;
}

void resetPeakRss()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // If the file cannot be opened, the old peak simply stays.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

int runsFromArgs(int argc, char** argv, int fallback)
{
    if (argc > 1) {
        // Text that is no number becomes 0, so it falls back to the default just as 0 and negative
        // counts do.
        const int n = QByteArray(argv[1]).toInt();
        if (n > 0)
            return n;
    }
    return fallback;
}

} // namespace vesk::bench
