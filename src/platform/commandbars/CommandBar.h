#pragma once

#include "platform/commandbars/CommandControl.h"

#include <QList>
#include <QObject>
#include <QString>

namespace vesk {

// An ordered list of controls: the drop-down of a pop-up or split button, the quick-access
// bar, a context menu, a mini toolbar, a system menu.
class CommandBar : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Popup, GalleryPopup, ToolBar, ContextMenu, MiniToolBar };

    // The most levels of drop-down bars below a bar that the state reader and writer and
    // the menus follow; deeper ones raise error 28.
    static constexpr int MaxNesting = 32;

    CommandBar(Kind kind, const QString& title, CommandBars* owner, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    const QString& title() const { return m_title; }
    CommandBars* owner() const { return m_owner; }
    int barId() const { return m_barId; }
    void setBarId(int id) { m_barId = id; }

    // Adds a control at the end (or before the position) and hands it back.
    CommandControl* addControl(ControlKind kind, int id, const QString& caption, int before = -1);
    // Adds a control made beforehand; the bar takes it over.
    CommandControl* add(CommandControl* control, int before = -1);
    void clear();

    int count() const { return int(m_controls.size()); }
    CommandControl* at(int index) const { return m_controls.at(index); }
    const QList<CommandControl*>& controls() const { return m_controls; }
    // The first control with the id, here or in a bar dropped down from here.
    CommandControl* find(int id) const;

    QSize iconSize() const { return m_iconSize; }
    void setIconSize(const QSize& size) { m_iconSize = size; }

    // One Boolean option of a pop-up (for the colour pop-up: keep open while picking).
    bool option() const { return m_option; }
    void setOption(bool on) { m_option = on; }

Q_SIGNALS:
    void controlsChanged();

private:
    Kind m_kind;
    QString m_title;
    CommandBars* m_owner;
    int m_barId = 0;
    QList<CommandControl*> m_controls;
    QSize m_iconSize{16, 16};
    bool m_option = false;
};

} // namespace vesk
