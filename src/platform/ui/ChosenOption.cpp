#include "platform/ui/ChosenOption.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

namespace vesk {

namespace {

// The options of the choice the option belongs to: its exclusive button group, else the
// exclusive options beside it under one parent.
QList<QRadioButton*> choiceOf(QRadioButton& option)
{
    QList<QRadioButton*> options;
    if (QButtonGroup* group = option.group()) {
        if (group->exclusive())
            for (QAbstractButton* b : group->buttons())
                if (auto* r = qobject_cast<QRadioButton*>(b))
                    options << r;
    } else if (option.autoExclusive() && option.parentWidget()) {
        for (QRadioButton* r : option.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive() && !r->group())
                options << r;
    }
    return options;
}

// Entered by Tab or Shift+Tab, an option not chosen hands the keyboard to the chosen one.
void enterChosen(QRadioButton& option, Qt::FocusReason reason)
{
    if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || option.isChecked())
        return;
    for (QRadioButton* chosen : choiceOf(option))
        if (chosen->isChecked() && chosen->isEnabled() && chosen->isVisible()) {
            chosen->setFocus(reason);
            return;
        }
}

} // namespace

bool ChosenOption::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::FocusIn) || m_passing)
        return false;
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (!option)
        return false;
    const QList<QRadioButton*> options = choiceOf(*option);
    if (options.size() < 2)
        return false;
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // Tab and Shift+Tab leave the choice whole, past its other options.
        m_passing = true;
        QObject* from = watched;
        for (qsizetype step = 0; step <= options.size(); ++step) {
            from->event(event);
            QWidget* now = QApplication::focusWidget();
            if (!options.contains(now) || now == from)
                break;
            from = now;
        }
        m_passing = false;
        // Passed straight into the next choice: entered there on its chosen option.
        if (auto* next = qobject_cast<QRadioButton*>(QApplication::focusWidget()); next && !options.contains(next))
            enterChosen(*next, key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier)
                                   ? Qt::BacktabFocusReason
                                   : Qt::TabFocusReason);
        return true;
    }
    enterChosen(*option, static_cast<QFocusEvent*>(event)->reason());
    return false;
}

} // namespace vesk
