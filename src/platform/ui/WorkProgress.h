#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace vesk {

// Shows that long work on the interface thread goes on: one of these is held for the work's
// length. Work that ends within showAfter() shows nothing; past it, a small window over the
// owner names the work and how far it is (steps of a total, or only that it runs when the
// total is 0), or the window's own progress bar shows the steps. From then on every step
// lets the windows paint; what the user types or clicks waits until the work ends.
// Progress held while another runs joins it: its window shows the inner work's label and
// steps, and the outer's again when the inner ends.
class WorkProgress
{
public:
    WorkProgress(QWidget* owner, const QString& label, int total = 0);
    // The steps shown on a bar of the window's own, shown while the work runs.
    WorkProgress(QProgressBar* bar, int total);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    void setLabel(const QString& label);
    void setTotal(int total);
    // `done` of the total.
    void step(int done);

    // For code deep inside long work that has no progress of its own to hold (a report's
    // formatting, a loop of a rule): keeps the innermost progress held on this thread
    // painted, with `done` of `total` when given. Without held progress it does nothing.
    static void pulse(int done = -1, int total = -1);

    // The window shown, null while none is (for tests, and for the joining progress).
    QDialog* window() const;

    static int showAfter();
    // Tests set 0, to see the progress of short work.
    static void setShowAfter(int milliseconds);

private:
    void update(bool force = false);
    void show();
    void apply();

    WorkProgress* m_outer;
    WorkProgress* m_host; // the outermost progress of a window, which this one joins; null for a bar
    QPointer<QWidget> m_owner;
    QPointer<QProgressBar> m_bar;
    QPointer<QDialog> m_window;
    QLabel* m_text = nullptr;
    QProgressBar* m_windowBar = nullptr;
    QString m_label;
    int m_total = 0;
    int m_done = 0;
    bool m_shown = false;
    bool m_barWasVisible = false;
    QElapsedTimer m_clock;
    QElapsedTimer m_sincePaint;
};

} // namespace vesk
