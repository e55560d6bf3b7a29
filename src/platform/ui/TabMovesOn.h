#pragma once

#include <QObject>

class QPlainTextEdit;

namespace vesk {

// A plain text box that is one field of a form: Tab and Shift+Tab move to the next and the
// previous field, Ctrl+Tab types a tab (taken before the window's own Ctrl+Tab while the box
// has the keyboard), as in the form's rich-text boxes.
class TabMovesOn : public QObject
{
    Q_OBJECT

public:
    static void attach(QPlainTextEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TabMovesOn(QPlainTextEdit& box);

    QPlainTextEdit* m_box;
};

} // namespace vesk
