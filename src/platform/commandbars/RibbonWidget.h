#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;
class QTabBar;
class QToolButton;
class QHBoxLayout;

namespace vesk {

class CommandBars;
class KeyTipOverlay;

// Shows the ribbon of a window's command bars: the system button, the quick-access bar and
// the tabs in the top row with the tab-row controls at its right end, and the groups of the
// chosen tab below. It is rebuilt whenever the bars' layout changes, and asks for every
// control's state on a short idle timer.
class RibbonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonWidget(CommandBars* bars, QWidget* parent = nullptr);

    // The colour scheme by the base name of a style file: "" or "Blue", "Black", "Silver", "Aqua".
    void setStyleName(const QString& name);
    const QString& styleName() const { return m_style; }

    int currentTab() const;
    void setCurrentTab(int index);
    QTabBar* tabBar() const { return m_tabs; }
    // The widget showing the control with the id on the current tab, the top row included.
    QWidget* controlWidget(int id) const;

    void rebuild();
    KeyTipOverlay* keyTips() const { return m_keyTips; }

private:
    void applyLook();
    QWidget* buildGroup(class RibbonGroup* group, QWidget* parent);

    QPointer<CommandBars> m_bars;
    QToolButton* m_systemButton = nullptr;
    QWidget* m_topRow = nullptr;
    QHBoxLayout* m_quickAccess = nullptr;
    QHBoxLayout* m_tabRowRight = nullptr;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    KeyTipOverlay* m_keyTips = nullptr;
    QString m_style;
};

} // namespace vesk
