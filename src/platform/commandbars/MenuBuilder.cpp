/*
 * Turns a command bar into a QMenu and keeps the two in step. The private fill walks the bar's
 * controls, calls itself for pop-ups, and wires each plain entry both ways: triggering it runs the
 * control, and the menu's aboutToShow pulls the control's state back in. Handlers hold controls
 * through QPointer, so a menu may outlive them. The three public functions build on each other,
 * from filling a given menu to showing a new one.
 */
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

// The tick is copied only when the action is already checkable, so callers set that before calling
// here.
void syncAction(QAction* action, const CommandControl* c)
{
    action->setText(c->caption());
    action->setEnabled(c->isEnabled());
    action->setVisible(c->isVisible());
    action->setToolTip(controlToolTip(*c));
    if (action->isCheckable())
        action->setChecked(c->isChecked());
}

// depth: the sub-menu levels above this menu; with RefreshNow its entries ask their controls'
// states at once, as they do each time before the menu shows.
void fill(QMenu* menu, CommandBar* bar, int& depth, MenuFill when)
{
    CommandBars* owner = bar->owner();
    for (CommandControl* c : bar->controls()) {
        // QMenu::isEmpty counts visible actions only, so a group that follows nothing but hidden
        // entries gets no separator at the top.
        if (c->beginGroup() && !menu->isEmpty())
            menu->addSeparator();
        QPointer<CommandControl> control(c);
        switch (c->kind()) {
        case ControlKind::Popup: {
            QMenu* sub = menu->addMenu(c->caption());
            if (c->commandBar()) {
                // The depth is shared by the whole recursion while the guard lives just for this
                // block, so nested levels count and sibling sub-menus don't add up.
                const NestingGuard level(depth, CommandBar::MaxNesting, "sub-menus");
                // The sub-menu has its own aboutToShow still to come, so its entries can wait for
                // that even when the outer menu is refreshed now.
                fill(sub, c->commandBar(), depth, MenuFill::OnShow);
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
                // A click inside an embedded widget doesn't close the menu by itself. The colour
                // is set first, so the command finds it when it runs.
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
            // Set before syncAction, which skips the tick otherwise. A plain button is checkable
            // only while its control is checked, so it shows no empty check box.
            action->setCheckable(c->kind() == ControlKind::RadioItem || c->kind() == ControlKind::CheckBox || c->isChecked());
            syncAction(action, c);
            QObject::connect(action, &QAction::triggered, menu, [control] {
                if (control)
                    control->execute();
            });
            const auto refresh = [action, control] {
                if (!control)
                    return;
                if (control->owner())
                    control->owner()->update(control);
                action->setCheckable(control->kind() == ControlKind::RadioItem || control->kind() == ControlKind::CheckBox ||
                                     control->isChecked());
                syncAction(action, control);
            };
            // With the action as context the connection ends when the action is deleted, so
            // refresh can't touch a dead entry.
            QObject::connect(menu, &QMenu::aboutToShow, action, refresh);
            // A slot connected while aboutToShow is being emitted isn't called in that round, so a
            // menu filled at that moment must refresh here.
            if (when == MenuFill::RefreshNow)
                refresh();
            break;
        }
        }
    }
    menu->setToolTipsVisible(true);
}

} // namespace

void fillMenu(QMenu* menu, CommandBar* bar, MenuFill when)
{
    int depth = 0;
    fill(menu, bar, depth, when);
}

QMenu* buildMenu(CommandBar* bar, QWidget* parent)
{
    // Filling can raise an error when pop-ups nest too deeply; the unique_ptr then deletes the
    // half-built menu.
    auto menu = std::make_unique<QMenu>(parent);
    menu->setObjectName(bar->title());
    fillMenu(menu.get(), bar, MenuFill::OnShow);
    return menu.release();
}

void showContextMenu(CommandBar* bar, const QPoint& globalPos, QWidget* parent)
{
    QMenu* menu = buildMenu(bar, parent);
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace vesk
