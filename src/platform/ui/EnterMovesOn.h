#pragma once

#include <QObject>

class QLineEdit;

namespace vesk {

// Enter in a box moves the keyboard on to the next field, as Tab does, once the box has taken
// its text (a date box that refuses its date keeps the keyboard); no default button of the
// window is pressed by it.
class EnterMovesOn : public QObject
{
    Q_OBJECT

public:
    static void attach(QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterMovesOn(QLineEdit& box);

    QLineEdit* m_box;
    bool m_inBox = false; // the Enter is being handed to the box itself
    bool m_taken = false; // the box took its text on that Enter
};

} // namespace vesk
