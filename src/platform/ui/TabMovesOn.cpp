/*
 * Tab leaves the plain text box for the next field, and Ctrl+Tab types a tab into it, through an
 * event filter the box owns. The filter sits on the box throughout and also on the application
 * from focus-in to focus-out or hiding, since Qt asks application filters before the receiver's
 * own.
 */
#include "TabMovesOn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace vesk {

void TabMovesOn::attach(QPlainTextEdit& box)
{
    box.setTabChangesFocus(true);
    box.installEventFilter(new TabMovesOn(box));
}

TabMovesOn::TabMovesOn(QPlainTextEdit& box) : QObject(&box), m_box(&box)
{
}

bool TabMovesOn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box) {
        // While the box has the keyboard this filter goes before every other of the program.
        if (event->type() == QEvent::FocusIn)
            qApp->installEventFilter(this);
        else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
            qApp->removeEventFilter(this);
    }
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) && m_box->hasFocus() &&
        !m_box->isReadOnly()) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            // ShortcutOverride is accepted without typing: the key then arrives as a KeyPress, not
            // a shortcut, and the tab is typed once.
            if (event->type() == QEvent::KeyPress)
                m_box->textCursor().insertText(QStringLiteral("\t"));
            event->accept();
            return true;
        }
    }
    return false;
}

} // namespace vesk
