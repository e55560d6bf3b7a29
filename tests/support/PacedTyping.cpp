#include "PacedTyping.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace vesk::test {

QWidget* keyboardReceiver()
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    // A modal window shown takes the keyboard as the window system gives it the focus; the
    // windows it blocks take no key, whether or not its activation has been handled yet.
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && (!focus || focus->window() != modal))
        return modal->focusWidget() ? modal->focusWidget() : modal;
    return focus ? focus : QApplication::activeWindow();
}

namespace {

// One key of a burst typed ahead, handled in its turn among the program's queued events.
class QueuedKey : public QObject
{
public:
    explicit QueuedKey(char key) : m_key(key) {}

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (QWidget* to = keyboardReceiver())
            QTest::keyClick(to, m_key);
        deleteLater();
        return true;
    }

private:
    char m_key;
};

} // namespace

void typeAhead(const QString& text)
{
    for (const QChar c : text)
        QCoreApplication::postEvent(new QueuedKey(c.toLatin1()), new QEvent(QEvent::User));
}

QList<QPointer<QWidget>> typeAtPace(const QString& text, int msPerKey, const std::function<void()>& afterLastKey)
{
    QList<QPointer<QWidget>> receivers;
    QEventLoop loop;
    QTimer keys;
    keys.setInterval(msPerKey);
    qsizetype next = 0;
    // The keys come from the timer, so that a menu's own event loop does not stop them.
    QObject::connect(&keys, &QTimer::timeout, &loop, [&] {
        if (next == text.size()) {
            keys.stop();
            if (afterLastKey)
                afterLastKey();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            loop.quit();
            return;
        }
        QWidget* to = keyboardReceiver();
        receivers.append(to);
        if (to)
            QTest::keyClick(to, text.at(next).toLatin1());
        ++next;
    });
    keys.start();
    loop.exec();
    QCoreApplication::processEvents();
    return receivers;
}

} // namespace vesk::test
