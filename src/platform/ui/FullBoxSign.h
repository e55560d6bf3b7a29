#pragma once

#include <QObject>

class QLineEdit;

namespace vesk {

// A text box that is full says so where it is typed into: a key its length limit refuses,
// or a paste it cuts, shows a tip at the box naming the limit, in place of dropping the
// characters unseen. The tip takes neither the focus nor the keys, covers no other field
// of the window and lets every click through.
class FullBoxSign : public QObject
{
    Q_OBJECT

public:
    // limit: the box's own maxLength when 0 (a validator's limit else).
    static void attach(QLineEdit& box, int limit = 0);
    static QString text(int maxLength);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FullBoxSign(QLineEdit& box, int limit);
    void showSign(int limit);
    bool coversAField(const QRect& area) const;

    QLineEdit* m_box;
    int m_limit;
};

} // namespace vesk
