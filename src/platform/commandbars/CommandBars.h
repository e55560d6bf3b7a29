#pragma once

#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/ImageManager.h"
#include "platform/commandbars/RibbonBar.h"
#include "platform/commandbars/StatusBar.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QShortcut;
class QWidget;

// platform/commandbars, the command-bars kit: the model (CommandBars, RibbonBar, RibbonTab,
// RibbonGroup, CommandBar, CommandControl, GalleryItems) and the widgets that show it
// (RibbonWidget, RibbonPage, RibbonGroupBox, ControlWidgets, MenuBuilder, DeferredMenu,
// GalleryComboBox, ColorSelector, KeyTipOverlay with KeyTipAssigner). A layout change marks the
// widgets stale; they are rebuilt once, when next shown. ImageManager holds the images by id,
// size and density (name@2x and name_16 beside name), read by their headers at registration and
// decoded on first use (ImageReadAhead, DeferredIconEngine). Also StatusBar, PopupControl,
// CustomizeDialog, CommandBarsState (the bars' state as XML of its own; drop-downs at most
// MaxNesting deep), RibbonLook and RibbonLookStyle (Blue, Black, Silver, Aqua) and BarLook.
// Uses: core.

namespace vesk {



// The command bars of one window: its ribbon, named pop-up bars, context menus, the
// status bar, the image list and the key bindings. Every control, binding and menu item
// raises executed() with the control; the window answers update() to keep ticks current.
class CommandBars : public QObject
{
    Q_OBJECT
public:
    explicit CommandBars(QWidget* host);
    ~CommandBars() override;

    QWidget* host() const { return m_host; }

    RibbonBar* addRibbonBar(const QString& title);
    RibbonBar* ribbonBar() const { return m_ribbon; }
    // A named bar: a plain pop-up, a gallery pop-up, a context menu or a mini toolbar.
    CommandBar* addCommandBar(const QString& name, CommandBar::Kind kind);
    const QList<CommandBar*>& commandBars() const { return m_bars; }
    CommandBar* commandBar(const QString& name) const;
    // Removes every bar, the ribbon included.
    void clear();

    ImageManager& images() { return m_images; }
    const ImageManager& images() const { return m_images; }

    StatusBar* statusBar() const { return m_statusBar; }
    void setStatusBar(StatusBar* bar) { m_statusBar = bar; }

    void addKeyBinding(const QKeySequence& keys, int id);
    int keyBindingCount() const { return int(m_bindings.size()); }

    // Raises the command of a control, or of a bare id (key bindings).
    void execute(CommandControl* control);
    void execute(int id);
    // Asks the window for the current state of one control, or of every control.
    void update(CommandControl* control);
    void updateAll();

    // The list of commands of the customisation dialog; customize() raises customization().
    CommandBar* customizeList() const { return m_customize; }
    void customize();

    // Look and layout.
    bool autoResizeIcons() const { return m_autoResizeIcons; }
    void setAutoResizeIcons(bool on) { m_autoResizeIcons = on; }
    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool on);
    int fontHeight() const { return m_fontHeight; }
    void setFontHeight(int height);
    bool animation() const { return m_animation; }
    void setAnimation(bool on) { m_animation = on; }
    void recalcLayout();

    // The state of the bars (controls included) as an XML document of the kit's own,
    // root "Settings", section "CommandBars"; loadState() leaves the bars as they were
    // and answers false when the text is no such state.
    QString saveState() const;
    bool loadState(const QString& xml);
    bool saveStateToFile(const QString& path) const;
    bool loadStateFromFile(const QString& path);

Q_SIGNALS:
    void executed(vesk::CommandControl* control);
    void updateRequested(vesk::CommandControl* control);
    void customization();
    void layoutChanged();

private:
    friend class CommandBarsState;
    QWidget* m_host;
    RibbonBar* m_ribbon = nullptr;
    QList<CommandBar*> m_bars;
    ImageManager m_images;
    QPointer<StatusBar> m_statusBar;
    struct Binding
    {
        QShortcut* shortcut;
        CommandControl* control;
    };
    QList<Binding> m_bindings;
    CommandBar* m_customize;
    bool m_autoResizeIcons = false;
    bool m_rightToLeft = false;
    int m_fontHeight = 0;
    bool m_animation = false;
};

} // namespace vesk
