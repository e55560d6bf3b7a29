#pragma once

#include <QString>

namespace vesk {

class CommandBar;
class CommandBars;
class CommandControl;
class StatusBar;
enum class ControlKind;

// Builds the main window's ribbon into its command bars: the system menu, the seven tabs
// with their groups and controls, the Options menu of the tab row, the quick-access bar
// and the status-bar panes. Returns the Save split button of the File group.
CommandControl* Create_Ribbon(CommandBars& bars, StatusBar* statusBar);

// Adds a control to a command list (the customisation list) with its attributes set.
CommandControl* Add_RibbonControl(CommandBar* list, ControlKind kind, int id, const QString& caption,
                                  bool beginGroup, const QString& tipText, int buttonStyle, const QString& category);

// Fills the customisation list once, when it is empty.
void fillCustomizeList(CommandBars& bars);

} // namespace vesk
