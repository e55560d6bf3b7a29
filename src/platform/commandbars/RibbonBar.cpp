/*
 * Keeps the ribbon's tabs and its three fixed bars, and searches them by control id. The bars are
 * created with the ribbon as parent, so they live as long as it does. Both searches share one
 * recursive walk, whose order decides which control find returns.
 */
#include "platform/commandbars/RibbonBar.h"

namespace vesk {

RibbonBar::RibbonBar(const QString& title, CommandBars* owner, QObject* parent)
    : QObject(parent), m_title(title), m_owner(owner),
      m_systemMenu(new CommandBar(CommandBar::Kind::Popup, QStringLiteral("System"), owner, this)),
      m_tabRow(new CommandBar(CommandBar::Kind::ToolBar, QStringLiteral("Tab Row"), owner, this)),
      m_quickAccess(new CommandBar(CommandBar::Kind::ToolBar, QStringLiteral("Quick Access"), owner, this))
{
}

RibbonTab* RibbonBar::insertTab(int position, const QString& caption)
{
    auto* tab = new RibbonTab(0, caption, m_owner, this);
    // A position out of range appends: with three tabs, -1 and 9 both become 3.
    if (position < 0 || position > m_tabs.size())
        position = int(m_tabs.size());
    m_tabs.insert(position, tab);
    return tab;
}

RibbonTab* RibbonBar::tabById(int id) const
{
    for (RibbonTab* t : m_tabs)
        if (t->id() == id)
            return t;
    return nullptr;
}

namespace {

// A control comes before those nested in its own bar, at whatever depth.
void collect(const CommandBar* bar, int id, QList<CommandControl*>& out)
{
    for (CommandControl* c : bar->controls()) {
        if (c->id() == id)
            out.append(c);
        if (c->commandBar())
            collect(c->commandBar(), id, out);
    }
}

} // namespace

QList<CommandControl*> RibbonBar::findAll(int id) const
{
    QList<CommandControl*> out;
    collect(m_systemMenu, id, out);
    for (RibbonTab* t : m_tabs)
        for (RibbonGroup* g : t->groups())
            collect(g, id, out);
    collect(m_tabRow, id, out);
    collect(m_quickAccess, id, out);
    return out;
}

// With duplicate ids the system menu wins, then the tabs in order, the tab row and the
// quick-access bar.
CommandControl* RibbonBar::find(int id) const
{
    const QList<CommandControl*> all = findAll(id);
    return all.isEmpty() ? nullptr : all.first();
}

} // namespace vesk
