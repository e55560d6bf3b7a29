#pragma once

#include "platform/commandbars/StatusBar.h"

#include <QObject>
#include <QPointer>

class QProgressBar;
class QTimer;

namespace vesk {



// The save-progress display: activity, not progress. A run shows the pane and steps the
// bar by one every millisecond from where it stands to 100; then it puts the bar back to
// 50 and hides the pane. Stopping early leaves the bar where it is.
class SaveProgress : public QObject
{
    Q_OBJECT
public:
    explicit SaveProgress(QObject* parent = nullptr);

    // Makes the bar the pane's content, at value 50 and width 100, and hides the pane.
    void attach(StatusPane* pane, QProgressBar* bar);
    void show();
    void stop();
    void tick();

    bool isRunning() const;
    int value() const;
    QProgressBar* bar() const { return m_bar; }
    StatusPane* pane() const { return m_pane; }
    QTimer* timer() const { return m_timer; }

private:
    QTimer* m_timer;
    QPointer<StatusPane> m_pane;
    QPointer<QProgressBar> m_bar;
};

} // namespace vesk
