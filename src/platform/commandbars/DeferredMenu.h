#pragma once

#include <QMenu>
#include <QPointer>

namespace vesk {

class CommandBar;

// The drop-down menu of a command bar, as buildMenu makes it, filled when it is first measured
// or shown rather than when its button is made: a ribbon holds many split buttons whose menus
// are seldom opened.
class DeferredMenu : public QMenu
{
    Q_OBJECT
public:
    DeferredMenu(CommandBar* bar, QWidget* parent);

    // Fills the menu now when it has not been filled yet.
    void ensureFilled();
    bool isFilled() const { return m_filled; }

    QSize sizeHint() const override;

private:
    QPointer<CommandBar> m_bar;
    bool m_filled = false;
};

} // namespace vesk
