#pragma once

#include "platform/commandbars/CommandBar.h"

namespace vesk {

// A group of a ribbon tab: a caption over a list of controls, and the group's option button
// (the small launcher in its caption), which shows only when asked to.
class RibbonGroup : public CommandBar
{
    Q_OBJECT
public:
    RibbonGroup(int id, const QString& caption, CommandBars* owner, QObject* parent = nullptr)
        : CommandBar(Kind::ToolBar, caption, owner, parent),
          m_id(id), m_option(new CommandControl(ControlKind::Button, 0, QString(), owner, this))
    {
    }

    int id() const { return m_id; }
    const QString& caption() const { return title(); }

    CommandControl* optionButton() const { return m_option; }
    bool showOptionButton() const { return m_showOption; }
    void setShowOptionButton(bool show) { m_showOption = show; }

private:
    int m_id;
    CommandControl* m_option;
    bool m_showOption = false;
};

} // namespace vesk
