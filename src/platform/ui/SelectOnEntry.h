#pragma once

#include <QObject>

class QLineEdit;

namespace vesk {

// A box whose text is one whole (a date, a folder) is entered with it selected, so that what
// is typed replaces it: when it gets the focus, however it comes (the window opening, Tab,
// a click, a message box closing), and wherever a click lands in it. Once typing has begun,
// clicks place the caret to mend what was typed.
class SelectOnEntry : public QObject
{
    Q_OBJECT

public:
    static void attach(QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SelectOnEntry(QLineEdit& box);

    QLineEdit* m_box;
    bool m_pressedShown = false; // the press landed on the box's own text
};

} // namespace vesk
