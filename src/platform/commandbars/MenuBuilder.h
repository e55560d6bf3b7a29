#pragma once

class QMenu;
class QWidget;
class QPoint;

namespace vesk {

class CommandBar;

// Builds a menu from a command bar: buttons and radio items become actions (with the image
// of their id), pop-ups become sub-menus, a colour selector becomes a grid of colours.
// Choosing an entry raises the control's command. Before the menu shows, every control is
// asked for its state. Pop-ups nested deeper than CommandBar::MaxNesting raise error 28.
QMenu* buildMenu(CommandBar* bar, QWidget* parent);

// Adds the bar's entries to a menu, as buildMenu does. RefreshNow also asks their controls'
// states at once, for a menu filled while it is about to show.
enum class MenuFill { OnShow, RefreshNow };
void fillMenu(QMenu* menu, CommandBar* bar, MenuFill when);

// Shows a context menu built from the bar at a global position.
void showContextMenu(CommandBar* bar, const QPoint& globalPos, QWidget* parent);

} // namespace vesk
