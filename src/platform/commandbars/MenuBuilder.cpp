#include "platform/commandbars/MenuBuilder.h"

#include "platform/commandbars/ColorSelector.h"
#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ControlTips.h"
#include "platform/core/NestingGuard.h"

#include <QMenu>
#include <QPointer>
#include <QWidgetAction>
#include <memory>

namespace vesk {

namespace {

void syncAction(QAction* action, const CommandControl* c)
{
    action->setText(c->caption());
    action->setEnabled(c->isEnabled());
    action->setVisible(c->isVisible());
    action->setToolTip(controlToolTip(*c));
    if (action->isCheckable())
        action->setChecked(c->isChecked());
}

// depth: the sub-menu levels above this menu.
void fill(QMenu* menu, CommandBar* bar, int& depth)
{
    CommandBars* owner = bar->owner();
    for (CommandControl* c : bar->controls()) {
        if (c->beginGroup() && !menu->isEmpty())
            menu->addSeparator();
        QPointer<CommandControl> control(c);
        switch (c->kind()) {
        case ControlKind::Popup: {
            QMenu* sub = menu->addMenu(c->caption());
            if (c->commandBar()) {
                const NestingGuard level(depth, CommandBar::MaxNesting, "sub-menus");
                fill(sub, c->commandBar(), depth);
            }
            if (owner)
                sub->menuAction()->setIcon(owner->images().icon(c->id()));
            break;
        }
        case ControlKind::ColorSelector: {
            auto* action = new QWidgetAction(menu);
            auto* selector = new ColorSelector(menu);
            action->setDefaultWidget(selector);
            QObject::connect(selector, &ColorSelector::colorPicked, menu, [menu, control](const QColor& color) {
                if (!control)
                    return;
                control->setColor(color);
                menu->close();
                control->execute();
            });
            menu->addAction(action);
            break;
        }
        default: {
            QAction* action = menu->addAction(c->caption());
            action->setData(c->id());
            if (owner && owner->images().contains(c->id()))
                action->setIcon(owner->images().icon(c->id()));
            action->setCheckable(c->kind() == ControlKind::RadioItem || c->isChecked());
            syncAction(action, c);
            QObject::connect(action, &QAction::triggered, menu, [control] {
                if (control)
                    control->execute();
            });
            QObject::connect(menu, &QMenu::aboutToShow, action, [action, control] {
                if (!control)
                    return;
                if (control->owner())
                    control->owner()->update(control);
                action->setCheckable(control->kind() == ControlKind::RadioItem || control->isChecked());
                syncAction(action, control);
            });
            break;
        }
        }
    }
    menu->setToolTipsVisible(true);
}

} // namespace

QMenu* buildMenu(CommandBar* bar, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    menu->setObjectName(bar->title());
    int depth = 0;
    fill(menu.get(), bar, depth);
    return menu.release();
}

void showContextMenu(CommandBar* bar, const QPoint& globalPos, QWidget* parent)
{
    QMenu* menu = buildMenu(bar, parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace vesk
