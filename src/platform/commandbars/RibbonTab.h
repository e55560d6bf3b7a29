/*
 * Holds the caption, groups and enabled state of one ribbon tab, and signals a change of that
 * state to whoever displays the tab.
 */
#pragma once

#include "platform/commandbars/RibbonGroup.h"

#include <QList>
#include <QObject>

namespace vesk {

class CommandBars;

// A tab of the ribbon with its groups.
class RibbonTab : public QObject
{
    Q_OBJECT
public:
    RibbonTab(int id, const QString& caption, CommandBars* owner, QObject* parent = nullptr)
        : QObject(parent), m_id(id), m_caption(caption), m_owner(owner)
    {
    }

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    const QString& caption() const { return m_caption; }

    // Groups stay in the order of the calls, which is the order RibbonPage lays them out in.
    RibbonGroup* addGroup(const QString& caption, int id)
    {
        auto* group = new RibbonGroup(id, caption, m_owner, this);
        m_groups.append(group);
        return group;
    }
    const QList<RibbonGroup*>& groups() const { return m_groups; }

    // A tab out of use is shown greyed and cannot be chosen.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled)
    {
        // Setting the same value again emits nothing. The new value is stored before the signal,
        // so a slot that calls isEnabled already sees it.
        if (m_enabled == enabled)
            return;
        m_enabled = enabled;
        Q_EMIT enabledChanged(enabled);
    }

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    int m_id;
    QString m_caption;
    CommandBars* m_owner;
    QList<RibbonGroup*> m_groups;
    bool m_enabled = true;
};

} // namespace vesk
