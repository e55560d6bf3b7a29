#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace vesk::bench {

// The goals of one benchmark: each is printed with its figure and "met" or "NOT MET";
// exitCode() is non-zero when any goal was missed.
class BenchGoals
{
public:
    explicit BenchGoals(QString title);

    // "time ratio 1.32 (goal at most 1.5): met"
    void atMost(const QString& what, double figure, double goal, const QString& unit = QString());
    void below(const QString& what, double figure, double goal, const QString& unit = QString());
    // A line of figures that is no goal.
    void note(const QString& line);

    bool allMet() const { return m_missed == 0; }
    // Prints the summary line and gives the process's exit code.
    int finish() const;

private:
    void goal(const QString& what, double figure, const QString& relation, double goal, const QString& unit, bool met);

    QString m_title;
    int m_goals = 0;
    int m_missed = 0;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(QList<double> values);

struct PairedTimes
{
    QList<double> first;  // ms
    QList<double> second; // ms
    double firstMedian() const { return median(first); }
    double secondMedian() const { return median(second); }
    double ratio() const; // second's median over first's
};

// Runs the two sides in turn, first, second, first, second, ..., `runs` times each, and
// times every run in milliseconds; a side may return its own figure (>= 0) instead of its
// wall time, e.g. one measured in a child process.
PairedTimes alternate(int runs, const std::function<double()>& first, const std::function<double()>& second);

// Wall time of one call, in milliseconds.
double timeMs(const std::function<void()>& work);

// The peak resident memory of this process so far (VmHWM), in MB; -1 when unknown.
double peakRssMb();
// Starts the peak resident memory anew from the memory resident now (Linux's clear_refs).
void resetPeakRss();
// The resident memory of this process now (VmRSS), in MB; -1 when unknown.
double residentMb();

// The run count from the command line's first argument, else the default.
int runsFromArgs(int argc, char** argv, int fallback);

} // namespace vesk::bench
