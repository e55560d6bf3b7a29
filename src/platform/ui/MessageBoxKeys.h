#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

namespace vesk {

// The keys a message box takes while it is open. A typist going on has not read it: it takes
// no key typed before it showed nor any in its first moments, nor any of a burst typed on over
// it until the typing pauses (its buttons still take a click), and the keys still on their way
// when it closes are typed into no other box.
class MessageBoxKeys : public QObject
{
    Q_OBJECT

public:
    // Watches the keys from now until it is gone; the box is shown afterwards.
    explicit MessageBoxKeys(QWidget& box);
    ~MessageBoxKeys() override;
    MessageBoxKeys(const MessageBoxKeys&) = delete;
    MessageBoxKeys& operator=(const MessageBoxKeys&) = delete;

    // After the box closed: the keys already typed are dropped, not given to another box.
    void dropKeysOnTheirWay();

    // How long a shown box takes no key, after it showed and after each key it dropped, in
    // milliseconds (half a second; a test sets it).
    static int pause();
    static void setPause(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takesKeys() const;

    QPointer<QWidget> m_box;
    bool m_shown = false;
    QElapsedTimer m_quiet; // since the box showed or last dropped a key
    bool m_closed = false;
};

} // namespace vesk
