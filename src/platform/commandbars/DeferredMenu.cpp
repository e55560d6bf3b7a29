#include "platform/commandbars/DeferredMenu.h"

#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/MenuBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"

namespace vesk {

DeferredMenu::DeferredMenu(CommandBar* bar, QWidget* parent) : QMenu(parent), m_bar(bar)
{
    setObjectName(bar->title());
    // A menu shown without being measured first is filled as it is about to show.
    connect(this, &QMenu::aboutToShow, this, &DeferredMenu::ensureFilled);
}

void DeferredMenu::ensureFilled()
{
    if (m_filled)
        return;
    m_filled = true;
    if (!m_bar)
        return;
    // It fills from within Qt's drawing and event handling: a bar nested too deep keeps the
    // entries made so far, with the error in the log.
    try {
        fillMenu(this, m_bar, MenuFill::RefreshNow);
    } catch (const VeskError& e) {
        logError(lcUi(), e, QStringLiteral("Command menu"));
    }
}

QSize DeferredMenu::sizeHint() const
{
    // A tool button places its menu by the size before showing it.
    const_cast<DeferredMenu*>(this)->ensureFilled();
    return QMenu::sizeHint();
}

} // namespace vesk
