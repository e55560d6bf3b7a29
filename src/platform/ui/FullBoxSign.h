#pragma once

#include <QObject>

class QLineEdit;

namespace vesk {

// A text box that is full says so where it is typed into: a key its length limit refuses
// shows a tip at the box naming the limit, in place of dropping the character unseen. The tip
// covers no other field of the window and lets every click through.
class FullBoxSign : public QObject
{
    Q_OBJECT

public:
    static void attach(QLineEdit& box);
    static QString text(int maxLength);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FullBoxSign(QLineEdit& box);
    void showSign();
    bool coversAField(const QRect& area) const;

    QLineEdit* m_box;
};

} // namespace vesk
