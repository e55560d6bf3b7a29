#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace vesk {

// Calls back on every paint of a widget, before it is painted.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* widget, std::function<void()> seen) : m_seen(std::move(seen)) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_seen();
        return false;
    }

private:
    std::function<void()> m_seen;
};

} // namespace vesk
