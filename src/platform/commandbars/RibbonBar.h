#pragma once

#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/RibbonTab.h"

#include <QList>
#include <QObject>

namespace vesk {

// The ribbon: a system button with its menu, tabs with groups, the controls of the tab row
// and the quick-access bar.
class RibbonBar : public QObject
{
    Q_OBJECT
public:
    RibbonBar(const QString& title, CommandBars* owner, QObject* parent = nullptr);

    const QString& title() const { return m_title; }
    CommandBars* owner() const { return m_owner; }

    int systemButtonImage() const { return m_systemImage; }
    void setSystemButtonImage(int id) { m_systemImage = id; }
    const QString& systemButtonCaption() const { return m_systemCaption; }
    void setSystemButtonCaption(const QString& caption) { m_systemCaption = caption; }
    CommandBar* systemMenu() const { return m_systemMenu; }

    RibbonTab* insertTab(int position, const QString& caption);
    const QList<RibbonTab*>& tabs() const { return m_tabs; }
    RibbonTab* tabById(int id) const;

    // Controls standing in the tab row (an "Options" pop-up at its right end, say).
    CommandBar* tabRowControls() const { return m_tabRow; }
    CommandBar* quickAccess() const { return m_quickAccess; }

    // The first control with the id anywhere in the ribbon.
    CommandControl* find(int id) const;
    QList<CommandControl*> findAll(int id) const;

    int dockingFlags() const { return m_dockingFlags; }
    void setDockingFlags(int flags) { m_dockingFlags = flags; }

private:
    QString m_title;
    CommandBars* m_owner;
    int m_systemImage = 0;
    QString m_systemCaption;
    CommandBar* m_systemMenu;
    CommandBar* m_tabRow;
    CommandBar* m_quickAccess;
    QList<RibbonTab*> m_tabs;
    int m_dockingFlags = 0;
};

} // namespace vesk
