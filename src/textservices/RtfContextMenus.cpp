/*
 * Keeps one context menu and one mini toolbar for the rich-text fields and decides on mouse-up
 * which of them to show. Commands from both pass through send, to the installed handler or else
 * directly to executeRichTextCommand. Create_ContextMenus has to run first: until then instance
 * returns null and RtfMouseUp does nothing.
 */
#include "textservices/RtfContextMenus.h"

#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "textservices/CurRichText.h"
#include "textservices/RichTextCommandIds.h"
#include "textservices/RichTextCommands.h"

#include <QCursor>
#include <QMenu>

namespace vesk {

namespace {

// The object is owned by the main window. QPointer turns null when it is destroyed, so no dangling
// pointer stays behind and a later create builds a new one.
QPointer<RtfContextMenus> g_menus;

} // namespace

RtfContextMenus::RtfContextMenus(QWidget* owner) : QObject(owner)
{
    m_menu = new QMenu(owner);
    m_menu->setObjectName(QStringLiteral("Context Menu"));
    m_menu->setTitle(QStringLiteral("Context Menu"));
    const struct { int id; const char* caption; } items[] = {
        {RichTextCommand::Cut, "Cu&t"}, {RichTextCommand::Copy, "&Copy"}, {RichTextCommand::Paste, "&Paste"}};
    for (const auto& item : items) {
        QAction* action = m_menu->addAction(QString::fromLatin1(item.caption));
        action->setData(item.id);
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { send(id, {}); });
    }
    // The bar goes away with the menu unless the mouse is over it, so the user can move from the
    // menu to the bar and use it.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        if (m_bar && !m_bar->geometry().contains(QCursor::pos()))
            hideMiniToolBar();
    });
}

MiniToolBar* RtfContextMenus::miniToolBar()
{
    // Made when first wanted, so that it costs the start of the program nothing.
    if (!m_bar) {
        m_bar = new MiniToolBar(qobject_cast<QWidget*>(parent()));
        // Goes through send rather than copying m_handler, so a handler set after the bar was made
        // still takes effect.
        m_bar->setHandler([this](int id, const QVariant& value) { send(id, value); });
    }
    return m_bar;
}

RtfContextMenus* RtfContextMenus::instance()
{
    return g_menus;
}

void RtfContextMenus::setHandler(MiniToolBar::Handler handler)
{
    m_handler = std::move(handler);
}

void RtfContextMenus::send(int id, const QVariant& value)
{
    if (m_handler) {
        m_handler(id, value);
        return;
    }
    // Without a current box the command has nothing to act on: a normal case, logged at info level.
    runGuarded(ErrorSink::logged(lcUi(), QStringLiteral("Rich-text command %1").arg(id), QtInfoMsg),
               [&] { executeRichTextCommand(id, value); });
}

void RtfContextMenus::mouseUp(int button, const QPoint& globalPos)
{
    if (button == 2) {
        miniToolBar()->popupAt(globalPos);
        // popup returns at once, unlike exec, so the mouse event that led here can finish.
        m_menu->popup(globalPos);
    }
    // The pointer is tested before the selection is read. A plain click, with a selection length
    // of 0, shows nothing.
    if (button == 1 && CurRichText && CurRichText->selLength() >= 1)
        miniToolBar()->popupAt(globalPos);
}

void RtfContextMenus::hideMiniToolBar()
{
    if (m_bar)
        m_bar->hide();
}

RtfContextMenus* Create_ContextMenus(QWidget* mainWindow)
{
    // While an instance exists, further calls return it and ignore their mainWindow argument.
    if (!g_menus)
        g_menus = new RtfContextMenus(mainWindow);
    return g_menus;
}

void RtfMouseUp(int button)
{
    if (RtfContextMenus* menus = RtfContextMenus::instance())
        menus->mouseUp(button, QCursor::pos());
}

} // namespace vesk
