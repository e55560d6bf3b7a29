#pragma once

#include "platform/commandbars/ControlWidgets.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QStackedWidget;
class QTabBar;
class QToolButton;
class QHBoxLayout;

namespace vesk {

class CommandBars;
class KeyTipOverlay;
class RibbonLookStyle;
class RibbonPage;

// Shows the ribbon of a window's command bars: the system button, the quick-access bar and
// the tabs in the top row with the tab-row controls at its right end, and the groups of the
// chosen tab below. A change of the bars' layout rebuilds it once, when it is next shown or
// asked for its parts; a tab's groups are built when the tab is first shown. It asks for
// every control's state on a short idle timer.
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
    QTabBar* tabBar() const;
    // The page of the groups of the current tab.
    RibbonPage* currentPage() const;
    // The page of the tab when it has been shown, null otherwise.
    RibbonPage* builtPage(int index) const;
    // The widget showing the control with the id on the current tab, the top row included.
    QWidget* controlWidget(int id) const;
    // The top row: system button, quick-access bar, tabs and tab-row controls.
    QWidget* topRow() const;

    // Builds the widgets now when the bars changed since they were built.
    void ensureBuilt() const;
    // How often the widgets were built (start-up builds them once).
    int buildCount() const { return m_buildCount; }
    KeyTipOverlay* keyTips() const { return m_keyTips; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void styleChanged(const QString& name);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutChanged();
    void rebuild();
    void applyLook();
    void applyPalettes();
    void applyFont();
    void showPage(int index);
    void setTabInUse(int index, bool enabled);

    QPointer<CommandBars> m_bars;
    QToolButton* m_systemButton = nullptr;
    QWidget* m_topRow = nullptr;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    QList<RibbonPage*> m_pageOfTab; // null for a tab not shown yet
    ControlSizes m_sizes;
    int m_minimumPageHeight = 0;
    KeyTipOverlay* m_keyTips = nullptr;
    RibbonLookStyle* m_lookStyle = nullptr; // the look of the buttons and tabs, owned
    QString m_style;
    bool m_dirty = true;
    int m_buildCount = 0;
};

} // namespace vesk
