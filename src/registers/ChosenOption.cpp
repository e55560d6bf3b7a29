/*
 * One event filter serves all the radio buttons of a choice and steers the keyboard focus between
 * them. A Tab key is replayed from option to option until the focus is outside the choice. Focus
 * that arrives by Tab on an unchecked option is handed to the checked one. m_passing keeps this
 * second rule from pulling the focus back during the first.
 */
#include "registers/ChosenOption.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace vesk {

ChosenOption::ChosenOption(const QList<QRadioButton*>& options) : QObject(options.first()), m_options(options)
{
    for (QRadioButton* option : options)
        option->installEventFilter(this);
}

void ChosenOption::attach(const QList<QRadioButton*>& options)
{
    // The first option owns the filter and deletes it; an empty list has no first option to own
    // it.
    if (!options.isEmpty())
        new ChosenOption(options);
}

bool ChosenOption::isOption(const QWidget* widget) const
{
    return std::find(m_options.cbegin(), m_options.cend(), widget) != m_options.cend();
}

bool ChosenOption::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // Tab and Shift+Tab leave the choice whole, past its other options.
        m_passing = true;
        QObject* from = watched;
        // The key goes straight to the option's event(), public only through QObject, so it does
        // not come back through this filter. The step limit ends the walk should the focus circle
        // among the options.
        for (qsizetype step = 0; step <= m_options.size(); ++step) {
            static_cast<QObject*>(from)->event(event);
            QWidget* now = QApplication::focusWidget();
            if (!isOption(now) || now == from)
                break;
            from = now;
        }
        m_passing = false;
        return true;
    }
    if (event->type() != QEvent::FocusIn || m_passing)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* entered = static_cast<QRadioButton*>(watched);
    if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || entered->isChecked())
        return false;
    for (QRadioButton* option : std::as_const(m_options))
        if (option->isChecked() && option->isEnabled() && option->isVisible()) {
            option->setFocus(reason);
            break;
        }
    return false;
}

} // namespace vesk
