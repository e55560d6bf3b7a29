#include "registers/ChosenOption.h"

#include <QFocusEvent>
#include <QRadioButton>

namespace vesk {

ChosenOption::ChosenOption(const QList<QRadioButton*>& options) : QObject(options.first()), m_options(options)
{
    for (QRadioButton* option : options)
        option->installEventFilter(this);
}

void ChosenOption::attach(const QList<QRadioButton*>& options)
{
    if (!options.isEmpty())
        new ChosenOption(options);
}

bool ChosenOption::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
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
