#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>

namespace vesk::test {

// Runs the steps on the modal window of type T as soon as it is the active modal window
// (the code under test is then inside its exec), and closes it afterwards when the steps
// left it open, also after a failed check, so the test goes on. seen tells that it came.
template <class T> void whenModalShown(QObject* owner, bool& seen, std::function<void(T&)> steps)
{
    seen = false;
    auto* timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, steps, &seen] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            seen = true;
            steps(*window);
            if (window->isVisible())
                window->reject();
        }
    });
    timer->start();
}

} // namespace vesk::test
