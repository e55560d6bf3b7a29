/*
 * Keeps an ordered list of controls, which the bar owns, and announces changes made through add
 * and clear.
 */
#include "platform/commandbars/CommandBar.h"

#include "platform/commandbars/GalleryItems.h"

namespace vesk {

CommandBar::CommandBar(Kind kind, const QString& title, CommandBars* owner, QObject* parent)
    : QObject(parent), m_kind(kind), m_title(title), m_owner(owner)
{
}

CommandControl* CommandBar::addControl(ControlKind kind, int id, const QString& caption, int before)
{
    return add(new CommandControl(kind, id, caption, m_owner), before);
}

CommandControl* CommandBar::add(CommandControl* control, int before)
{
    control->setParent(this);
    // Any position outside the list, such as the default -1, means the end.
    if (before >= 0 && before < m_controls.size())
        m_controls.insert(before, control);
    else
        m_controls.append(control);
    Q_EMIT controlsChanged();
    return control;
}

void CommandBar::clear()
{
    // Pointers to the bar's controls are dead from here on, before controlsChanged is emitted.
    qDeleteAll(m_controls);
    m_controls.clear();
    Q_EMIT controlsChanged();
}

CommandControl* CommandBar::find(int id) const
{
    for (CommandControl* c : m_controls) {
        if (c->id() == id)
            return c;
        // Searched depth first: a match in this control's drop-down wins over a later control of
        // this bar.
        if (c->commandBar())
            if (CommandControl* inner = c->commandBar()->find(id))
                return inner;
    }
    return nullptr;
}

} // namespace vesk
