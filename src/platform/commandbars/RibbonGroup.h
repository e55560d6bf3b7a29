#pragma once

#include "platform/commandbars/CommandBar.h"

namespace vesk {

// A group of a ribbon tab: a caption over a list of controls.
class RibbonGroup : public CommandBar
{
    Q_OBJECT
public:
    RibbonGroup(int id, const QString& caption, CommandBars* owner, QObject* parent = nullptr)
        : CommandBar(Kind::ToolBar, caption, owner, parent), m_id(id)
    {
    }

    int id() const { return m_id; }
    const QString& caption() const { return title(); }
    // The group's option control: the small button in the group's caption.
    const QString& optionTipText() const { return m_optionTip; }
    void setOptionTipText(const QString& tip) { m_optionTip = tip; }

private:
    int m_id;
    QString m_optionTip;
};

} // namespace vesk
