#pragma once

#include "textservices/MiniToolBar.h"

#include <QObject>
#include <QPointer>

class QMenu;

namespace vesk {

// The shared context menu ("Context Menu", id 400: Cut, Copy, Paste) and mini toolbar of
// the rich-text fields, built once by the main window. Their commands go to one handler:
// the main window's dispatcher, or executeRichTextCommand until one is set.
class RtfContextMenus : public QObject
{
    Q_OBJECT

public:
    explicit RtfContextMenus(QWidget* owner);

    // The instance Create_ContextMenus built, or none.
    static RtfContextMenus* instance();

    void setHandler(MiniToolBar::Handler handler);
    QMenu* contextMenu() const { return m_menu; }
    MiniToolBar* miniToolBar();

    // Right button: the context menu with the mini toolbar; left button with a selection
    // in CurRichText: the mini toolbar alone. Never fails.
    void mouseUp(int button, const QPoint& globalPos);
    void hideMiniToolBar();

private:
    void send(int id, const QVariant& value);

    QMenu* m_menu = nullptr;
    MiniToolBar* m_bar = nullptr;
    MiniToolBar::Handler m_handler;
};

// Builds the context menu and mini toolbar, owned by the main window.
RtfContextMenus* Create_ContextMenus(QWidget* mainWindow);

// The shared mouse-up of rich-text boxes at the mouse position (button 1 left, 2 right).
void RtfMouseUp(int button);

} // namespace vesk
