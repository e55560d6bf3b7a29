/*
 * Shows how far a long work on the interface thread has come, on a given bar or in a window that
 * appears once the work has lasted a while. Works nest as a chain from innermost outwards, so they
 * must end in the reverse order of their start. One without a bar borrows the window of an outer
 * one without a bar, its host. Progress goes through update, which decides on showing, writes the
 * values and lets Qt paint.
 */
#include "platform/ui/WorkProgress.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

namespace vesk {

namespace {

int showAfterMs = 400;
// Painting more often than this would cost the work more than it shows.
constexpr qint64 PaintEveryMs = 40;

WorkProgress* innermost = nullptr; // the interface thread's

bool onInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QWidget* windowOver(QWidget* owner)
{
    QWidget* window = owner ? owner->window() : nullptr;
    if (window && window->isVisible())
        return window;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

WorkProgress::WorkProgress(QWidget* owner, const QString& label, int total)
    : m_outer(nullptr), m_host(nullptr), m_owner(owner), m_label(label), m_total(qMax(0, total))
{
    // The clock stays unstarted off the interface thread, and update and the destructor then do
    // nothing.
    if (!onInterfaceThread())
        return;
    m_outer = innermost;
    // At most one work in the chain matches, as those without a bar begun inside it have it as
    // their host.
    for (WorkProgress* p = m_outer; p; p = p->m_outer)
        if (!p->m_bar && !p->m_host)
            m_host = p;
    innermost = this;
    m_clock.start();
    m_sincePaint.start();
    if (m_host)
        update(true);
}

WorkProgress::WorkProgress(QProgressBar* bar, int total)
    : m_outer(nullptr), m_host(nullptr), m_bar(bar), m_total(qMax(0, total))
{
    if (!onInterfaceThread())
        return;
    m_outer = innermost;
    innermost = this;
    m_clock.start();
    m_sincePaint.start();
}

WorkProgress::~WorkProgress()
{
    if (!m_clock.isValid())
        return;
    innermost = m_outer;
    if (m_host) {
        // The host's own label and steps go back on the window the inner work wrote over.
        m_host->apply();
        return;
    }
    if (m_bar && m_shown)
        m_bar->setVisible(m_barWasVisible);
    if (!m_bar && m_shown) {
        delete m_window;
        QApplication::restoreOverrideCursor();
    }
}

void WorkProgress::setLabel(const QString& label)
{
    m_label = label;
    update(true);
}

void WorkProgress::setTotal(int total)
{
    if (m_total == qMax(0, total))
        return;
    m_total = qMax(0, total);
    update(true);
}

void WorkProgress::step(int done)
{
    m_done = done;
    update();
}

void WorkProgress::pulse(int done, int total)
{
    if (!onInterfaceThread() || !innermost)
        return;
    // A negative argument leaves the value as it was.
    if (total >= 0)
        innermost->m_total = total;
    if (done >= 0)
        innermost->m_done = done;
    innermost->update();
}

QDialog* WorkProgress::window() const
{
    return m_host ? m_host->window() : m_window.data();
}

int WorkProgress::showAfter()
{
    return showAfterMs;
}

void WorkProgress::setShowAfter(int milliseconds)
{
    showAfterMs = qMax(0, milliseconds);
}

void WorkProgress::update(bool force)
{
    if (!m_clock.isValid())
        return;
    WorkProgress& shower = m_host ? *m_host : *this;
    if (!shower.m_shown) {
        // The host's clock counts: with 400 ms, an inner work begun 390 ms into its host has the
        // window up on an update 10 ms later.
        if (shower.m_clock.elapsed() < showAfterMs)
            return;
        shower.show();
        force = true;
    }
    apply();
    if (!force && m_sincePaint.elapsed() < PaintEveryMs)
        return;
    // Keys and clicks stay queued, but timers and queued calls run here, inside the caller's step
    // or setLabel.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sincePaint.restart();
}

void WorkProgress::show()
{
    m_shown = true;
    if (m_bar) {
        // isHidden tells the bar's own state even while its window is not on screen; the
        // destructor restores it.
        m_barWasVisible = !m_bar->isHidden();
        m_bar->show();
        return;
    }
    m_window = new QDialog(windowOver(m_owner), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_window->setObjectName(QStringLiteral("WorkProgress"));
    m_window->setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(m_window);
    m_text = new QLabel(m_window);
    m_text->setObjectName(QStringLiteral("WorkProgressLabel"));
    m_windowBar = new QProgressBar(m_window);
    m_windowBar->setObjectName(QStringLiteral("WorkProgressBar"));
    layout->addWidget(m_text);
    layout->addWidget(m_windowBar);
    m_window->setMinimumWidth(340);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_window->show();
}

// Puts this work's label and steps on the bar or window that shows them.
void WorkProgress::apply()
{
    if (m_bar) {
        // A total of 0 gives the range 0 to 0, which Qt draws as a busy bar; otherwise 12 steps
        // done of 10 show as 10.
        m_bar->setRange(0, m_total);
        m_bar->setValue(qBound(0, m_done, m_total));
        return;
    }
    WorkProgress& shower = m_host ? *m_host : *this;
    if (!shower.m_window)
        return;
    shower.m_text->setText(m_label);
    shower.m_windowBar->setRange(0, m_total);
    shower.m_windowBar->setValue(m_total > 0 ? qBound(0, m_done, m_total) : 0);
}

} // namespace vesk
