/*
 * Drives a bar in a status-bar pane from a 1 ms timer: attach() supplies pane and bar, show()
 * starts the ticks, and tick() advances the bar until it ends the run itself through stop().
 */
#include "app/SaveProgress.h"

#include "platform/commandbars/StatusBar.h"

#include <QProgressBar>
#include <QTimer>

namespace vesk {

SaveProgress::SaveProgress(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &SaveProgress::tick);
}

void SaveProgress::attach(StatusPane* pane, QProgressBar* bar)
{
    m_pane = pane;
    m_bar = bar;
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    bar->setValue(50);
    pane->setContent(bar);
    pane->setPaneWidth(100);
    pane->setPaneVisible(false);
}

void SaveProgress::show()
{
    if (m_pane)
        m_pane->setPaneVisible(true);
    if (!m_timer->isActive())
        m_timer->start();
}

void SaveProgress::stop()
{
    m_timer->stop();
    if (m_pane)
        m_pane->setPaneVisible(false);
}

void SaveProgress::tick()
{
    // The bar may have been deleted, which clears the QPointer; without a bar no tick could end
    // the run.
    if (!m_bar) {
        m_timer->stop();
        return;
    }
    m_bar->setValue(m_bar->value() + 1);
    // From 50, the fiftieth tick reaches 100; going back to 50 here readies the next run.
    if (m_bar->value() > 99) {
        m_bar->setValue(50);
        stop();
    }
}

bool SaveProgress::isRunning() const
{
    return m_timer->isActive();
}

int SaveProgress::value() const
{
    return m_bar ? m_bar->value() : 0;
}

} // namespace vesk
